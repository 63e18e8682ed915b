/*
 * Runs the launch lesson: the needle steers both the visible tip and the countdown, until the
 * countdown finishes. Up to then `Update` calls `GateCountdown`, which picks the step from the
 * gauge. The finished countdown sets the step to Final, after which `Update` only counts
 * `stopTime_` down and then freezes the race. The continue button undoes the freeze and activates
 * the next point. Two further listeners prepare the race by skipping the prerace and moving the
 * opponent's bike away.
 */
#include "game/tutorial/lessons/starting_lesson.h"

#include "game/tutorial/lessons/race_steering.h"
#include "host/engine/frame_clock.h"
#include "host/engine/sound_player.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

/// In the order of `StartingPhaseStep`.
constexpr std::string_view kTips[]{"acceleration", "acceleration_red_high", "acceleration_green",
                                   "acceleration_red_low", "final"};

constexpr Vec3 kOutOfSight{500, 0, 0};
constexpr float kRunOutSeconds = 2;
constexpr float kFreezeTransitionMs = 500;

// Both bounds count as good: in a zone from 6000 to 7000, 6000 and 7000 pass, 5999 is too low and
// 7001 too high.
StartingPhaseStep Judge(const RpmGauge& gauge) {
    if (gauge.rpm < gauge.lower) return StartingPhaseStep::TooLowRPM;
    return gauge.rpm > gauge.upper ? StartingPhaseStep::TooHighRPM : StartingPhaseStep::GoodRPM;
}

}  // namespace

void StartingLesson::Update(float dt) {
    if (!IsTeaching()) return;

    if (currentStep_ != StartingPhaseStep::Final) {
        GateCountdown();
    } else if (HasRunOut(stopTime_, dt)) {
        // `Freeze` is not used because the sounds are stopped here, not paused. This branch
        // repeats on each update until the lesson is left.
        SetTimeScale(0, kFreezeTransitionMs);
        ShowTip(StartingPhaseStep::Final, true);
        SoundPlayer::GetInstance().StopAll();
        isPaused = true;
    }
}

void StartingLesson::OnInit() {
    GameLogic::EmitTrigger("TriggerFromPreparationToActionPhase");
    RacePoint::OnInit();
    listeners_.Add<&StartingLesson::OnPreraceEntered>(GameLogic::GetEventTarget(), this);
    listeners_.Add<&StartingLesson::OnBikeEntityCloned>(Game::GetInstance(), this);
    // Reset with the timer below, so that a repeated activation opens with the acceleration tip
    // again.
    reachedGreenZoneFirstTime_ = false;
    stopTime_ = kRunOutSeconds;
}

void StartingLesson::OnLayoutAttached() {
    overlay_.Load(setup_.overlay);
    OnceReleased(*overlay_->Require("final")->Require("continue_btn"), [this] { OnContinueButtonReleased(); });
    for (const std::string_view tip : kTips) overlay_->Require(tip)->SetVisible(false);
    currentStep_ = StartingPhaseStep::Acceleration;
    ShowTip(currentStep_, true);

    scheme_ = UseTutorialScheme(layout_->GetRoot());
    scheme_->SetButtonAvailable(ControlId::kAcceleration, true);
    overlay_.Show();
    listeners_.Add<&StartingLesson::OnCountdownStateChanged>(Game::GetInstance(), this);
}

// The event is changed in place to tell its sender to skip. The listener then removes itself, so
// one prerace is skipped per activation.
void StartingLesson::OnPreraceEntered(EnteredPreraceEvent& event) {
    LogTagged("Prerace entered");
    event.skipPrerace = true;
    listeners_.Remove<&StartingLesson::OnPreraceEntered>(GameLogic::GetEventTarget(), this);
}

// The player's own clone returns before the listener is removed, so the opponent is caught
// whichever of the two is cloned first, and is shifted just once.
void StartingLesson::OnBikeEntityCloned(const BikeEntityClonedEvent& event) {
    LogTagged("Bike entity cloned");
    if (event.isPlayer) return;
    event.bike.position = event.bike.position + kOutOfSight;
    listeners_.Remove<&StartingLesson::OnBikeEntityCloned>(Game::GetInstance(), this);
}

void StartingLesson::OnCountdownStateChanged(const CountdownStateChangedEvent& event) {
    LogTagged("Countdown state changed");
    if (event.state != CountdownState::Finished || !IsTeaching()) return;
    // Once the step is Final, `GateCountdown` no longer runs, so the tip it left on screen must be
    // hidden here.
    ShowTip(currentStep_, false);
    currentStep_ = StartingPhaseStep::Final;
    scheme_->SetButtonAvailable(ControlId::kAcceleration, false);
}

void StartingLesson::OnContinueButtonReleased() {
    LogTagged("Continue button released");
    SetTimeScale(1);
    manager.SetActivePoint(setup_.next);
    ResumeSounds();
}

// The step stays at Acceleration until the needle has been inside the zone once, so a player still
// revving up is not told off. With a zone from 6000 to 7000, 3000 keeps the countdown off; 6500
// sets the flag but is not judged until the next update; 6600 then gives GoodRPM and starts the
// countdown; 7200 gives TooHighRPM and stops it.
void StartingLesson::GateCountdown() {
    const RpmGauge gauge = RpmGauge::Read();
    // The old tip is hidden before the step can change, which keeps two tips from showing
    // together.
    ShowTip(currentStep_, false);
    if (reachedGreenZoneFirstTime_) {
        currentStep_ = Judge(gauge);
    } else {
        reachedGreenZoneFirstTime_ = gauge.lower < gauge.rpm && gauge.rpm < gauge.upper;
    }
    ShowTip(currentStep_, true);

    if (currentStep_ == StartingPhaseStep::GoodRPM) {
        Race().countdown->Activate();
    } else {
        Race().countdown->Deactivate();
    }
}

// Steps count from 1 and tips from 0, so `Final`, which is 5, picks index 4.
void StartingLesson::ShowTip(StartingPhaseStep step, bool visible) const {
    overlay_->Require(kTips[static_cast<int>(step) - 1])->SetVisible(visible);
}

}  // namespace quartermile
