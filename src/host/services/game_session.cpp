#include "host/services/game_session.h"

#include "host/engine/assertion.h"

namespace quartermile {

TrackType GameSession::GetLastPlayedTrackTypeForSeason(int seasonIndex) const {
    const auto found = lastPlayedTrackTypes_.find(seasonIndex);
    return found == lastPlayedTrackTypes_.end() ? TrackType::Normal : found->second;
}

void GameSession::SetLastPlayedTrackTypeForSeason(TrackType type, int seasonIndex) {
    lastPlayedTrackTypes_[seasonIndex] = type;
}

RaceInfo& CurrentRaceInfo() {
    std::optional<RaceInfo>& raceInfo = Session().raceInfo;
    if (!raceInfo) AssertionFailed("no race has been set up");
    return *raceInfo;
}

}  // namespace quartermile
