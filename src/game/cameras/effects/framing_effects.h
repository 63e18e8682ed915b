#pragma once

#include "game/cameras/effects/script_camera_effect_id.h"
#include "host/engine/cameras/custom_camera.h"

namespace quartermile {

/// Keeps a camera beside the track from turning further along it than two angles.
class YawLimitEffect final : public CameraModifier {
public:
    /// Radians, both counted from straight across: `x` towards the start and `y` away from it.
    YawLimitEffect(float distanceFromTrack, Vec2 yawLimits);

    CameraPose Apply(const CameraPose& pose) const override;

private:
    Vec2 yLimits_;
};

/// Moves the camera along its line of sight.
class ZoomEffect final : public CameraModifier {
public:
    ZoomEffect() : CameraModifier(ScriptCameraEffectId::Zoom) {}

    CameraPose Apply(const CameraPose& pose) const override;

    /// The share of the distance to the target that remains.
    float zoomFactor = 1;
};

}  // namespace quartermile
