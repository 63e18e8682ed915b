/*
 * Simulates an online leaderboard service on the frame clock. Each tick with a connection passes
 * time to the boards; a board with an outstanding request counts down, then posts, loads or
 * announces a failure as a game event. A post leaves the board dirty, so that a later reload
 * refreshes its entry lists. Rankings are rebuilt from the rivals and the posted score whenever
 * they are needed.
 */
#include "headless/online/headless_leaderboards.h"

#include <algorithm>

#include "headless/content/content_folder.h"
#include "headless/host_events.h"
#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/frame_clock.h"
#include "host/services/game.h"
#include "host/services/social_service.h"

namespace quartermile {
namespace {

constexpr float kAnswerSeconds = 0.2f;
constexpr float kRetrySeconds = 3;
constexpr std::string_view kPlayerCredential = "player";

bool CanSeeFriends() { return online::IsLoggedInFacebook() && online::IsFriendsPermissionAllowed(); }

// The number makes the generated name distinct, for example 7 gives Rider00007, and Rank uses that
// name as the rival's credential.
LeaderboardRival ReadRival(const DataReader& data, int number) {
    data.AllowOnly({"name", "country", "score", "level", "garageValue", "wins", "friend", "retired"});
    const std::string name = data["name"].String();
    return {.posted = {.displayName = name,
                       .score = data["score"].Int(),
                       .customParams = {.level = data["level"].Int(1),
                                        .garageValue = data["garageValue"].Int(),
                                        .winCount = data["wins"].Int(),
                                        .nickName = name,
                                        .socialName = data.OptionalFlag("friend") ? name : "",
                                        .generatedName = Format("Rider%05d", number),
                                        .noLongerUse = data.OptionalFlag("retired")}},
            .isFriend = data.OptionalFlag("friend")};
}

}  // namespace

HeadlessLeaderboard::HeadlessLeaderboard(std::string name, std::vector<LeaderboardRival> rivals, int topCount)
    : name_(std::move(name)),
      rivals_(std::move(rivals)),
      topCount_(static_cast<std::size_t>(topCount)),
      secondsToAnswer_(kAnswerSeconds) {}

void HeadlessLeaderboard::SetNewPendingScore(const ToSendParams& params) {
    // A score handed over before the last one was posted replaces it, even if it is lower.
    pendingScore_ = params;
    mustPost_ = true;
}

void HeadlessLeaderboard::SetLoadProgram(LoadProgram program, bool enabled) {
    bool& wanted = program == LoadProgram::TopEntries ? program_.TopEntries : program_.FriendEntries;
    // Only switching a list on makes the board dirty, since its entries may be missing or old.
    // Switching one off keeps the entries and asks for nothing.
    dirty_ = dirty_ || (enabled && !wanted);
    wanted = enabled;
}

void HeadlessLeaderboard::Advance(float seconds, bool serviceWorks) {
    if (!IsAsking()) return;
    secondsToAnswer_ -= seconds;
    if (secondsToAnswer_ > 0) return;

    // A failure leaves the request outstanding, so it is tried again after 3 seconds instead of
    // 0.2. That wait runs to its end even if the service recovers meanwhile.
    secondsToAnswer_ = serviceWorks ? kAnswerSeconds : kRetrySeconds;
    if (!serviceWorks) {
        Announce(mustPost_ ? LeaderboardOperationResult::PostFailed : LeaderboardOperationResult::LoadFailed);
    } else if (mustPost_) {
        Post();
    } else {
        Load();
    }
}

bool HeadlessLeaderboard::IsDirty() const {
    // The friends list is also stale when the right to see friends has changed since the last
    // load, for example by a logout.
    return dirty_ || (program_.FriendEntries && loadedWithFriends_ != CanSeeFriends());
}

void HeadlessLeaderboard::Post() {
    // Must be set before ranking: Rank includes the player only with a posted score, and the
    // search below relies on finding that entry.
    postedScore_ = pendingScore_;
    mustPost_ = false;
    dirty_ = true;
    const std::vector<Entry> ranking = Rank(false);
    playerEntry = *std::ranges::find(ranking, kPlayerCredential, &Entry::credential);
    Announce(LeaderboardOperationResult::ScorePosted);
}

void HeadlessLeaderboard::Load() {
    isLoaded = true;
    // With both cleared, auto-reload stays quiet until a post, a newly wanted list or a change in
    // friends access makes the board dirty again.
    dirty_ = reloadRequested_ = false;
    loadedWithFriends_ = CanSeeFriends();
    if (program_.TopEntries) {
        topEntries = Rank(false);
        topEntries.resize(std::min(topEntries.size(), topCount_));
    }
    // Without access to friends the list is emptied, so that no old names remain.
    if (program_.FriendEntries) friendsEntries = loadedWithFriends_ ? Rank(true) : std::vector<Entry>();
    Announce(LeaderboardOperationResult::Loaded, program_);
}

std::vector<Leaderboard::Entry> HeadlessLeaderboard::Rank(bool friendsOnly) const {
    struct Competitor {
        std::string_view credential;
        // Points into the rivals or the posted score, which do not change while the ranking is
        // built.
        const ToSendParams* posted;
    };
    std::vector<Competitor> competitors;
    for (const auto& [posted, isFriend] : rivals_) {
        if (isFriend || !friendsOnly) competitors.push_back({posted.customParams.generatedName, &posted});
    }
    // Added last because the stable sort keeps equals in this order: against rivals with 500 and
    // 300, a player with 300 comes third.
    if (postedScore_) competitors.push_back({kPlayerCredential, &*postedScore_});
    std::ranges::stable_sort(competitors, std::greater(), [](const Competitor& each) { return each.posted->score; });

    std::vector<Entry> entries;
    for (const auto& [credential, posted] : competitors) {
        const auto index = static_cast<int>(entries.size());
        // The position is stored twice, counted from 1 and from 0, so the third entry carries 3
        // and 2.
        entries.push_back({std::string(credential), posted->displayName, index + 1, index, posted->customParams});
    }
    return entries;
}

void HeadlessLeaderboard::Announce(LeaderboardOperationResult result, LoadedEntriesResult loaded) const {
    Game::GetInstance().Dispatch(LeaderboardEvent{name_, result, loaded});
}

HeadlessLeaderboardMgr::HeadlessLeaderboardMgr(const ContentFolder& content) {
    const DataReader data = content.Read("data/leaderboards.json");
    leaderboardsNames = {.commonLeaderboardName = "world", .regionLeaderboardName = "region"};
    coutryCode = data["playerCountry"].String();
    isRegionLeaderboardAllow = !coutryCode.empty();

    std::vector<LeaderboardRival> world;
    std::vector<LeaderboardRival> region;
    for (const DataReader& rival : data["rivals"].Items()) {
        // Numbered from 1 in file order. The regional board gets a copy, so a rival has the same
        // generated name on both boards.
        world.push_back(ReadRival(rival, static_cast<int>(world.size()) + 1));
        if (rival["country"].String() == coutryCode) region.push_back(world.back());
    }
    const int topCount = data["topCount"].Int(1);
    const auto& [commonName, regionName] = leaderboardsNames;
    boards_.try_emplace(commonName, commonName, std::move(world), topCount);
    boards_.try_emplace(regionName, regionName, std::move(region), topCount);

    listeners_.Add<ClockTickedEvent, &HeadlessLeaderboardMgr::OnClockTicked>(Hosted<HostEvents>(), this);
}

HeadlessLeaderboard& HeadlessLeaderboardMgr::GetLeaderboard(std::string_view name, Leaderboard::SortType sortType) {
    const auto board = boards_.find(name);
    // Any sort type but Descending fails like an unknown name, because Rank sorts in that order
    // only.
    Assert(board != boards_.end() && sortType == Leaderboard::SortType::Descending, "there is no such leaderboard");
    return board->second;
}

bool HeadlessLeaderboardMgr::IsRetrying() const {
    return !serviceWorks_ && std::ranges::any_of(boards_, [](const auto& board) { return board.second.IsAsking(); });
}

void HeadlessLeaderboardMgr::OnClockTicked() {
    // Offline, the countdown stands still: requests wait and no failure is announced.
    if (!Game::GetInstance().HasInternetConnection()) return;
    for (auto& [name, board] : boards_) board.Advance(RealFrameTime(), serviceWorks_);
}

}  // namespace quartermile
