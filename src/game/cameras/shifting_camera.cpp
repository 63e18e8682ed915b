/*
 * Each frame the camera builds a pose from the positions of the two bikes and runs it through a
 * chain of effects that the constructor assembles. One effect closes a loop: after the chain has
 * run, its yaw sets the sideways offset of the point looked at and the target of the yaw follower,
 * and both shape the pose of the next frame. The field of view is worked out separately and
 * depends on the nitro effect alone.
 */
#include "game/cameras/shifting_camera.h"

#include <cmath>

#include "game/cameras/effects/traffic_dodge_reaction_effect.h"
#include "game/cameras/effects/tremble_effect.h"
#include "host/engine/frame_clock.h"
#include "host/services/race_event.h"
#include "host/services/shifting_zoom_effect.h"

namespace quartermile {
namespace {

constexpr float kYawDelay = 0.2f;

}  // namespace

ShiftingCamera::ShiftingCamera()
    : target_(Race().player),
      enemy_(Race().enemy),
      yawDelayer_(0, 0, GlobalParams::GetInstance().GetEnumParam("CameraHorizontalTargetOffsetInterp"), kYawDelay) {
    const auto& params = GlobalParams::GetInstance();
    railDistance_ = params.GetFloatParam("CameraRailLength");
    bikesDistanceMapper_ = {params.GetVec2Param("CameraPitchDistance"), ToRadians(params.GetVec2Param("CameraPitch"))};
    pitchInterpolation_ = params.GetEnumParam("CameraPitchInterp");
    // Yaw and pitch limits are held in radians, because ConstructTransform passes both angles to
    // std::tan and std::sin.
    yawLimits_ = ToRadians({params.GetFloatParam("CameraMinYaw"), params.GetFloatParam("CameraMaxYaw")});
    horizontalTargetOffsetLimits_ = params.GetVec2Param("HorizontalTargetOffset");
    targetOffset_.z = params.GetFloatParam("VerticalTargetOffset");
    topSpeedVerticalOffset_ = params.GetFloatParam("TopSpeedCameraVerticalOffset");
    nitroFovCoefficient_ = params.GetFloatParam("NitroFovCoefficient");
    fov_ = baseFov_;
    BuildEffectChain();
}

// Has to run after the constructor has read yawLimits_, since the follow effect gets a copy of
// them here. Effects that later code reads or adjusts are kept in members; the others are set up
// once and left to the chain.
void ShiftingCamera::BuildEffectChain() {
    const auto& params = GlobalParams::GetInstance();

    enemyFollowEffect_ = AddEffect<EnemyFollowEffect>(target_, enemy_);
    enemyFollowEffect_->yawLimits = yawLimits_;

    AddEffect<TrafficDodgeReactionEffect>();

    if (params.GetBoolParam("ShiftingCameraZoomEnabled")) {
        const auto zoom = AddEffect<ShiftingZoomEffect>();
        zoom->Reset();
        listeners_.Add<&ShiftingZoomEffect::OnGearBoxShift>(*Race().player, zoom.get());
    }

    nitroBreakawayEffect_ = AddEffect<NitroBreakawayEffect>();
    // Starts switched off, and the getter in the header lets outside code switch it on. While it
    // is off, UpdateFov leaves the field of view at its base.
    nitroBreakawayEffect_->enabled = false;

    brownianMotionEffect_ = AddEffect<BrownianMotionEffect>();
    // Gives the effect its standstill ranges, so that it has values before the first Update.
    UpdateWiggle(0);

    const auto tremble = AddEffect<TrembleEffect>();
    tremble->frequency = params.GetVec2Param("TrafficDodgeTrembleFrequency");
    tremble->amplitude = params.GetVec2Param("TrafficDodgeTrembleAmplitude");
    tremble->offsetInterpFunc = params.GetEnumParam("TrafficDodgeTrembleInterp");
    tremble->force = 0;
}

// If either bike is gone, the whole frame is skipped and the camera keeps its last transform and
// field of view.
void ShiftingCamera::Update() {
    const auto target = target_.lock();
    const auto enemy = enemy_.lock();
    if (!target || !enemy) return;

    UpdateFov();
    // Advanced before the pose is built, so that ConstructTransform works with this frame's yaw.
    yawDelayer_.Update(FrameTime());
    if (brownianMotionEffect_->enabled) UpdateWiggle(target->speed);
    SetTransform(ApplyEffectChain(ConstructTransform(*target, *enemy)));
    if (enemyFollowEffect_->enabled) FollowEnemy();
}

// Starts again from the base each time, so the nitro kick never accumulates over frames. The
// coefficient less 1 is added, not multiplied: with 1.2, the addition is about 0.1 a quarter of
// the way through the effect, peaks at about 0.2 halfway and is back near 0 at the end. A
// coefficient of 1 adds nothing.
void ShiftingCamera::UpdateFov() {
    fov_ = baseFov_;
    const NitroBreakawayEffect& nitro = *nitroBreakawayEffect_;
    if (!nitro.enabled) return;
    const float progress = MathHelpers::Clamp01(MathHelpers::Ratio(nitro.GetTimeElapsed(), nitro.GetDurationTotal()));
    fov_ += (nitroFovCoefficient_ - 1) * GetInterpolated(Easing::QuadraticEaseIn, std::sin(kRoughPi * progress));
}

void ShiftingCamera::UpdateWiggle(float speed) {
    const auto [interval, offsetRange] = wiggleTuning_.AtSpeed(speed);
    // Both ends of the range get the same value, so the interval depends on speed alone.
    brownianMotionEffect_->delayerIntervalsRange = {interval, interval};
    brownianMotionEffect_->deltaOffsetRange = offsetRange;
}

Vec3 ShiftingCamera::GetTargetPosition(const Racer& target) const {
    const float lift = MathHelpers::Ratio(target.speed, target.maxSpeed) * topSpeedVerticalOffset_;
    return target.GetFocusPosition() + targetOffset_ + Vec3::Up() * lift;
}

CameraPose ShiftingCamera::ConstructTransform(const Racer& target, const Racer& enemy) const {
    const Vec3 lookAt = GetTargetPosition(target);
    // Measured from the point looked at, which already includes the sideways offset, and not from
    // the player's bike itself.
    const float gap = std::abs(enemy.GetFocusPosition().y - lookAt.y);
    const float pitch = bikesDistanceMapper_.Map(gap, pitchInterpolation_);
    // The sum is deliberately not normalised: the distance out from the bike stays the same, and
    // yaw only slides the camera along a straight rail. With a rail distance of 10, a yaw of 45
    // degrees moves it 10 along the track, and a pitch of 30 degrees lifts it by 5.
    const Vec3 onRail =
        -Vec3::Right() + Vec3::Front() * std::tan(yawDelayer_.GetCurrentValue()) + Vec3::Up() * std::sin(pitch);
    return {lookAt + onRail * railDistance_, lookAt};
}

void ShiftingCamera::FollowEnemy() {
    const float yaw = enemyFollowEffect_->GetYaw();
    // The offset takes its mapped value at once, while the yaw below reaches the pose through the
    // follower.
    targetOffset_.y = RangeMapper{yawLimits_, horizontalTargetOffsetLimits_}.Map(yaw);
    yawDelayer_.SetTargetValue(yaw);
}

}  // namespace quartermile
