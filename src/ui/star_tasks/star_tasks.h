#pragma once

namespace quartermile {

/// Registers "StarTasks": the three star-task cards of the current season, and the prize of its next star.
void LoadStarTasks();

}  // namespace quartermile
