#pragma once

#include "headless/profile/headless_profile_manager.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "support/fuel.h"
#include "support/game_test.h"
#include "ui/track_difficulty.h"

namespace quartermile {

/// For tests that arrange the career, the bike's standing and its tank before they open the career screen.
class CareerTest : public GameTest {
protected:
    /// More wins than any season has.
    static constexpr int kAll = 1000;

    CareerTest() { Start(); }

    static SeasonData& Season(int index = 0) { return CareerData::GetInstance().GetSeason(index); }
    static TrackData& FirstRace() { return Season().GetLadderTrack(0); }
    static void SetProgress(const SeasonTally& tally, int season = 0) { HostedProfile().SetSeasonTally(season, tally); }

    static void MakeFirstRace(TrackDifficulty difficulty) {
        GameSession& session = Session();
        session.playerBikeRating.rating = FirstRace().recommendedBikeRating;
        if (difficulty == TrackDifficulty::Easy)
            session.playerBikeRating.rating += session.bikeRatingDifficultyQuotientEasy;
        if (difficulty == TrackDifficulty::Hard)
            session.playerBikeRating.rating -= session.bikeRatingDifficultyQuotientHard;
    }

    static const BikeId& Bike() { return Session().playerBikeId; }

    /// Enters the career screen afresh, from it or from the lobby.
    void OpenCareer() { Play(State() == "Career" ? "back; tap career_btn" : "tap career_btn"); }
};

}  // namespace quartermile
