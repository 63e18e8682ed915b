/*
 * Registers commands that add fixed amounts to the profile's three currencies or reset two of
 * them. The amounts are template arguments, so each command is a plain function that needs no
 * capture to serve as a handler.
 */
#include "game/cheats/command_modules.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

// Changes the profile only; the soft and hard currency commands refresh the top bar as well.
template <int kAmount>
void AddBMC() {
    Profile().AddBlackMarketCurrency(kAmount);
}

template <int kAmount>
void AddSC() {
    Profile().AddSoftCurrency(kAmount);
    // Comes after the change, so that the bar is refreshed from the new balance.
    TopBar::GetInstance().UpdateCurrency();
}

template <int kAmount>
void AddHC() {
    Profile().AddHardCurrency(kAmount);
    TopBar::GetInstance().UpdateCurrency();
}

void ResetSC() {
    Profile().ResetSoftCurrency();
    TopBar::GetInstance().UpdateCurrency();
}

void ResetHC() {
    Profile().ResetHardCurrency();
    TopBar::GetInstance().UpdateCurrency();
}

}  // namespace

void LoadCurrencyCheats() {
    RegisterDebugCommands({
        {"Add 100 BMC", AddBMC<100>},
        {"Add 1000 BMC", AddBMC<1000>},
        {"Add 1000 SC", AddSC<1000>},
        {"Add 1000000 SC", AddSC<1'000'000>},
        {"Add 100 HC", AddHC<100>},
        {"Add 10000 HC", AddHC<10'000>},
        {"Reset SC", ResetSC},
        {"Reset HC", ResetHC},
    });
}

}  // namespace quartermile
