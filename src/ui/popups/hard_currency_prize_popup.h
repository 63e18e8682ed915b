#pragma once

namespace quartermile {

/// Registers "HardCurrencyPrizePopUp", which shows the hard currency won in a race.
void LoadHardCurrencyPrizePopUp();

}  // namespace quartermile
