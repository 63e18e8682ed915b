/*
 * Picks a track's opponent and gives checked access to ladder tracks. A draw copies one entry into
 * the four opponent fields and leaves the list whole, so a later draw can pick the same entry
 * again.
 */
#include "host/services/career_data.h"

#include "host/engine/assertion.h"
#include "host/engine/math_helpers.h"

namespace quartermile {

void TrackData::CalcRandomOpponent() {
    Assert(!opponents.empty(), "the track has no opponents");
    SetOpponent(opponents[MathHelpers::RandomIntRange(0, static_cast<int>(opponents.size()))]);
}

void TrackData::SetOpponent(const TrackOpponent& opponent) {
    opponentBike = opponent.bikeId;
    opponentBikeUpgrades = opponent.upgrades;
    opponentHelmetId = opponent.helmetId;
    opponentNitro = opponent.nitroEffectId;
}

TrackData& SeasonData::GetLadderTrack(int index) {
    Assert(index >= 0 && index < std::ssize(ladderTracks), "the season has no such ladder track");
    return ladderTracks[index];
}

}  // namespace quartermile
