/*
 * Holds the vector functions that need a square root, which the header's constexpr operators
 * avoid.
 */
#include "host/engine/vectors.h"

#include <cmath>

namespace quartermile {

float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? Vec3{v.x / length, v.y / length, v.z / length} : Vec3{};
}

}  // namespace quartermile
