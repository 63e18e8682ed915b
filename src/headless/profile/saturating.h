#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quartermile {

/// The sum, held between 0 and `most`.
constexpr int SaturatingAdd(int count, int change, int most = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + change, 0, most));
}

}  // namespace quartermile
