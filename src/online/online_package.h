#pragma once

namespace quartermile {

/// Keeps the player's leaderboard entry up to date.
void LoadOnlinePackage();

}  // namespace quartermile
