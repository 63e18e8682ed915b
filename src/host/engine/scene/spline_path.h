#pragma once

#include <vector>

#include "host/engine/vectors.h"

namespace quartermile {

enum class SplineInterpolation { Linear, Hermite };

struct SplineKey3 {
    Vec3 value;
    /// Milliseconds.
    float time = 0;
    /// -1 to 1: the higher, the tighter the curve turns at this key.
    float tension = 0;
    /// -1 to 1: above 0 the curve passes the key along the segment before it, below 0 along the one after.
    float bias = 0;
};

/// A curve that passes through each of its keys at the key's time, and holds its ends.
class SplinePath3 {
public:
    void SetInterpolationType(SplineInterpolation type) { type_ = type; }
    /// Keys are added in the order of their times.
    void AddKey(const SplineKey3& key);

    const std::vector<SplineKey3>& GetKeys() const { return keys_; }
    /// The origin for a spline without keys.
    Vec3 GetValue(float milliseconds) const;

private:
    Vec3 GetTangent(std::size_t index) const;

    SplineInterpolation type_ = SplineInterpolation::Linear;
    std::vector<SplineKey3> keys_;
};

}  // namespace quartermile
