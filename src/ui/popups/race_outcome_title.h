#pragma once

namespace quartermile {

/// Registers "RaceOutcomeTitle", which says whether the race was won.
void LoadRaceOutcomeTitle();

}  // namespace quartermile
