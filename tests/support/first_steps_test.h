#pragma once

#include <string>
#include <string_view>

#include "support/game_test.h"

namespace quartermile {

/// A new player, who does what the first-time tutorial asks.
class FirstStepsTest : public EditionTest {
protected:
    FirstStepsTest() { options_.skipTutorials = false; }

    std::string Point() const { return driver_->GetStatus().tutorial; }
    /// Plays until the active point has handed over.
    void PassPoint();
    /// Plays until that point is active; the empty id is the end of the tutorial.
    void PlayTo(std::string_view point);
    /// From the finish line to the results, with their animation and any level-up over.
    void SettleResults();
};

}  // namespace quartermile
