/*
 * Declares the conditions that transitions of the animation graph wait on. A rule gives its base a
 * blend time and, when asked, reads its source: the blackboard, the race, a racer, the wheelie
 * effect or the offset checker. Racers, effects and checkers come as shared pointers, so a rule
 * keeps its source alive. A rule whose members stay fixed can serve several transitions, but the
 * burnout rule would add up the time of all of them.
 */
#pragma once

#include <memory>
#include <optional>

#include "game/animation/relative_offset_checker.h"
#include "game/animation/wheelie_effect.h"
#include "host/engine/animation/animator_layer.h"

namespace quartermile {

// Takes its blend time from whoever makes it, through the inherited constructors.
class CinematicSkippedRule final : public TransitionCondition {
public:
    using TransitionCondition::TransitionCondition;

    bool IsTriggered(const ClipState& from, const ClipState& to) override;
};

/// Holds once it has seen the countdown activated for `timeout` seconds.
class BurnoutPhaseStartedRule final : public TransitionCondition {
public:
    BurnoutPhaseStartedRule(float duration, float timeout) : TransitionCondition(duration, false), timeout_(timeout) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;

private:
    float timeout_;
    // Never set back, so once the timeout is reached the rule needs only the flag.
    float elapsed_ = 0;
};

// Holds while the race counts as started; the moment of the start is not kept.
class RaceStartedRule final : public TransitionCondition {
public:
    explicit RaceStartedRule(float duration) : TransitionCondition(duration, false) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;
};

// Holds at any throttle above zero, however slight.
class ThrottleOpenRule final : public TransitionCondition {
public:
    explicit ThrottleOpenRule(std::shared_ptr<const Racer> racer)
        : TransitionCondition(0, true), racer_(std::move(racer)) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;

private:
    std::shared_ptr<const Racer> racer_;
};

/// Holds while the dodge is as described; what is not given may be anything.
class DodgeRule final : public TransitionCondition {
public:
    DodgeRule(float duration, bool state, std::optional<DodgeSide> side = {}, std::optional<bool> turnBack = {})
        : TransitionCondition(duration, false), state_(state), side_(side), turnBack_(turnBack) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;

private:
    bool state_;
    // An empty side matches left and right alike, while a given one must equal the number on the
    // blackboard.
    std::optional<DodgeSide> side_;
    std::optional<bool> turnBack_;
};

/// Holds while a wheelie rises, or without `enter` while none does.
class WheelieRule final : public TransitionCondition {
public:
    WheelieRule(bool enter, std::shared_ptr<const WheelieEffect> effect)
        : TransitionCondition(0, false), enter_(enter), effect_(std::move(effect)) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;

private:
    bool enter_;
    std::shared_ptr<const WheelieEffect> effect_;
};

// Holds as long as the effect is locked, whether or not a wheelie was up when the lock came.
class WheelieEmergencyExitRule final : public TransitionCondition {
public:
    explicit WheelieEmergencyExitRule(std::shared_ptr<const WheelieEffect> effect)
        : TransitionCondition(0.2f, false), effect_(std::move(effect)) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;

private:
    std::shared_ptr<const WheelieEffect> effect_;
};

/// Holds once each time the gap changes to the target class.
class BikeRelativeOffsetChangedRule final : public TransitionCondition {
public:
    BikeRelativeOffsetChangedRule(std::shared_ptr<RelativeOffsetChecker> checker, PlayerRelativeOffset target)
        : TransitionCondition(0.2f, false), checker_(std::move(checker)), target_(target) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;

private:
    // Shared and changeable: once one rule captures a class, the others on the same checker see
    // `Same`.
    std::shared_ptr<RelativeOffsetChecker> checker_;
    PlayerRelativeOffset target_;
};

/// Always blends over 0.2 s, whatever duration it is given.
class ShiftRule final : public TransitionCondition {
public:
    explicit ShiftRule(float /*duration*/) : TransitionCondition(0.2f, false) {}

    bool IsTriggered(const ClipState& from, const ClipState& to) override;
};

}  // namespace quartermile
