/*
 * Works out the player's next star task, reward and race from the counts and states stored for a
 * season. Nothing here changes that progress.
 */
#include "host/services/career_progress.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/services/star_task.h"

namespace quartermile::progress {

StarTaskPtr StarTasks::GetActualTask(StarTaskSlot slot) const {
    const std::vector<StarTaskPtr>& tasks = StarTaskManager::GetInstance().GetSet(seasonIndex).GetTasks(slot);
    // The count won doubles as the index of the next task: with 2 won of 3, it is `tasks[2]`; with
    // 3 won, null.
    return completed[slot] < std::ssize(tasks) ? tasks[completed[slot]] : nullptr;
}

const Reward& StarTasks::GetActualReward() const {
    Assert(!starRewards.empty(), "the season has no star rewards");
    // With all 9 of 9 stars won, the index is held at 8, the last reward.
    return starRewards[std::min(CountAll(completed), CountAll(total) - 1)];
}

float StarTasks::GetActualBlueprintDropChance() const {
    return GetActualReward().type == Reward::Type::HardCurrency ? blueprintChance : 0;
}

RewardList StarTasks::GetActualRewardWithBlueprint() const {
    // Lists the blueprint whatever its drop chance; nothing is drawn here.
    return {{GetActualReward(), {.type = Reward::Type::Blueprint, .blueprint = blueprint}}};
}

int Season::GetCurrentLadderTrackIndex() const {
    // Serves as the next race's index only while wins run in order from the first.
    return static_cast<int>(std::ranges::count(ladderTracks, TrackState::Completed, &Track::state));
}

int Season::GetCurrentBossTrackIndex() const {
    return static_cast<int>(std::ranges::count(bossTracks, TrackState::Completed, &Track::state));
}

const Track& Season::GetLadderTrack(int index) const {
    Assert(index >= 0 && index < std::ssize(ladderTracks), "the season has no such ladder track");
    return ladderTracks[index];
}

const Track& Season::GetBossTrack(int index) const {
    Assert(index >= 0 && index < std::ssize(bossTracks), "the season has no such boss track");
    return bossTracks[index];
}

}  // namespace quartermile::progress
