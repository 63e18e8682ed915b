#pragma once

#include "host/services/scene_world.h"
#include "host/services/traffic.h"

namespace quartermile {

/// Wires up the race scene on a race level; on the menu level, refreshes the stock ratings and the leaderboard entry.
void OnLevelLoaded(const LevelLoadedEvent& event);
void OnLevelUnload(const LevelUnloadEvent& event);
void OnRaceTrackSpawnDeco(const RaceTrackSpawnDecoEvent& event);

}  // namespace quartermile
