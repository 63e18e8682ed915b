#pragma once

namespace quartermile {

/// Registers every achievement of the edition, in the order in which the profile lists them.
void LoadAchievementKinds();

}  // namespace quartermile
