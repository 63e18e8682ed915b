/*
 * Rates a race by how far the player's bike is ahead of the recommended rating; with a hard
 * quotient of 20, a lead of -20 is Hard and -19 is Medium.
 */
#include "ui/track_difficulty.h"

#include "host/services/game_session.h"

namespace quartermile {

TrackDifficulty GetTrackDifficulty(int recommendedRating) {
    const GameSession& session = Session();
    const int lead = session.playerBikeRating.rating - recommendedRating;
    // Without the sign test, a quotient of 0 would make equal ratings Easy.
    if (lead > 0 && lead >= session.bikeRatingDifficultyQuotientEasy) return TrackDifficulty::Easy;
    if (lead < 0 && -lead >= session.bikeRatingDifficultyQuotientHard) return TrackDifficulty::Hard;
    return TrackDifficulty::Medium;
}

}  // namespace quartermile
