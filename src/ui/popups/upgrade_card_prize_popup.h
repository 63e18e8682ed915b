#pragma once

namespace quartermile {

/// Registers "UpgradeCardPrizePopUp", which reveals the card won in a race.
void LoadUpgradeCardPrizePopUp();

}  // namespace quartermile
