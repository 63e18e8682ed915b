#pragma once

namespace quartermile {

/// Registers "BlueprintPrizePopUp", which shows a won blueprint and how many its bike still needs.
void LoadBlueprintPrizePopUp();

}  // namespace quartermile
