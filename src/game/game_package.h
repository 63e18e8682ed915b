#pragma once

#include <memory>

#include "game/logic.h"
#include "host/engine/events.h"

namespace quartermile {

class PrefabInstance;

/// What the game package keeps from start-up to shutdown.
struct GamePackage : SharedRecord<GamePackage> {
    /// Whether the traffic that decorates the track is animated when it spawns.
    bool EnableTrafficCarSpawn = false;
    /// Never shown: it keeps the chest's resources loaded, so that the first chest scene does not stall.
    std::shared_ptr<PrefabInstance> ChestContainer;
    ListenerGroup listeners;
};

/// Loads the screens, the reward rules, the race scene, the debug commands and the tutorials, and starts listening.
void LoadGamePackage();

}  // namespace quartermile
