#pragma once

#include <algorithm>
#include <limits>

#include "host/engine/wall_clock.h"

namespace quartermile {

inline constexpr Timestamp kSecondsPerDay = 86400;

/// Whole days since 1970. A day ends at midnight, UTC.
inline int Today() { return static_cast<int>(Now() / kSecondsPerDay); }

/// 0 for a day that is over.
inline int SecondsToEndOf(int day) {
    const Timestamp left = (Timestamp{day} + 1) * kSecondsPerDay - Now();
    return static_cast<int>(std::clamp<Timestamp>(left, 0, std::numeric_limits<int>::max()));
}

}  // namespace quartermile
