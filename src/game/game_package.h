#pragma once

#include "game/logic.h"
#include "host/engine/events.h"

namespace quartermile {

/// What the game package keeps from start-up to shutdown.
struct GamePackage : SharedRecord<GamePackage> {
    /// Whether the traffic that decorates the track is animated when it spawns.
    bool EnableTrafficCarSpawn = false;
    ListenerGroup listeners;
};

/// Loads the screens, the reward rules, the race scene, the debug commands and the tutorials, and starts listening.
void LoadGamePackage();

}  // namespace quartermile
