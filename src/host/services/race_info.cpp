/*
 * Derives the rating and the nitro level from a bike and its levels; writing `bikeUpgrades`
 * directly would leave both stale.
 */
#include "host/services/race_info.h"

#include "host/services/game_data.h"

namespace quartermile {

void PlayerRaceInfo::SetBikeInfo(const BikeId& bike, const upgrades::Levels& levels) {
    bikeId = bike;
    bikeUpgrades = levels;
    bikeRatingInfo = BikeRatingManager::GetInstance().GetBikeRating(GameData::GetInstance().GetBike(bike), levels);
    nitroLevel = levels[upgrades::Subsystem::Nitro];
}

}  // namespace quartermile
