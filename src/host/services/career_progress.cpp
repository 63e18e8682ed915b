#include "host/services/career_progress.h"

#include <algorithm>

#include "host/engine/assertion.h"

namespace quartermile::progress {

const Reward& StarTasks::GetActualReward() const {
    Assert(!starRewards.empty(), "the season has no star rewards");
    return starRewards[std::min(completedCount, GetTotalTasksWithinAllSlotsCount() - 1)];
}

int Season::GetCurrentLadderTrackIndex() const {
    return static_cast<int>(std::ranges::count(ladderTracks, TrackState::Completed, &Track::state));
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
