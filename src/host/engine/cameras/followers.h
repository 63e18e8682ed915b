#pragma once

#include "host/engine/curves.h"
#include "host/engine/math_helpers.h"

namespace quartermile {

/// A value that eases to its target in `delay` seconds.
template <class T>
class Follower {
public:
    Follower(T start, T target, Easing easing, float seconds = 0)
        : delay(seconds), easing_(easing), start_(start), target_(target), current_(start) {}

    void Update(float seconds) {
        if (!isUpdating_) return;
        elapsed_ += seconds;
        isUpdating_ = elapsed_ < delay;
        current_ =
            isUpdating_ ? MathHelpers::Lerp(start_, target_, GetInterpolated(easing_, elapsed_ / delay)) : target_;
    }

    /// Starts over.
    void ResetValues(T start, T target) {
        start_ = current_ = start;
        target_ = target;
        elapsed_ = 0;
        isUpdating_ = true;
    }

    /// Starts over from the current value, unless this is the target already.
    void SetTargetValue(T target) {
        if (target != target_) ResetValues(current_, target);
    }

    T GetCurrentValue() const { return current_; }
    /// False from the update that reaches the target.
    bool IsUpdating() const { return isUpdating_; }

    float delay;

private:
    Easing easing_;
    T start_;
    T target_;
    T current_;
    float elapsed_ = 0;
    bool isUpdating_ = true;
};

using ValueFollower = Follower<float>;
using Vec3Follower = Follower<Vec3>;

/// A target for a follower that wanders: each axis is drawn between minus and plus that of `range`.
inline Vec3 RandomOffsetWithin(Vec3 range) {
    const auto draw = [](float limit) { return limit > 0 ? MathHelpers::RandomFloatRange(-limit, limit) : 0; };
    return {draw(range.x), draw(range.y), draw(range.z)};
}

}  // namespace quartermile
