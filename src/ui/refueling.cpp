/*
 * Refuels a bike in two ways, over time or at once, with or without taking the price. The paid
 * calls read the price from the gasoline manager, take it, and only then hand over to the unpaid
 * ones, so a player who is short leaves the tank, the save and the top bar untouched.
 */
#include "ui/refueling.h"

#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/script_transaction.h"

namespace quartermile::RefuelAction {
namespace {

bool Pay(ScriptTransactionItemType currency, int cost) { return ScriptTransaction({{currency, cost}}).Perform(); }

// The transaction does not save, so after a paid refuel this one save covers both the lost
// currency and the changed tank. It must therefore run after both.
void SaveAndRefresh() {
    PlayerProfileManager::GetInstance().SaveProfile();
    TopBar::GetInstance().UpdateCurrency();
    TopBar::GetInstance().UpdateGasoline();
}

}  // namespace

void DoStartRefueling(const BikeId& bikeId) {
    GasolineManager::GetInstance().AddBike(bikeId);
    SaveAndRefresh();
}

void DoSkipRefueling(const BikeId& bikeId) {
    GasolineManager::GetInstance().RefuelToFullTank(bikeId);
    SaveAndRefresh();
}

bool PerformTransaction::StartRefueling(const BikeId& bikeId) {
    const int cost = GasolineManager::GetInstance().GetBaseInfo(bikeId).refuelFullCost;
    if (!Pay(ScriptTransactionItemType::SoftCurrency, cost)) return false;
    DoStartRefueling(bikeId);
    return true;
}

bool PerformTransaction::SkipRefueling(const BikeId& bikeId) {
    // This price belongs to the tank's current state, unlike the base price of a timed refuel, so
    // it is read before the tank is filled.
    const int cost = GasolineManager::GetInstance().GetCurrentInfo(bikeId).skipRefuelCost;
    if (!Pay(ScriptTransactionItemType::HardCurrency, cost)) return false;
    DoSkipRefueling(bikeId);
    return true;
}

}  // namespace quartermile::RefuelAction
