/*
 * Registers commands that drain or fill the tanks of owned bikes. Each one changes the fuel first
 * and then refreshes the top bar, once per command even when many bikes are filled.
 */
#include "game/cheats/command_modules.h"
#include "host/engine/log.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

void ShowFuel() {
    TopBar::GetInstance().UpdateBikeInfo();
    TopBar::GetInstance().UpdateGasoline();
}

void FillTank(const BikeId& bikeId) {
    GasolineManager& gasoline = GasolineManager::GetInstance();
    // A bike in the middle of refuelling is completed by the manager. Any other gets just the
    // points it lacks: with 3 of 10 in the tank it gets 7, and with a full tank 0.
    if (gasoline.IsRefueling(bikeId)) return gasoline.RefuelToFullTank(bikeId);
    const ObtainedBike& bike = Profile().GetBike(bikeId);
    Profile().AddFuelPoints(bikeId, bike.fullFuelPoints - bike.currentFuelPoints);
}

void DrainFuelTank() {
    const BikeId& bikeId = Session().playerBikeId;
    // Removes exactly what the tank holds, which brings it to zero and not below.
    Profile().RemoveFuelPoints(bikeId, Profile().GetBike(bikeId).currentFuelPoints);
    ShowFuel();
}

void RefuelCurrentBike() {
    FillTank(Session().playerBikeId);
    ShowFuel();
}

void RefuelAllBikes() {
    const std::vector<BikeId> bikeIds = Profile().GetBikeIds();
    WriteLog("Obtained bikes count: %d", bikeIds.size());
    for (const BikeId& bikeId : bikeIds) FillTank(bikeId);
    ShowFuel();
}

}  // namespace

void LoadFuelCheats() {
    RegisterDebugCommands({
        {"Drain Fuel Tank", DrainFuelTank},
        {"Refuel Current Bike", RefuelCurrentBike},
        {"Refuel All Bikes", RefuelAllBikes},
    });
}

}  // namespace quartermile
