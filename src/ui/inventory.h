#pragma once

namespace quartermile {

/// Registers "Inventory": the cards that the player owns and the chests kept unopened.
void LoadInventory();

}  // namespace quartermile
