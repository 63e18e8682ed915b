/*
 * Runs the shifting lesson as a small state machine that advances on events and is timed by
 * `Update`. The end of the countdown moves it from Acceleration to FirstShift, and the first pulse
 * of the shift-up control moves it on to Shifting, where it stays. The two watchers slow or stop
 * time according to the needle, and the pulse handler lets it run again. `time_` and
 * `currentShiftingTip_` are shared between the watcher and the judge of later shifts, so a change
 * to one has to respect the other.
 */
#include "game/tutorial/lessons/shifting_lesson.h"

#include "host/engine/frame_clock.h"
#include "host/services/game.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

/// In the order of `ShiftingPhaseTip`.
constexpr std::string_view kTips[]{"acceleration_start", "tacho_zone", "tacho_zone_red", "tacho_zone_dont_forget"};

// Shares of the perfect zone.
constexpr float kFirstShiftMark = 0.3f;
// In a zone from 8000 to 9000 rpm, the first shift is asked for above 8300 and the reminder comes
// above 8750.
constexpr float kReminderMark = 0.75f;

constexpr float kSecondsBeforeFirstShift = 1;
constexpr float kSlowMotionSeconds = 2;
constexpr float kTooEarlyTipSeconds = 1;
constexpr float kSecondsAfterShift = 0.5f;
constexpr float kFirstThawTransitionMs = 20;

bool IsInHighestGear() {
    const GearBox& gearBox = Race().player->bikeMechanic.gearBox;
    return gearBox.currentGear >= gearBox.highestGear;
}

}  // namespace

void ShiftingLesson::Update(float dt) {
    if (!IsTeaching()) return;
    if (currentStep_ == ShiftingPhaseStep::FirstShift) WatchFirstShift(dt);
    if (currentStep_ == ShiftingPhaseStep::Shifting) WatchShifting(dt);
}

// The timers and the tip are set here and not only in the class, so that each activation starts
// afresh.
void ShiftingLesson::OnInit() {
    GameLogic::EmitTrigger("restart_ActionPhase");
    RacePoint::OnInit();
    time_ = kSecondsBeforeFirstShift;
    shiftDelay_ = 0;
    fadeDelay_ = kSlowMotionSeconds;
    currentShiftingTip_ = ShiftingPhaseTip::TooEarly;
}

void ShiftingLesson::OnStateEntered() {
    RacePoint::OnStateEntered();
    Session().SetupCurrentTrack();
}

void ShiftingLesson::OnLayoutAttached() {
    overlay_.Load(setup_.overlay);
    overlay_->Require("acceleration_start")->Require("messages_templates")->Require("2")->SetVisible(false);
    for (const std::string_view tip : kTips) overlay_->Require(tip)->SetVisible(false);
    currentStep_ = ShiftingPhaseStep::Acceleration;
    ShowTip(ShiftingPhaseTip::Start, true);

    // The scheme starts with its controls off. Shift up stays off until `WatchFirstShift` enables
    // it, which is why `AcceptFirstShift` need not look at the gauge.
    scheme_ = UseTutorialScheme(layout_->GetRoot());
    scheme_->SetButtonAvailable(ControlId::kAcceleration, true);
    overlay_.Show();
    listeners_.Add<&ShiftingLesson::OnCountdownStateChanged>(Game::GetInstance(), this);
    listeners_.Add<&ShiftingLesson::OnControlPulsed>(Game::GetInstance(), this);
}

void ShiftingLesson::OnCountdownStateChanged(const CountdownStateChangedEvent& event) {
    LogTagged("Countdown state changed");
    if (event.state != CountdownState::Finished || !IsTeaching()) return;
    currentStep_ = ShiftingPhaseStep::FirstShift;
    scheme_->SetButtonAvailable(ControlId::kAcceleration, false);
}

void ShiftingLesson::OnControlPulsed(ControlPulsedEvent& event) {
    const std::string& control = event.buttonInfo.id;
    LogTagged("Button pulsed " + control);
    if (!IsTeaching()) return;

    if (currentStep_ == ShiftingPhaseStep::Acceleration) {
        if (control == ControlId::kAcceleration) ShowTip(ShiftingPhaseTip::Start, false);
    } else if (control == ControlId::kShiftUp) {
        if (currentStep_ == ShiftingPhaseStep::FirstShift) {
            AcceptFirstShift();
        } else {
            JudgeShift(event.buttonInfo);
        }
    }
}

// Waits out `time_`, then for the needle to pass the mark. From there each update takes from
// `fadeDelay_` in slow motion, and once that is used up, each freezes the race again until the
// shift changes the step.
void ShiftingLesson::WatchFirstShift(float dt) {
    if (!HasRunOut(time_, dt) || !RpmGauge::Read().IsPast(kFirstShiftMark)) return;

    ShowTip(ShiftingPhaseTip::GreenZone, true);
    scheme_->SetButtonAvailable(ControlId::kShiftUp, true);
    if (HasRunOut(fadeDelay_, dt)) {
        Freeze(0);
    } else {
        SetTimeScale(kSlowMotion);
    }
}

void ShiftingLesson::WatchShifting(float dt) {
    // Ends the "too early" tip when its second is over. It also hides a reminder, which is shown
    // again below for as long as its conditions hold.
    if (HasRunOut(time_, dt)) ShowTip(currentShiftingTip_, false);
    // In the highest gear no shift could end the freeze.
    if (!HasRunOut(shiftDelay_, dt) || IsInHighestGear() || !RpmGauge::Read().IsPast(kReminderMark)) return;

    ShowTip(currentShiftingTip_, false);
    currentShiftingTip_ = ShiftingPhaseTip::DontForgetToShift;
    ShowTip(currentShiftingTip_, true);
    // With no time left, the first update after an accepted shift hides the reminder: line by
    // line, the tip goes, then the fresh `shiftDelay_` returns early.
    time_ = 0;
    Freeze(0);
}

void ShiftingLesson::AcceptFirstShift() {
    ShowTip(ShiftingPhaseTip::GreenZone, false);
    currentStep_ = ShiftingPhaseStep::Shifting;
    shiftDelay_ = kSecondsAfterShift;
    Thaw(kFirstThawTransitionMs);
}

// Only a needle below the zone is refused. With a lower bound of 8000, a press at 7900 is
// cancelled and one at 8000 passes, as does one beyond the upper bound.
void ShiftingLesson::JudgeShift(ControlPulsedEvent::ButtonInfo& press) {
    const RpmGauge gauge = RpmGauge::Read();
    if (gauge.rpm < gauge.lower) {
        // The event is held by reference, so this reaches the button info that the sender passed
        // in.
        press.wasPulsed = false;
        ShowTip(currentShiftingTip_, false);
        currentShiftingTip_ = ShiftingPhaseTip::TooEarly;
        ShowTip(currentShiftingTip_, true);
        time_ = kTooEarlyTipSeconds;
    } else {
        // The reminder is the tip that came with a freeze, so time has to be started again here;
        // `ResumeSounds` below leaves the time scale alone.
        if (currentShiftingTip_ == ShiftingPhaseTip::DontForgetToShift) SetTimeScale(1);
        shiftDelay_ = kSecondsAfterShift;
    }
    ResumeSounds();
}

// The enum starts at 1 and the array at 0: `TooEarly` is 3 and picks index 2, "tacho_zone_red".
void ShiftingLesson::ShowTip(ShiftingPhaseTip tip, bool visible) const {
    overlay_->Require(kTips[static_cast<int>(tip) - 1])->SetVisible(visible);
}

}  // namespace quartermile
