#pragma once

namespace quartermile {

/// The popup that warns of a hard race and, if the player insists, takes its fuel and starts it.
void RegisterLowRankWarning();

}  // namespace quartermile
