/*
 * Keeps the session's bike fields in step, and guards reads of the season track types and the race
 * set-up.
 */
#include "host/services/game_session.h"

#include "host/engine/assertion.h"
#include "host/services/game_data.h"
#include "host/services/player_profile.h"

namespace quartermile {

void GameSession::EquipBike(const BikeId& bikeId) {
    playerBikeId = menuSelectedBikeId = lastInspectedBikeId = bikeId;
    // The rating is stored from the upgrades held now, so later upgrades need a new call.
    playerBikeRating = BikeRatingManager::GetInstance().GetBikeRating(GameData::GetInstance().GetBike(bikeId),
                                                                      Profile().GetBike(bikeId).bikeUpgrades);
}

TrackType GameSession::GetLastPlayedTrackTypeForSeason(int seasonIndex) const {
    // Looking up with find adds no entry for an unplayed season.
    const auto found = lastPlayedTrackTypes_.find(seasonIndex);
    return found == lastPlayedTrackTypes_.end() ? TrackType::Normal : found->second;
}

void GameSession::SetLastPlayedTrackTypeForSeason(TrackType type, int seasonIndex) {
    lastPlayedTrackTypes_[seasonIndex] = type;
}

RaceInfo& CurrentRaceInfo() {
    std::optional<RaceInfo>& raceInfo = Session().raceInfo;
    if (!raceInfo) AssertionFailed("no race has been set up");
    // The reference points into the session, so edits through it change the stored race.
    return *raceInfo;
}

}  // namespace quartermile
