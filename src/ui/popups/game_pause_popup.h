#pragma once

namespace quartermile {

/// Registers "GamePausePopUp".
void LoadGamePausePopUp();

}  // namespace quartermile
