#pragma once

namespace quartermile {

/// Registers "GamePlay", the screen of the race.
void LoadGamePlay();

}  // namespace quartermile
