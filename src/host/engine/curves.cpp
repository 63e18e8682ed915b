/*
 * Turns a progress, a time or a value in a range into an eased or interpolated number. One table
 * ties each easing to its name and its shape, and both lookups scan it, so an easing works fully
 * only with a row there. Curves keep their keys sorted as they are added, which lets a read find
 * its two neighbours by binary search.
 */
#include "host/engine/curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "host/engine/math_helpers.h"

namespace quartermile {
namespace {

using Shape = float (*)(float progress);

float Linear(float t) { return t; }
float Smooth(float t) { return t * t * (3 - 2 * t); }
float Quadratic(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::sin((1 - t) * std::numbers::pi_v<float> / 2); }

template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct EasingRow {
    Easing easing;
    std::string_view name;
    Shape shape;
};

constexpr std::array<EasingRow, 11> kEasings{{
    {Easing::Linear, "Linear", Linear},
    {Easing::Smooth, "Smooth", Smooth},
    {Easing::QuadraticEaseIn, "QuadraticEaseIn", Quadratic},
    {Easing::QuadraticEaseOut, "QuadraticEaseOut", Out<Quadratic>},
    {Easing::QuadraticEaseInOut, "QuadraticEaseInOut", InOut<Quadratic>},
    {Easing::CubicEaseIn, "CubicEaseIn", Cubic},
    {Easing::CubicEaseOut, "CubicEaseOut", Out<Cubic>},
    {Easing::CubicEaseInOut, "CubicEaseInOut", InOut<Cubic>},
    {Easing::SineEaseIn, "SineEaseIn", Sine},
    {Easing::SineEaseOut, "SineEaseOut", Out<Sine>},
    {Easing::SineEaseInOut, "SineEaseInOut", InOut<Sine>},
}};

}  // namespace

float GetInterpolated(Easing easing, float progress) {
    const auto row = std::ranges::find(kEasings, easing, &EasingRow::easing);
    // A value without a row falls back to Linear.
    return (row == kEasings.end() ? Linear : row->shape)(MathHelpers::Clamp01(progress));
}

std::optional<Easing> EasingFromName(std::string_view name) {
    const auto row = std::ranges::find(kEasings, name, &EasingRow::name);
    return row == kEasings.end() ? std::nullopt : std::optional(row->easing);
}

KeyframeCurve::KeyframeCurve(std::initializer_list<Key> keys) {
    keys_.reserve(keys.size());
    for (const Key& key : keys) AddKey(key.time, key.value);
}

void KeyframeCurve::AddKey(float time, float value) {
    // A key goes after those of equal time, so two keys at one time make a jump, and from that
    // time on the later added one counts.
    keys_.insert(std::ranges::upper_bound(keys_, time, {}, &Key::time), {time, value});
}

float KeyframeCurve::GetValue(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Key& previous = *(next - 1);
    // The divisor is above zero even with duplicate times, since `next` is strictly later than
    // `time` and `previous` is not.
    return std::lerp(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

float KeyframeCurve::GetEndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

float RangeMapper::Map(float value, Easing easing) const {
    // Avoids a division by zero; a value exactly on the step already gives `to.y`.
    if (from.x == from.y) return value < from.x ? to.x : to.y;
    // A falling range needs no special case: from (10, 0), a value of 4 gives -6 / -10 = 0.6.
    return std::lerp(to.x, to.y, GetInterpolated(easing, (value - from.x) / (from.y - from.x)));
}

}  // namespace quartermile
