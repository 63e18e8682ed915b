#pragma once

#include "host/services/star_task.h"
#include "ui/track_difficulty.h"

namespace quartermile {

/// The reward of the season's next star, with the blueprint if this draw brings it.
RewardList ComputeMissionReward(const progress::StarTasks& progress);

/// Sets the race up with a newly drawn opponent and reward. Then it starts the race, or opens the popup that stands in
/// its way: for fuel in the freemium edition, for a hard race in the premium one.
void StartStarTaskRace(const StarTaskPtr& task, const progress::StarTasks& progress, TrackDifficulty difficulty);

}  // namespace quartermile
