#pragma once

namespace quartermile {

/// Loads the families of reward objects: their registries, their kinds and the builders that the host calls.
void LoadRewardsPackage();

}  // namespace quartermile
