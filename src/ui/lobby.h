#pragma once

namespace quartermile {

/// Registers "Lobby".
void LoadLobby();

}  // namespace quartermile
