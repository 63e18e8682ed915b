#pragma once

#include "host/services/race_info.h"
#include "support/game_test.h"

namespace quartermile {

/// Sets up the first ladder race between two stock bikes of the default model, and answers with its set-up, which a
/// test may still change.
RaceInfo& SetUpEvenRace();

/// Gives a racer the nitro upgrade and leaves its rating as it is.
void FitNitro(PlayerRaceInfo& racer);

/// A running game with an even race set up, which starts from the lobby without the career screen.
class RaceTest : public GameTest {
protected:
    void SetUp() override;

    void EnterPrerace();
    void EnterActionPhase();
    /// Runs frames until the countdown has launched the bikes.
    void RunToLaunch();
    /// Runs frames until the needle is in the perfect zone.
    void RunToPerfectZone();
};

}  // namespace quartermile
