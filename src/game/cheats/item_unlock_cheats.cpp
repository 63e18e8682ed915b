/*
 * Registers commands that unlock or hand out bikes, helmets and nitro trails. For bikes, unlocking
 * tops up the blueprints and obtaining also adds the bike to the profile. For trails and helmets,
 * unlocking sets a developer flag, while obtaining writes the items to the profile. Items already
 * owned are not added again, and leaderboard statistics are posted only when a bike was added.
 */
#include "game/cheats/command_modules.h"
#include "host/engine/log.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "online/online_user.h"

namespace quartermile {
namespace {

void UnlockTrails() {
    WriteLog("Cheat unlock trails");
    Cheats::CheatParams::GetInstance().UnlockTrails = true;
}

void UnlockHelmets() {
    WriteLog("Cheat unlock helmets");
    Cheats::CheatParams::GetInstance().UnlockHelmets = true;
}

// Raises the count to the bike's cost and never lowers it. With a cost of 50 and 20 held it adds
// 30; with 60 held the difference is -10 and nothing happens.
void TopUpBlueprints(const BikeId& bikeId) {
    const int missing = GameData::GetInstance().GetBlueprintCostForBike(bikeId) - Profile().GetBlueprint(bikeId).count;
    if (missing > 0) Profile().AddBlueprint({bikeId, missing});
}

/// The bike arrives stock and with a full tank. False when it is owned already.
bool Obtain(const BikeData& bike) {
    if (Profile().IsBikeObtained(bike.bikeId)) return false;
    Profile().AddBike({bike.bikeId, LevelHelper::GetMinLevels(), bike.fuelPoints, bike.fuelPoints});
    return true;
}

void ObtainSelectedBike() {
    const BikeId& bikeId = Session().lastInspectedBikeId;
    // An empty id stops here, before the lookups that need a real bike.
    if (bikeId.empty()) return;
    TopUpBlueprints(bikeId);
    if (Obtain(GameData::GetInstance().GetBike(bikeId))) PostProfileStatisticToLeaderboard();
}

void UnlockAllBikes() {
    for (const BikeData& bike : GameData::GetInstance().GetBikes()) TopUpBlueprints(bike.bikeId);
}

void ObtainAllBikes() {
    UnlockAllBikes();
    bool anyAdded = false;
    // The |= operator does not short-circuit, so Obtain runs for each bike. Written as anyAdded ||
    // Obtain(bike), the loop would add no more bikes after the first success.
    for (const BikeData& bike : GameData::GetInstance().GetBikes()) anyAdded |= Obtain(bike);
    if (anyAdded) PostProfileStatisticToLeaderboard();
}

void ObtainAllHelmets() {
    for (const HelmetData& helmet : GameData::GetInstance().GetHelmets()) {
        if (!Profile().IsHelmetObtained(helmet.helmetId)) Profile().AddHelmet(helmet.helmetId);
    }
}

void ObtainAllNitroEffects() {
    for (const NitroEffectData& trail : GameData::GetInstance().GetNitroEffects()) {
        if (!Profile().IsNitroEffectObtained(trail.nitroEffectId)) Profile().AddNitroEffect(trail.nitroEffectId);
    }
}

}  // namespace

void LoadItemUnlockCheats() {
    RegisterDebugCommands({
        {"Unlock all trails", UnlockTrails},
        {"Unlock all helmets", UnlockHelmets},
        {"Obtain Selected Bike", ObtainSelectedBike},
        {"Unlock All Bikes", UnlockAllBikes},
        {"Obtain All Bikes", ObtainAllBikes},
        {"Obtain All Helmets", ObtainAllHelmets},
        {"Obtain All Nitro Effects", ObtainAllNitroEffects},
    });
}

}  // namespace quartermile
