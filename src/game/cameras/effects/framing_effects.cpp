/*
 * Two modifiers that reframe a shot: one moves the target along the track, the other moves the
 * camera and leaves the target in place.
 */
#include "game/cameras/effects/framing_effects.h"

#include <cmath>

#include "game/cameras/camera_tuning.h"

namespace quartermile {

// Turns the angles into distances along the track once, so Apply needs no trigonometry. At 10 from
// the track, limits of 45 degrees let the target lie up to 10 either way. The angles must stay
// below a quarter turn, where the tangent runs off to infinity.
YawLimitEffect::YawLimitEffect(float distanceFromTrack, Vec2 yawLimits)
    : CameraModifier(ScriptCameraEffectId::YawLimit),
      yLimits_(Vec2{-std::tan(yawLimits.x), std::tan(yawLimits.y)} * distanceFromTrack) {}

CameraPose YawLimitEffect::Apply(const CameraPose& pose) const {
    const Vec3 position = pose.GetPosition();
    Vec3 target = pose.GetTarget();
    target.y = position.y + Limit(target.y - position.y, yLimits_);
    return {position, target};
}

// A factor of 0.5 brings a camera 10 away from its target to 5.
CameraPose ZoomEffect::Apply(const CameraPose& pose) const {
    return {pose.GetTarget() - pose.GetDirection() * (zoomFactor * pose.GetDistanceToTarget()), pose.GetTarget()};
}

}  // namespace quartermile
