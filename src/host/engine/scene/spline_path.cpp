/*
 * Evaluates a curve over timed keys, straight or smoothed by tangents. `GetValue` finds the two
 * keys around a time and blends them.
 */
#include "host/engine/scene/spline_path.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/math_helpers.h"

namespace quartermile {

void SplinePath3::AddKey(const SplineKey3& key) {
    Assert(keys_.empty() || !(key.time < keys_.back().time), "a spline's keys must be added in order");
    keys_.push_back(key);
}

Vec3 SplinePath3::GetValue(float milliseconds) const {
    if (keys_.empty()) return {};
    // The first key later than the time: keys may share a time, and this way `to.time` exceeds
    // `from.time`, so the division below is never by zero.
    const std::size_t next = std::ranges::upper_bound(keys_, milliseconds, {}, &SplineKey3::time) - keys_.begin();
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;

    const SplineKey3& from = keys_[next - 1];
    const SplineKey3& to = keys_[next];
    const float t = (milliseconds - from.time) / (to.time - from.time);
    if (type_ == SplineInterpolation::Linear) return MathHelpers::Lerp(from.value, to.value, t);

    const float rest = 1 - t;
    // The tangent terms vanish at both ends, so the keys are met exactly. Halfway, the result is
    // the midpoint plus an eighth of the tangents' difference.
    return MathHelpers::Lerp(from.value, to.value, t * t * (3 - 2 * t)) + GetTangent(next - 1) * (t * rest * rest) -
           GetTangent(next) * (t * t * rest);
}

// An end key has one segment only, which then stands for both.
Vec3 SplinePath3::GetTangent(std::size_t index) const {
    const auto segment = [this](std::size_t first) { return keys_[first + 1].value - keys_[first].value; };
    const Vec3 before = segment(index > 0 ? index - 1 : 0);
    // Needs two keys, which `GetValue` ensures.
    const Vec3 after = segment(std::min(index, keys_.size() - 2));
    const SplineKey3& key = keys_[index];
    // Without tension or bias this is the mean of both segments: 2 and 4 give 3. Tension 1 gives
    // no tangent.
    return (before * (1 + key.bias) + after * (1 - key.bias)) * ((1 - key.tension) / 2);
}

}  // namespace quartermile
