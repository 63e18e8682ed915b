#pragma once

namespace quartermile {

/// Registers "StarTaskRewardsInfoLayout", the list of what each star of the current season pays.
void LoadStarTaskRewardsInfo();

}  // namespace quartermile
