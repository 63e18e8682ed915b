/*
 * Small value types for positions, directions and colours, with the arithmetic on them. They are
 * passed by value and hold plain floats, so the operators can be constexpr and serve in constants
 * too. The length and the normalising are ordinary functions.
 */
#pragma once

namespace quartermile {

struct Vec2 {
    float x = 0;
    float y = 0;

    // The comparison is exact, with no tolerance, so a NaN member makes a vector unequal even to
    // itself.
    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }

/// In the race scene x runs across the track, y along it, and z up.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Front() { return {0, 1, 0}; }
    static constexpr Vec3 Up() { return {0, 0, 1}; }

    bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vec3 operator*(Vec3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float Length(Vec3 v);
/// The zero vector stays zero.
Vec3 Normalized(Vec3 v);

/// Each channel runs from 0 to 1.
struct ColorArgb {
    // The defaults give opaque white. Alpha comes first, so a positional initialiser reads {alpha,
    // red, green, blue}.
    float alpha = 1;
    float red = 1;
    float green = 1;
    float blue = 1;

    bool operator==(const ColorArgb&) const = default;
};

}  // namespace quartermile
