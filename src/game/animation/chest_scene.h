#pragma once

#include <memory>

#include "host/services/chest_scene_events.h"

namespace quartermile {

class PrefabInstance;

/// On `Game`: the player has tapped the screen over the chest.
struct ChestSceneSensorReleasedEvent {};

/// A fresh copy of the chest with its camera, light and particles; it is not in the world yet.
std::shared_ptr<PrefabInstance> CloneChestContainer();

/// Stages the chest of the session's `chestType`, until the leave event.
void OnChestSceneStateEnter(const ChestSceneEnterEvent&);
void OnChestSceneStateLeave(const ChestSceneLeaveEvent&);

}  // namespace quartermile
