#pragma once

#include <vector>

#include "host/services/game_session.h"
#include "support/game_test.h"

namespace quartermile {

/// Races for a reward of the test's choosing.
class PayoutTest : public GameTest {
protected:
    /// Sets up the first track of that type in the first season; its opponent can only lose, or only win.
    static void Stage(TrackType type, std::vector<Reward> reward, bool winnable);
    /// Starts the staged race and rides it well, up to the first frame of the results.
    void Ride();

    void Win(TrackType type, std::vector<Reward> reward);
    void Lose(TrackType type, std::vector<Reward> reward);

    /// What the completed consolation prizes of the loaded race are worth.
    static int ConsolationSum();
    /// Becomes the session's star task: one whose only objective is met, or not.
    static void PickStarTask(bool objectiveMet);
};

}  // namespace quartermile
