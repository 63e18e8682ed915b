#include "headless/economy/headless_rewards_helper.h"

#include <algorithm>
#include <span>

#include "headless/data/headless_career_data.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/cheat_params.h"

namespace quartermile {
namespace {

bool HoldsBlueprint(const std::vector<Reward>& rewards, std::string_view bikeId) {
    return std::ranges::any_of(rewards, [&](const Reward& reward) {
        return reward.type == Reward::Type::Blueprint && reward.blueprint.bikeId == bikeId;
    });
}

bool PaysBlueprint(std::span<const TrackData> tracks, std::string_view bikeId) {
    return std::ranges::any_of(tracks,
                               [&](const TrackData& track) { return HoldsBlueprint(track.reward.items, bikeId); });
}

/// A ladder or the bosses are won one race after the other, so the races still to win are those after the wins.
std::span<const TrackData> StillToWin(const std::vector<TrackData>& tracks, int wins) {
    return std::span(tracks).subspan(static_cast<std::size_t>(std::clamp(wins, 0, static_cast<int>(tracks.size()))));
}

bool IsSeasonReached(const VanityItemData& item) {
    return item.unlockSeason.value_or(0) <= Profile().GetCurrentSeasonIndex();
}

}  // namespace

/// Of the seasons that pay the bike, the first in which a race that pays it is still to win, else the last. A season's
/// bosses may open the next one while ladder races are left that pay nothing of the bike.
std::optional<int> HeadlessRewardsHelper::GetBikeUnlockSeasonIdx(std::string_view bikeId) const {
    CareerData& career = CareerData::GetInstance();
    std::optional<int> found;
    for (int index = 0; index < career.GetSeasonsCount(); ++index) {
        const SeasonData& season = career.GetSeason(index);
        if (!PaysBlueprint(season.ladderTracks, bikeId) && !PaysBlueprint(season.bossTracks, bikeId)) continue;
        found = index;
        const SeasonTally tally = HostedProfile().GetSeasonTally(index);
        if (PaysBlueprint(StillToWin(season.ladderTracks, tally.ladderWins), bikeId) ||
            PaysBlueprint(StillToWin(season.bossTracks, tally.bossWins), bikeId))
            break;
    }
    return found;
}

std::optional<int> HeadlessRewardsHelper::GetBikeStarTaskUnlockSeasonIdx(std::string_view bikeId) const {
    const auto& career = Hosted<HeadlessCareerData>();
    std::optional<int> found;
    for (int index = 0; index < career.GetSeasonsCount(); ++index) {
        const SeasonRules& rules = career.GetSeasonRules(index);
        if (rules.BroughtByStars().bikeId != bikeId && !HoldsBlueprint(rules.starRewards, bikeId)) continue;
        found = index;
        if (CountAll(HostedProfile().GetSeasonTally(index).stars) < std::ssize(rules.starRewards)) break;
    }
    return found;
}

bool HeadlessRewardsHelper::IsUnlocked(const HelmetData& helmet) const {
    return Cheats::CheatParams::GetInstance().UnlockHelmets || IsSeasonReached(helmet);
}

bool HeadlessRewardsHelper::IsUnlocked(const NitroEffectData& nitroEffect) const {
    return Cheats::CheatParams::GetInstance().UnlockTrails || IsSeasonReached(nitroEffect);
}

}  // namespace quartermile
