/*
 * Reports a lack of soft or hard currency by emitting a popup trigger, with the soft-currency cost
 * ordered beforehand.
 */
#include "ui/popups/not_enough_currency_popup.h"

#include "host/services/game_logic.h"
#include "host/services/player_profile.h"

namespace quartermile {

void ThrowNotEnoughSoftCurrencyPopUp(int cost) {
    Profile().OrderSoftCurrency(cost);
    GameLogic::EmitTrigger("to_notEnoughSC_popup");
}

void ThrowNotEnoughHardCurrencyPopUp() { GameLogic::EmitTrigger("to_notEnoughHC_popup"); }

}  // namespace quartermile
