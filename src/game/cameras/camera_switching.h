#pragma once

#include "host/services/race_event.h"

namespace quartermile {

// A race goes from the native start camera to the shifting camera, perhaps to the duel camera, and to the finish
// camera. A tuning switch puts the action-phase camera in place of the two in the middle.

/// Places the finish-camera trigger around the finish line and listens to it. A level without a finish line never
/// shows the finish camera.
void ConfigureFinishTriggers();
void FillCameraContainer();
/// Stops listening to the trigger and watching for a duel, before the race level goes.
void StopCameraSwitching();

void OnStartCameraFinished(const StartCameraFinishedEvent& event);

/// Does nothing on a device without motion blur.
void EnableMotionBlur(bool enabled);

}  // namespace quartermile
