/*
 * Freezes the race when the countdown ends, shows a hint for nitro and lets time run again when
 * nitro is pressed. Later shifts of good or perfect quality bring up the second hint, which the
 * next nitro press hides. The handlers share currentHint_, so showing and hiding concern the same
 * widget, and slowMotionEnabled_, which tells a press whether there has been a freeze to undo.
 */
#include "game/tutorial/lessons/nitro_lesson.h"

#include "game/tutorial/lessons/race_steering.h"
#include "host/engine/log.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

constexpr std::string_view kHint1 = "nitro";
constexpr std::string_view kHint2 = "nitro_2";
constexpr float kFreezeTransitionMs = 1000;

}  // namespace

void NitroHintsLayout::InitHints() {
    for (const std::string_view hint : {kHint1, kHint2}) root_->Require(hint)->SetVisible(false);
}

void NitroLesson::OnStateEntered() {
    RacePoint::OnStateEntered();
    listeners_.Add<&NitroLesson::OnShiftBegin>(*Race().player, this);
}

void NitroLesson::OnLayoutAttached() {
    Screen().Require("shift_down_btn")->SetVisible(false);
    overlay_.Load(setup_.overlay);
    currentHint_ = kHint1;
    slowMotionEnabled_ = false;

    scheme_ = UseTutorialScheme(layout_->GetRoot());
    // Nitro is only made visible here; it is enabled once the countdown has finished and the race
    // is frozen.
    scheme_->SetButtonVisibility(ControlId::kNitro, true);
    scheme_->SetButtonAvailable(ControlId::kAcceleration, true);
    overlay_.AttachTo(layout_);
    listeners_.Add<&NitroLesson::OnCountdownStateChanged>(Game::GetInstance(), this);
    listeners_.Add<&NitroLesson::OnControlPulsed>(Game::GetInstance(), this);
}

void NitroLesson::OfferShifting() { scheme_->SetButtonEnabled(ControlId::kShiftUp, true); }

void NitroLesson::OnControlPulsed(ControlPulsedEvent& event) {
    LogTagged("Button pulsed " + event.buttonInfo.id);
    if (event.buttonInfo.id != ControlId::kNitro) return;

    if (WritesLog()) WriteLog("Nitro button enabled");
    ShowCurrentHint(false);
    if (slowMotionEnabled_) Thaw(0);
}

void NitroLesson::OnCountdownStateChanged(const CountdownStateChangedEvent& event) {
    if (WritesLog()) WriteLog("Countdown state changed");
    // The listener is removed only after this test, so an event that comes while the point is not
    // teaching does not use up the lesson.
    if (event.state != CountdownState::Finished || !IsTeaching()) return;

    listeners_.Remove<&NitroLesson::OnCountdownStateChanged>(Game::GetInstance(), this);
    ShowCurrentHint(true);
    Freeze(kFreezeTransitionMs);
    slowMotionEnabled_ = true;
    scheme_->SetButtonEnabled(ControlId::kNitro, true);
    scheme_->SetButtonVisibility(ControlId::kShiftUp, true);
    scheme_->SetButtonVisibility(ControlId::kAcceleration, false);
    OfferShifting();
}

void NitroLesson::OnShiftBegin(const GearBoxShiftBeginEvent& event) {
    LogTagged("On shift");
    // The launch reaches this handler as a shift as well, and must not replace the first hint.
    if (event.IsLaunch()) return;
    if (event.quality != GearBox::ShiftQuality::Good && event.quality != GearBox::ShiftQuality::Perfect) return;
    currentHint_ = kHint2;
    ShowCurrentHint(true);
}

void NitroLesson::ShowCurrentHint(bool visible) const {
    // The shift listener is added apart from the loading of the overlay, so a shift may find none;
    // the hint is then chosen but not shown.
    if (overlay_) overlay_->Require(currentHint_)->SetVisible(visible);
}

}  // namespace quartermile
