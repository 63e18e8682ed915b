#pragma once

#include <string_view>

#include "console/driver.h"
#include "host/services/career_data.h"

namespace quartermile {

inline Options SeededOptions() { return {.seed = 1, .skipTutorials = true}; }

/// Emits the trigger, runs the frame that makes its move, and lays the screens out as an engine would to draw them.
void Follow(Driver& driver, std::string_view trigger);

/// From a menu to the start line of the career's first race, at no cost in fuel, as a race of that type.
void EnterFirstRace(Driver& driver, TrackType type = TrackType::Normal);
/// From the start line to the results.
void RideToResults(Driver& driver);

/// Gives the player every bike, helmet and trail, and the cards of every bike: the fullest that the screens get.
void OwnEverything();

}  // namespace quartermile
