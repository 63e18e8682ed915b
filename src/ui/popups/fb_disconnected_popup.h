#pragma once

namespace quartermile {

/// Registers "FBDisconnectedPopUp".
void LoadFBDisconnectedPopUp();

}  // namespace quartermile
