#pragma once

#include "host/services/traffic.h"

namespace quartermile {

/// Shows the event's decoration, moves it along the path, and hides it at the end or when the level unloads.
void RaceTrackSpawnDeco(const RaceTrackSpawnDecoEvent& event);

}  // namespace quartermile
