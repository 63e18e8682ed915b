#pragma once

namespace quartermile {

/// Registers "ChestPrizePopUp", which reveals the cards of the chest just opened.
void LoadChestPrizePopUp();

}  // namespace quartermile
