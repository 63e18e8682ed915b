#pragma once

namespace quartermile {

/// Registers "StarTaskObjectivesStatus", which marks the lines of the star task just raced and gives the verdict.
void LoadStarTaskObjectivesStatus();

}  // namespace quartermile
