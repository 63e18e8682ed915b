#pragma once

namespace quartermile {

/// Registers "PreRaceInfoLayout", the bar with the classes of the two bikes.
void LoadPreRaceInfo();

}  // namespace quartermile
