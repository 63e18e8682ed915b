#pragma once

namespace quartermile {

/// Registers "ChestSceneLayout", which passes taps on to the chest beneath it.
void LoadChestSceneLayout();

}  // namespace quartermile
