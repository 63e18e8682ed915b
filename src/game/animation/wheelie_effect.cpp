/*
 * Runs a bike's two possible wheelies, one for the launch and one for nitro, each as a state that
 * only moves forward. Gear shifts, nitro and a time limit start or end a rise, and dodges lock the
 * bike down. A stopped rise goes to decreasing, then to finished once `ResetFinishedStates` is
 * called. Both wheelies share one timer, which a new lift restarts.
 */
#include "game/animation/wheelie_effect.h"

#include "host/engine/frame_clock.h"
#include "host/engine/math_helpers.h"
#include "host/services/global_params.h"

namespace quartermile {
namespace {

using enum WheelieState;

float DrawMaxDuration() {
    const GlobalParams& params = GlobalParams::GetInstance();
    const Vec2 coefficient = params.GetVec2Param("WheelieMaxDurationCoefficient");
    return params.GetFloatParam("WheelieMaxDuration") * MathHelpers::RandomFloatRange(coefficient.x, coefficient.y);
}

}  // namespace

WheelieEffect::WheelieEffect(std::shared_ptr<const Racer> racer)
    : racer_(std::move(racer)), maxDuration_(DrawMaxDuration()) {}

void WheelieEffect::Update() {
    const bool isFirstNitro = nitroWheelie_ == NotUsed && racer_->isNitroActive;
    if (locked_) {
        // A first nitro during a lock uses up its chance without a lift.
        if (isFirstNitro) nitroWheelie_ = Finished;
        return;
    }
    if (perfectStartWheelie_ == Finished && nitroWheelie_ == Finished) {
        // With both spent the bike stays down: if the end of a dodge unlocks it, the next update
        // locks it again.
        Lock(true);
        return;
    }

    duration_ += FrameTime();
    if (duration_ > maxDuration_) {
        StopIncreasing();
    } else if (isFirstNitro) {
        Lift(nitroWheelie_);
    }
}

bool WheelieEffect::IsActive() const {
    return perfectStartWheelie_ == IsIncreasingAngle || nitroWheelie_ == IsIncreasingAngle;
}

void WheelieEffect::Lock(bool lock) {
    if (locked_ == lock) return;
    locked_ = lock;
    if (locked_) StopIncreasing();
}

void WheelieEffect::StopIncreasing() {
    Advance(IsIncreasingAngle, IsDecreasingAngle);
    duration_ = 0;
}

void WheelieEffect::ResetFinishedStates() { Advance(IsDecreasingAngle, Finished); }

void WheelieEffect::OnGearBoxShift(const GearBoxShiftBeginEvent& event) {
    const bool isLaunch = perfectStartWheelie_ == NotUsed && event.newGear == 1;
    if (!isLaunch) {
        StopIncreasing();
    } else if (event.quality == GearBox::ShiftQuality::Perfect) {
        Lift(perfectStartWheelie_);
    } else {
        // A launch that is not perfect forfeits this wheelie for good.
        perfectStartWheelie_ = Finished;
    }
}

void WheelieEffect::OnTrafficDodgeStateChanged(const TrafficDodgeStateChangedEvent& event) {
    // Turning back leaves the lock as it is; stages other than entering release it.
    if (event.stage != DodgeStage::TurnBack) Lock(event.stage == DodgeStage::Enter);
}

void WheelieEffect::Lift(WheelieState& wheelie) {
    wheelie = IsIncreasingAngle;
    duration_ = 0;
}

void WheelieEffect::Advance(WheelieState from, WheelieState to) {
    if (perfectStartWheelie_ == from) perfectStartWheelie_ = to;
    if (nitroWheelie_ == from) nitroWheelie_ = to;
}

}  // namespace quartermile
