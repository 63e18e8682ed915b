/*
 * Plays a race through the on-screen buttons, frame by frame. Each pass of the loop reads the
 * needle and the gear from the screen, sets the throttle, may tap shift or nitro, and then runs
 * one frame so that the game can react. When time is frozen it tries nitro and then the upshift
 * instead, and gives up if neither sets time going. The race has to be on screen before a ride
 * begins, as the widgets are looked up once at its start.
 */
#include "console/rider.h"

#include <algorithm>
#include <string_view>

#include "console/driver.h"
#include "headless/headless_host.h"
#include "headless/states/state_machine.h"
#include "host/engine/format.h"
#include "host/engine/frame_clock.h"
#include "host/engine/touch_input.h"
#include "host/engine/widgets/displays.h"
#include "host/services/game.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

constexpr int kLongestRideSeconds = 600;
/// A lesson may refuse a shift; a rider does not try again at once.
constexpr int kFramesBetweenShifts = 15;

// Places on the dial, as shares of the perfect zone from its start.
constexpr float kOpenThrottleBelow = 0.35f;
// The gap between this and the opening limit keeps the throttle from flickering: at 0.5 an open
// throttle stays open and a closed one stays closed.
constexpr float kCloseThrottleAbove = 0.65f;
constexpr float kShiftAt = 0.5f;

/// The controls for which a lesson may freeze the race, and that a rider uses.
constexpr std::string_view kThawingButtons[] = {"nitro_btn", "shift_up_btn"};

bool IsFrozen() { return FrameClock::GetInstance().GetTimeScale() == 0; }

/// Spares the layout pass that a refused touch would cost in every frame.
bool LooksUsable(const Control& button) { return button.IsVisible() && button.IsEnabled(); }

bool TryTap(const ButtonPtr& button) {
    TouchInput& touch = TouchInput::GetInstance();
    // The cheap checks come first. Press gives a true value when the touch is refused, so only an
    // accepted press is followed by a release.
    if (!LooksUsable(*button) || button->IsHeld() || touch.Press(button)) return false;
    touch.Release(button);
    return true;
}

class Rider {
public:
    Rider(Driver& driver, RidingStyle style, LayoutPtr hud) : driver_(driver), style_(style), hud_(std::move(hud)) {}

    void Ride() {
        for (int frame = 0; IsInTheSaddle(); ++frame) {
            // Counts passes of the loop, so a race that never leaves the screen ends in an error
            // rather than an endless loop.
            if (frame == kLongestRideSeconds * kFramesPerSecond) {
                throw CommandError(Format("the race did not end within %d s", kLongestRideSeconds));
            }
            if (!IsFrozen()) {
                WorkThrottle();
                WorkGears();
                WorkNitro();
                driver_.RunFrames(1);
            } else if (!ThawsTime(nitro_) && !ThawsTime(shiftUp_)) {
                break;
            }
        }
        // The press outlives a frame, so the throttle must be let go here or it would stay held
        // after the ride.
        SetThrottle(false);
    }

private:
    bool IsInTheSaddle() const {
        // Compares with the very layout the ride began on, so any other screen ends the ride, as a
        // pause does.
        return Hosted<StateMachine>().GetCurrentLayout() == hud_ && !Game::GetInstance().IsPaused();
    }

    /// A lesson that freezes the race for a control lets only that one through.
    bool ThawsTime(const ButtonPtr& button) {
        if (TryTap(button)) driver_.RunFrames(1);
        // Asks about time itself, not whether the tap was accepted: a tap that leaves the race
        // frozen counts as a failure.
        return !IsFrozen();
    }

    float NeedleInZone() const {
        // 0 is the start of the zone and 1 its end; a needle outside gives less than 0 or more
        // than 1. With a zone from 0.6 to 0.8, a needle at 0.7 gives 0.5.
        return (needle_->GetValue() - zoneStart_->GetValue()) / (zoneEnd_->GetValue() - zoneStart_->GetValue());
    }

    void WorkThrottle() {
        // Stays true once the countdown has been seen inactive; from then on the bad style works
        // the throttle too.
        countdownWasHeld_ = countdownWasHeld_ || !Race().countdown->IsActive();
        const bool revs = LooksUsable(*throttle_) && (style_ == RidingStyle::Well || countdownWasHeld_);
        SetThrottle(revs && NeedleInZone() < (throttle_->IsHeld() ? kCloseThrottleAbove : kOpenThrottleBelow));
    }

    void SetThrottle(bool open) {
        // Touches are sent only on a change, so a held throttle is not pressed again in every
        // frame.
        if (open == throttle_->IsHeld()) return;
        if (open) {
            TouchInput::GetInstance().Press(throttle_);
        } else {
            TouchInput::GetInstance().Release(throttle_);
        }
    }

    void WorkGears() {
        // After a shift the count is 15, so the next 14 calls return here and the 15th may shift
        // again.
        if (--framesToNextShift_ > 0) return;
        if (style_ == RidingStyle::Well && NeedleInZone() < kShiftAt) return;
        if (TryTap(shiftUp_)) framesToNextShift_ = kFramesBetweenShifts;
    }

    void WorkNitro() {
        if (gear_->GetText() == lastGear_) return;
        // Noted before the tap and whatever its outcome, so nitro is tried at most once for each
        // change of gear.
        lastGear_ = gear_->GetText();
        if (style_ == RidingStyle::Well && lastGear_ != "1") TryTap(nitro_);
    }

    Driver& driver_;
    const RidingStyle style_;
    const LayoutPtr hud_;
    // Members are initialised in the order of declaration: the layout must come before this, and
    // this before the widgets found through it.
    const Widget& screen_ = *hud_->GetRoot();
    const ButtonPtr throttle_ = screen_.Require<ButtonBox>("acceleration_btn");
    const ButtonPtr shiftUp_ = screen_.Require<ButtonBox>("shift_up_btn");
    const ButtonPtr nitro_ = screen_.Require<ButtonBox>("nitro_btn");
    const std::shared_ptr<ProgressBar> needle_ = screen_.Require<ProgressBar>("needle");
    const std::shared_ptr<ProgressBar> zoneStart_ = screen_.Require<ProgressBar>("zone_start");
    const std::shared_ptr<ProgressBar> zoneEnd_ = screen_.Require<ProgressBar>("zone_end");
    const std::shared_ptr<TextLabel> gear_ = screen_.Require<TextLabel>("gear");

    std::string lastGear_ = gear_->GetText();
    int framesToNextShift_ = 0;
    bool countdownWasHeld_ = false;
};

}  // namespace

bool IsThereARaceToRide() {
    const std::string_view state = Hosted<StateMachine>().GetCurrentState();
    return state == "Prerace" || state == "ActionPhase";
}

bool CanRideOn() {
    const StateMachine& machine = Hosted<StateMachine>();
    if (machine.GetCurrentState() == "Prerace") return true;
    if (machine.GetCurrentState() != "ActionPhase" || !machine.GetCurrentLayout()) return false;
    if (!IsFrozen()) return true;
    // While frozen, riding helps only if one of the buttons that Ride would try can be used.
    const Widget& screen = *machine.GetCurrentLayout()->GetRoot();
    return std::ranges::any_of(kThawingButtons,
                               [&](std::string_view id) { return LooksUsable(*screen.Require<ButtonBox>(id)); });
}

void RideRace(Driver& driver, RidingStyle style) {
    const StateMachine& machine = Hosted<StateMachine>();
    if (machine.GetCurrentState() == "Prerace") driver.Tap("skip_btn");
    // The state is read again because the tap on skip may have changed it.
    if (machine.GetCurrentState() != "ActionPhase" || !machine.GetCurrentLayout()) {
        throw CommandError(Format("there is no race to ride; the state is %s", machine.GetCurrentState()));
    }
    Rider(driver, style, machine.GetCurrentLayout()).Ride();
}

}  // namespace quartermile
