#pragma once

#include "game/tutorial/lessons/race_point.h"
#include "game/tutorial/lessons/race_steering.h"
#include "host/services/race_event.h"

namespace quartermile {

enum class ShiftingPhaseTip { Start = 1, GreenZone, TooEarly, DontForgetToShift };
enum class ShiftingPhaseStep { Acceleration = 1, FirstShift, Shifting };

/// Restarts the race and teaches the up-shift. Time slows down and stops for the first one; from then on an early
/// shift is refused, and time stops again whenever one is overdue.
class ShiftingLesson : public RacePoint {
public:
    static constexpr const char* kResource = "tutorial/state_2";

    using RacePoint::RacePoint;

    void Update(float dt) override;

protected:
    void OnInit() override;
    void OnStateEntered() override;
    void OnLayoutAttached() override;

private:
    void OnCountdownStateChanged(const CountdownStateChangedEvent& event);
    void OnControlPulsed(ControlPulsedEvent& event);

    void WatchFirstShift(float dt);
    void WatchShifting(float dt);
    void AcceptFirstShift();
    void JudgeShift(ControlPulsedEvent::ButtonInfo& press);
    void ShowTip(ShiftingPhaseTip tip, bool visible) const;

    ControlSchemePtr scheme_;
    ShiftingPhaseStep currentStep_ = ShiftingPhaseStep::Acceleration;
    ShiftingPhaseTip currentShiftingTip_ = ShiftingPhaseTip::TooEarly;
    /// Seconds until the first shift is watched for; later, until the shifting tip goes.
    float time_ = 0;
    /// Seconds after a shift in which no reminder comes.
    float shiftDelay_ = 0;
    /// Seconds of slow motion left before the first freeze.
    float fadeDelay_ = 0;
};

}  // namespace quartermile
