#pragma once

namespace quartermile {

/// Registers "TopBar".
void LoadTopBar();

}  // namespace quartermile
