#pragma once

namespace quartermile {

/// Registers the conditions that a star task can set on how its race is ridden.
void LoadStarTaskObjectiveKinds();

}  // namespace quartermile
