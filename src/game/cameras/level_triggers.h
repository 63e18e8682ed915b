#pragma once

#include <string_view>

#include "host/services/scene_world.h"

namespace quartermile {

/// The finish line.
inline constexpr std::string_view kEndRaceTrigger = "EndRaceTrigger";
/// The stretch of track that the finish camera shows.
inline constexpr std::string_view kFinishCameraTrigger = "FinishCameraTrigger";

/// Null when the loaded level lacks it.
inline SceneEntityPtr FindTrigger(std::string_view name) { return CurrentLevel().FindEntityByPathString(name); }

}  // namespace quartermile
