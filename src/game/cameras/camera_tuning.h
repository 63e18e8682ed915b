#pragma once

#include <algorithm>

#include "host/engine/curves.h"
#include "host/engine/math_helpers.h"
#include "host/services/global_params.h"

namespace quartermile {

/// The half turn that the zoom curves were tuned with: they end just short of where they began.
inline constexpr float kRoughPi = 3.14f;

inline Vec2 ToRadians(Vec2 degrees) { return {MathHelpers::ToRadians(degrees.x), MathHelpers::ToRadians(degrees.y)}; }

/// Holds `value` between `limits.x` and `limits.y`. Tuning may have them cross; the upper one wins then.
inline float Limit(float value, Vec2 limits) { return std::min(std::max(value, limits.x), limits.y); }

/// Radians.
inline float GetBaseFov() {
    return MathHelpers::ToRadians(GlobalParams::GetInstance().GetFloatParam("DynamicFovBase"));
}

/// How a camera that rides along wiggles more as the bike gets faster.
class WiggleTuning {
public:
    struct Wiggle {
        /// Seconds from one offset to the next.
        float interval = 0;
        /// Nothing across the track.
        Vec3 offsetRange;
    };

    WiggleTuning();

    /// Metres per second.
    Wiggle AtSpeed(float speed) const;

private:
    Vec2 bikeSpeedLimits_;
    Vec2 wiggleFrequencyLimits_;
    Vec2 wiggleRadiusLimits_;
};

}  // namespace quartermile
