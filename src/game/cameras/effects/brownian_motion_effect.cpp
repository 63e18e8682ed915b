/*
 * Shifts a camera's position, never its rotation, by an offset that travels to a random target and
 * draws a new target and travel time only on arrival.
 */
#include "game/cameras/effects/brownian_motion_effect.h"

#include "host/engine/frame_clock.h"

namespace quartermile {

void BrownianMotionEffect::Update() {
    offset_.Update(FrameTime());
    if (offset_.IsUpdating()) return;
    const Vec3 target = RandomOffsetWithin(deltaOffsetRange);
    offset_.delay = MathHelpers::RandomFloatRange(delayerIntervalsRange.x, delayerIntervalsRange.y);
    // Starting from the current value keeps the camera from jumping when a new leg begins.
    offset_.ResetValues(offset_.GetCurrentValue(), target);
}

CameraPose BrownianMotionEffect::Apply(const CameraPose& pose) const {
    return {pose.GetPosition() + offset_.GetCurrentValue(), pose.GetRotation()};
}

}  // namespace quartermile
