/*
 * Sets the upgrade levels of owned bikes to their maximum or minimum and brings the ratings into
 * line. The level commands go through SetBikeUpgrades, which stores the levels in the profile and
 * commits the new rating. For the current bike, the rating is also carried into the session and
 * the top bar is refreshed.
 */
#include "game/cheats/command_modules.h"
#include "host/services/bike_rating_manager.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"

namespace quartermile {
namespace {

/// Sends no upgrade event, so no reward that counts upgrades sees it.
BikeRatingInfo SetBikeUpgrades(const BikeId& bikeId, const upgrades::Levels& levels) {
    // Edits a copy and hands back the whole record, so the bike's other fields, such as its fuel,
    // keep their values.
    ObtainedBike bike = Profile().GetBike(bikeId);
    bike.bikeUpgrades = levels;
    Profile().ModifyBike(bikeId, bike);

    const BikeData& data = GameData::GetInstance().GetBike(bikeId);
    BikeRatingManager& ratings = BikeRatingManager::GetInstance();
    return ratings.CommitBikeRating(ratings.GetBikeRating(data, levels).rating, data, levels);
}

void SetCurrentBike(const upgrades::Levels& levels) {
    Session().playerBikeRating = SetBikeUpgrades(Session().playerBikeId, levels);
    TopBar::GetInstance().UpdateBikeInfo();
}

void SetAllBikes(const upgrades::Levels& levels) {
    for (const BikeId& bikeId : Profile().GetBikeIds()) SetBikeUpgrades(bikeId, levels);
    // The current bike goes through a second time, because the loop drops the returned ratings and
    // the session needs this one.
    SetCurrentBike(levels);
}

}  // namespace

void LoadBikeUpgradesCheats() {
    RegisterDebugCommands({
        {"Upgrade All Bikes", [] { SetAllBikes(LevelHelper::GetMaxLevels()); }},
        {"Reset Upgrades All Bikes", [] { SetAllBikes(LevelHelper::GetMinLevels()); }},
        {"Upgrade Current Bike", [] { SetCurrentBike(LevelHelper::GetMaxLevels()); }},
        {"Reset Current Bike Upgrades", [] { SetCurrentBike(LevelHelper::GetMinLevels()); }},
        {"Reset All Cards", [] { Profile().ResetBikeUpgradeCards(); }},
    });
}

}  // namespace quartermile
