#include "stress/watchman.h"

#include <algorithm>

#include "console/screen_text.h"
#include "headless/host_events.h"
#include "headless/saves/save_manager.h"
#include "host/engine/format.h"
#include "host/engine/gcc_false_warnings.h"
#include "host/engine/host.h"
#include "host/engine/screen_manager.h"
#include "host/services/player_profile.h"
#include "stress/child_process.h"

namespace quartermile {
namespace {

/// A missing text, a key that was not looked up, a pattern that was not filled in, and numbers gone wrong.
constexpr std::string_view kMarksOfABrokenText[] = {"???",   "STR_", "%s",    "%d",    "%u",
                                                    " nan ", "-nan", " inf ", "-21474"};

constexpr int kActionsInOneState = 60;
constexpr int kActionsAwayFromTheLobby = 300;
constexpr int kActionsToFindAWayOut = 800;
constexpr int kMostBrokenRecords = 20;

}  // namespace

void CheckWhatThePlayerSees(const Status& status) {
    if (std::min({status.soft, status.hard, status.market, status.level, status.prestige}) < 0) {
        ChildProcess::Fail("a balance is negative");
    }
    auto& screens = ScreenManager::GetInstance();
    screens.ForceLayout();
    QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
    std::string text = " " + TextOf(*screens.GetRootWidget()) + " ";
    // The player's names are shown as they stand, whatever they hold; only the game's own texts can be broken.
    const PlayerProfile& profile = Profile();
    for (const std::string& name : {profile.GetNickName(), profile.GetSocialName(), profile.GetGeneratedName()}) {
        for (std::size_t at = name.empty() ? std::string::npos : text.find(name); at != std::string::npos;
             at = text.find(name, at + 1)) {
            text.replace(at, name.size(), " ");
        }
    }
    QUARTERMILE_GCC_FALSE_WARNING_END
    for (const std::string_view mark : kMarksOfABrokenText) {
        if (text.find(mark) == std::string::npos) continue;
        ChildProcess::Fail(Format("%s shows \"%s\":\n%s", status.state, mark, text));
    }
}

void CheckNotices(World& world) {
    for (const std::string& notice : std::exchange(world.notices, {})) {
        if (notice.find(".sav") != std::string::npos) ChildProcess::Fail("the game refuses its own save\n" + notice);
    }
}

void Watchman::Look(std::string_view action, const Status& status) {
    if (action == "restart") CheckNothingIsLost(status);
    WatchLevelUnloads();
    CheckWhatThePlayerSees(status);
    CheckWayOut(status);
    CheckGrowth(status);
    last_ = status;
    wasInDebugChestOfAStep_ = Build().VERSION_HAS_CHEATS && status.state.starts_with("Chest") &&
                              !Hosted<SaveManager>().IsProfileSavingEnabled();
}

void Watchman::CheckNothingIsLost(const Status& status) const {
    // Only these may be given up: a step of the first-time tutorial, and a profile that is about to be replaced.
    if (!last_.tutorial.empty() || wasInDebugChestOfAStep_ || last_.state == "Waiting") return;
    const auto balances = [](const Status& of) { return Balances{of.soft, of.hard, of.market, of.prestige}; };
    // A restart leaves the race as the player would, and is paid what leaving pays as the level unloads, such as the
    // daily task that the opponent's finish completes.
    if (balances(status) != afterUnload_.value_or(balances(last_))) {
        ChildProcess::Fail("a restart in " + last_.state + " changes a balance");
    }
}

/// On the host of the game as it is now, which a restart replaces.
void Watchman::WatchLevelUnloads() {
    afterUnload_.reset();
    listeners_.Clear();
    listeners_.Add<LevelClearingEvent>(Hosted<HostEvents>(), [this] {
        const PlayerProfile& profile = Profile();
        afterUnload_ = Balances{profile.GetSoftCurrency(), profile.GetHardCurrency(), profile.GetBlackMarketCurrency(),
                                profile.GetPrestige()};
    });
}

void Watchman::CheckWayOut(const Status& status) {
    // A cheat can take from a lesson what it counts on, such as a bike that is still for sale.
    if (status.state == "Lobby" && !Build().VERSION_HAS_CHEATS && !Hosted<SaveManager>().IsProfileSavingEnabled()) {
        ChildProcess::Fail(Format("the player has got out of %s, and nothing is saved", status.tutorial));
    }
    if (last_.state != status.state) actionsInState_ = 0;
    const bool isHome = status.state == "Lobby" && status.tutorial.empty() && actionsInState_ == 0;
    if (isHome || tutorialPointsSeen_.insert(status.tutorial).second) actionsAway_ = actionsSeekingAWayOut_ = 0;

    ++actionsInState_;
    ++actionsAway_;
    if (WantsAWayOut() || actionsInState_ > kActionsInOneState || actionsAway_ > kActionsAwayFromTheLobby) {
        ++actionsSeekingAWayOut_;
    }
    if (actionsSeekingAWayOut_ > kActionsToFindAWayOut) {
        ChildProcess::Fail(Format("there is no way out of %s (tutorial \"%s\")", status.state, status.tutorial));
    }
}

void Watchman::CheckGrowth(const Status& status) {
    std::string place;
    for (const std::string& layout : status.layouts) place += " " + layout;
    // Some screens have a tile for each kind of card, and so grow with the collection.
    const auto kindsOfCard =
        std::ranges::count_if(Profile().GetBikeUpgradeCards(), [](const UpgradeCard& card) { return card.count > 0; });
    const std::pair<std::string_view, int> counts[] = {
        {"listeners", status.listeners}, {"tasks", status.tasks}, {"widgets", status.widgets}};
    for (const auto& [kind, count] : counts) {
        Record& record = records_[Format("%s%s %d", kind, place, kindsOfCard)];
        if (count <= record.highest) continue;
        record.highest = count;
        if (++record.timesBroken > kMostBrokenRecords) {
            ChildProcess::Fail(Format("the %s keep growing in%s\nthere are %d", kind, place, count));
        }
    }
}

}  // namespace quartermile
