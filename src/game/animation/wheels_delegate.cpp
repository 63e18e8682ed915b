/*
 * Writes the turning of the wheels into the layer's clip. Before the start only the back wheel
 * spins, by a fixed or RPM-based angle; afterwards distance over radius gives each wheel its angle
 * in radians. A wheel's pose carries its rotation from one update to the next.
 */
#include "game/animation/wheels_delegate.h"

#include "host/engine/math_helpers.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

/// The share of the top RPM above which the back wheel breaks loose.
constexpr float kSpinThreshold = 0.3f;
/// Radians an update, whatever the length of the frame.
constexpr float kSlowestSpin = 0.15f;
constexpr float kFastestSpin = 0.6f;

}  // namespace

// `MakeWheel` reads `racer_`, so that member must be declared, and thus initialised, before the
// wheels.
WheelsDelegate::WheelsDelegate(std::shared_ptr<const Racer> racer)
    : racer_(std::move(racer)),
      bikePos_(racer_->position.y),
      front_(MakeWheel(RacerWheelId::Front, "bone_wheel_F_rotation")),
      back_(MakeWheel(RacerWheelId::Back, "bone_wheel_B_rotation")) {}

void WheelsDelegate::Update() {
    if (!Race().hasStarted) {
        Turn(back_, GetBurnoutAngle());
        return;
    }
    const float moved = racer_->position.y - bikePos_;
    // A move of 0.6 on a radius of 0.3 gives 2 radians.
    Turn(front_, MathHelpers::Ratio(moved, front_.radius));
    Turn(back_, MathHelpers::Ratio(moved, back_.radius));
    bikePos_ = racer_->position.y;
}

WheelsDelegate::Wheel WheelsDelegate::MakeWheel(RacerWheelId id, std::string_view node) {
    const SceneModel& model = racer_->bikeModel;
    return {racer_->GetWheelRadius(id), model.GetNode(model.RequireNodeIdx(node)).restPose, clip_.GetSlot(node)};
}

float WheelsDelegate::GetBurnoutAngle() const {
    if (!racer_->isPlayer) return Race().countdown->IsActive() ? (kSlowestSpin + kFastestSpin) / 2 : 0;

    const float rpm = racer_->GetNormRpm();
    if (!(rpm > kSpinThreshold)) return 0;
    // The range above the threshold is stretched to 0..1: an RPM of 0.65 gives 0.5 and so 0.375
    // radians, the same as an opponent's steady spin.
    return MathHelpers::Lerp(kSlowestSpin, kFastestSpin, (rpm - kSpinThreshold) / (1 - kSpinThreshold));
}

void WheelsDelegate::Turn(Wheel& wheel, float angle) {
    wheel.pose.rotation = wheel.pose.rotation * Quat::FromAngleAxis(angle, Vec3::Right());
    clip_.SetFrame(wheel.pose, wheel.slot);
}

}  // namespace quartermile
