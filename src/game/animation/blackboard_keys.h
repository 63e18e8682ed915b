#pragma once

#include <string_view>

/// What the event feed writes on the animators' blackboards, for the transition rules to read.
namespace quartermile::AnimatorKeys {

constexpr std::string_view kCinematicSkipped = "cinematicSkipped";
constexpr std::string_view kRaceStarted = "raceStarted";
constexpr std::string_view kIsBurnout = "isBurnout";
constexpr std::string_view kDodge = "dodge";
constexpr std::string_view kDodgeTurnBack = "dodgeTurnBack";
/// A `DodgeSide`.
constexpr std::string_view kDodgeSide = "dodgeSide";
/// The rider's alone; it lasts for one update.
constexpr std::string_view kShift = "shift";

}  // namespace quartermile::AnimatorKeys
