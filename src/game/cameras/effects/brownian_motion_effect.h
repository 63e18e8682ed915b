#pragma once

#include "game/cameras/effects/script_camera_effect_id.h"
#include "host/engine/cameras/custom_camera.h"
#include "host/engine/cameras/followers.h"

namespace quartermile {

/// Lets the camera wander from one small random offset to the next.
class BrownianMotionEffect final : public CameraModifier {
public:
    BrownianMotionEffect() : CameraModifier(ScriptCameraEffectId::BrownianMotion) {}

    void Update() override;
    CameraPose Apply(const CameraPose& pose) const override;

    Vec3 deltaOffsetRange{0, 0.02f, 0.02f};
    /// The shortest and the longest time to the next offset, in seconds.
    Vec2 delayerIntervalsRange{0.1f, 0.2f};

private:
    Vec3Follower offset_{{}, {}, Easing::QuadraticEaseOut};
};

}  // namespace quartermile
