/*
 * Answers whether a transition may fire now, from the blackboard of the state being left, the
 * race, the racer, the wheelie effect or the offset checker. Two checks change state as they
 * answer: the burnout rule adds up time and the offset rule captures the class, so an extra call
 * to either has an effect.
 */
#include "game/animation/transition_rules.h"

#include "game/animation/blackboard_keys.h"
#include "host/engine/frame_clock.h"
#include "host/services/race_event.h"

namespace quartermile {

bool CinematicSkippedRule::IsTriggered(const ClipState& from, const ClipState&) {
    return from.blackboard.GetBoolValue(AnimatorKeys::kCinematicSkipped);
}

bool BurnoutPhaseStartedRule::IsTriggered(const ClipState& from, const ClipState&) {
    if (!from.blackboard.GetBoolValue(AnimatorKeys::kIsBurnout)) return false;
    // Counts one frame a call while the flag is set; a cleared flag pauses the sum without
    // resetting it.
    elapsed_ += FrameTime();
    return elapsed_ >= timeout_;
}

bool RaceStartedRule::IsTriggered(const ClipState&, const ClipState&) { return Race().hasStarted; }

bool ThrottleOpenRule::IsTriggered(const ClipState&, const ClipState&) { return racer_->throttle > 0; }

bool DodgeRule::IsTriggered(const ClipState& from, const ClipState&) {
    const Blackboard& values = from.blackboard;
    return values.GetBoolValue(AnimatorKeys::kDodge) == state_ &&
           (!side_ || values.GetIntValue(AnimatorKeys::kDodgeSide) == static_cast<int>(*side_)) &&
           (!turnBack_ || values.GetBoolValue(AnimatorKeys::kDodgeTurnBack) == *turnBack_);
}

bool WheelieRule::IsTriggered(const ClipState&, const ClipState&) { return enter_ == effect_->IsActive(); }

bool WheelieEmergencyExitRule::IsTriggered(const ClipState&, const ClipState&) { return effect_->IsLocked(); }

bool BikeRelativeOffsetChangedRule::IsTriggered(const ClipState&, const ClipState&) {
    if (checker_->CheckValue() != target_) return false;
    // From here on the checker answers `Same`, which keeps this rule from firing again until the
    // class changes.
    checker_->Capture();
    return true;
}

bool ShiftRule::IsTriggered(const ClipState& from, const ClipState&) {
    return from.blackboard.GetBoolValue(AnimatorKeys::kShift);
}

}  // namespace quartermile
