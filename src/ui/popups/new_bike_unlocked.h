#pragma once

namespace quartermile {

/// Registers "NewBikeUnlocked", which presents the bike whose blueprints are complete.
void LoadNewBikeUnlocked();

}  // namespace quartermile
