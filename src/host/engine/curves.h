#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "host/engine/vectors.h"

namespace quartermile {

enum class Easing {
    Linear,
    Smooth,
    QuadraticEaseIn,
    QuadraticEaseOut,
    QuadraticEaseInOut,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
};

/// Eases a progress of 0..1; a value outside is clamped first.
float GetInterpolated(Easing easing, float progress);
std::optional<Easing> EasingFromName(std::string_view name);

/// Seconds that `count` frames of an animation take; animations are authored at 30 frames a second.
constexpr float Frames(float count) { return count / 30.0f; }

/// A value over time: linear between its keys, and holding its ends.
class KeyframeCurve {
public:
    struct Key {
        float time;
        float value;
    };

    KeyframeCurve() = default;
    KeyframeCurve(std::initializer_list<Key> keys);

    void AddKey(float time, float value);
    /// 0 for a curve without keys.
    float GetValue(float time) const;
    float GetEndTime() const;
    bool IsEmpty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

/// Maps the range (from.x, from.y) onto (to.x, to.y). Either may fall; input beyond the range is clamped, and an
/// empty range is a step from `to.x` to `to.y`.
struct RangeMapper {
    Vec2 from;
    Vec2 to;

    float Map(float value, Easing easing = Easing::Linear) const;
};

}  // namespace quartermile
