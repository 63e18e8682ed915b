/*
 * Leads the player through one perfect shift and one use of nitro by changing the time scale and
 * filtering the race controls. Once a race screen is accepted, time stands still until the start
 * button is released, and the end of the countdown starts the timed steps. Update moves on when a
 * delay or the needle says so, while OnControlPulsed moves on when the awaited control is pressed;
 * both act on currentStep_, which decides what a press means. The delays are armed when the screen
 * attaches, before any step reads them.
 */
#include "game/tutorial/lessons/extreme_nitro_lesson.h"

#include <utility>

#include "game/tutorial/lessons/race_steering.h"
#include "host/engine/format.h"
#include "host/engine/frame_clock.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

using Step = ExtremeNitroStep;
using Tip = ExtremeNitroTip;

struct TipPlace {
    /// A child of the overlay's root.
    std::string_view panel;
    /// For the two nitro tips, which share a panel.
    std::string_view message = {};
};

/// In the order of `ExtremeNitroTip`.
constexpr TipPlace kTips[]{{"1"}, {"3"}, {"2", "3"}, {"2", "2"}, {"4"}};

constexpr float kSecondsAfterLaunch = 0.5f;
constexpr float kEarlyPressTipSeconds = 1;
constexpr float kSecondsAfterShift = 0.5f;
constexpr float kNitroSlowMotionSeconds = 2;
constexpr float kNitroFreezeTransitionMs = 1000;
/// A share of the perfect zone.
constexpr float kLastMomentToShift = 0.9f;

// Tips are numbered from 1 and the table from 0: UseNitro is 4 and takes entry 3, which is panel
// "2" with message "2". A new tip needs its entry at the same position.
const TipPlace& PlaceOf(Tip tip) { return kTips[static_cast<int>(tip) - 1]; }

}  // namespace

ExtremeNitroLesson::ExtremeNitroLesson(TutorialManager& owner, std::string id, std::string_view overlayName,
                                       PointLog log)
    : ScreenPoint(owner, std::move(id), log), overlayName_(overlayName) {
    AllowHardwareBackButton();
}

void ExtremeNitroLesson::Update(float dt) {
    // Without a player neither the delays nor the steps advance.
    if (!Race().player) return;

    switch (currentStep_) {
        case Step::BeforeTheFirstShift: return WatchForTheZone(dt);
        case Step::TimeToMakeFirstShift:
            // The step stays the same here; only the shift itself leaves it and sets time going
            // again.
            if (RpmGauge::Read().IsPast(kLastMomentToShift)) SetTimeScale(0);
            return;
        case Step::BeforeNitroUsage:
            if (!HasRunOut(nitroDelay_, dt)) return;
            SetTimeScale(kSlowMotion);
            ShowTip(Tip::UseNitro, true);
            currentStep_ = Step::TimeToUseExtremeNitro;
            return;
        case Step::TimeToUseExtremeNitro:
            if (HasRunOut(extremeNitroDelay_, dt)) SetTimeScale(0, kNitroFreezeTransitionMs);
            return;
        case Step::Start:
        case Step::Finish: return;
    }
}

WidgetNeeds ExtremeNitroLesson::Needs() {
    WidgetNeeds needs{Need(Format(">%s/continue_btn", PlaceOf(Tip::Start).panel))};
    // ExtremeNitro, for example, adds ">2" and ">2/3". Panel "2" is listed twice, since both nitro
    // tips name it.
    for (const TipPlace& place : kTips) {
        needs.push_back(Need(Format(">%s", place.panel)));
        if (!place.message.empty()) needs.push_back(Need(Format(">%s/%s", place.panel, place.message)));
    }
    return needs;
}

void ExtremeNitroLesson::HideRaceTips(const TutorialOverlay& overlay) {
    // Hiding whole panels is enough. ExtremeNitro is not named because it shares its panel with
    // UseNitro.
    for (const Tip tip : {Tip::Start, Tip::PerfectShift, Tip::UseNitro}) {
        overlay->RequireChild(PlaceOf(tip).panel)->SetVisible(false);
    }
}

void ExtremeNitroLesson::OnInit() {
    currentStep_ = Step::Start;
    listeners_.Add<&ExtremeNitroLesson::OnRaceScreenAttached>(Game::GetInstance(), this);
}

void ExtremeNitroLesson::OnDestroy() {
    // Also needed here, as the point can end before the start button has been released.
    DropStencil(stencilWidget_);
    overlay_.Remove();
    layout_.reset();
}

void ExtremeNitroLesson::ShowTip(ExtremeNitroTip tip, bool visible) const {
    const TipPlace& place = PlaceOf(tip);
    const WidgetPtr panel = overlay_->RequireChild(place.panel);
    panel->SetVisible(visible);
    // Only this tip's own message is switched. Of the two nitro tips, the one no longer wanted
    // must be hidden before the other is shown, or both messages would appear in the shared panel.
    if (!place.message.empty()) panel->Require(place.message)->SetVisible(visible);
}

void ExtremeNitroLesson::OnRaceScreenAttached(const ScreenAttachedEvent& event) {
    // A screen that is turned down leaves the listener in place, so a later one can still start
    // the lesson. After an accepted screen it is removed, which keeps the setup from running
    // twice.
    if (!IsRaceScreen(*event.layout)) return;
    LogTagged("Layout attached");
    listeners_.Remove<&ExtremeNitroLesson::OnRaceScreenAttached>(Game::GetInstance(), this);
    layout_ = event.layout;

    overlay_.Load(overlayName_);
    overlay_.Show();
    for (const Tip tip : {Tip::PerfectShift, Tip::ExtremeNitro, Tip::UseNitro, Tip::Finish}) ShowTip(tip, false);
    ShowTip(Tip::Start, true);
    const WidgetPtr startButton = overlay_->RequireChild(PlaceOf(Tip::Start).panel)->Require("continue_btn");
    OnceReleased(*startButton, [this] { OnStartButtonReleased(); });
    stencilWidget_ = CoverAllBut(Screen(), *startButton);

    SetTimeScale(0);
    startDelay_ = kSecondsAfterLaunch;
    firstShiftDelay_ = kEarlyPressTipSeconds;
    nitroDelay_ = kSecondsAfterShift;
    extremeNitroDelay_ = kNitroSlowMotionSeconds;
    listeners_.Add<&ExtremeNitroLesson::OnCountdownStateChanged>(Game::GetInstance(), this);
    listeners_.Add<&ExtremeNitroLesson::OnControlPulsed>(Game::GetInstance(), this);
}

void ExtremeNitroLesson::OnStartButtonReleased() {
    LogTagged("Start button released");
    SetTimeScale(1);
    ShowTip(Tip::Start, false);
    DropStencil(stencilWidget_);
}

void ExtremeNitroLesson::OnCountdownStateChanged(const CountdownStateChangedEvent& event) {
    LogTagged("Countdown state changed");
    if (event.state != CountdownState::Finished) return;
    currentStep_ = Step::BeforeTheFirstShift;
    listeners_.Remove<&ExtremeNitroLesson::OnCountdownStateChanged>(Game::GetInstance(), this);
}

void ExtremeNitroLesson::OnControlPulsed(ControlPulsedEvent& event) {
    LogTagged("Button pulsed");
    // Before the countdown ends and after the nitro, presses go through untouched.
    if (currentStep_ == Step::Start || currentStep_ == Step::Finish) return;

    const std::string& control = event.buttonInfo.id;
    if (currentStep_ == Step::TimeToMakeFirstShift && control == ControlId::kShiftUp) {
        currentStep_ = Step::BeforeNitroUsage;
        SetTimeScale(1);
    } else if (currentStep_ == Step::TimeToUseExtremeNitro && control == ControlId::kNitro) {
        SetTimeScale(1);
        ShowTip(Tip::UseNitro, false);
        // Set before the hook is called, so an override already finds the lesson in its last step.
        currentStep_ = Step::Finish;
        OnExtremeNitroUsed();
    } else {
        // Clearing the flag in the event is what withholds the press. It also catches the right
        // control at the wrong time, such as nitro while the first shift is awaited.
        event.buttonInfo.wasPulsed = false;
        if (currentStep_ == Step::BeforeTheFirstShift) ExplainEarlyPress(control);
    }
}

void ExtremeNitroLesson::WatchForTheZone(float dt) {
    if (HasRunOut(firstShiftDelay_, dt)) HideEarlyPressTips();
    // The needle is not read until the start delay is over. Zero is the beginning of the perfect
    // zone, so time slows as the needle enters it and stops at 0.9 of it.
    if (!HasRunOut(startDelay_, dt) || !RpmGauge::Read().IsPast(0)) return;

    SetTimeScale(kSlowMotion);
    currentStep_ = Step::TimeToMakeFirstShift;
    HideEarlyPressTips();
}

void ExtremeNitroLesson::ExplainEarlyPress(std::string_view control) {
    if (control != ControlId::kShiftUp && control != ControlId::kNitro) return;
    // One of the two tips is shown and the other hidden, so a shift press followed by a nitro
    // press swaps them. Each such press gives the tip its full second again.
    ShowTip(Tip::PerfectShift, control == ControlId::kShiftUp);
    ShowTip(Tip::ExtremeNitro, control == ControlId::kNitro);
    firstShiftDelay_ = kEarlyPressTipSeconds;
}

void ExtremeNitroLesson::HideEarlyPressTips() const {
    ShowTip(Tip::PerfectShift, false);
    ShowTip(Tip::ExtremeNitro, false);
}

}  // namespace quartermile
