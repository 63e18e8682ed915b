#pragma once

#include <array>

#include "host/engine/vectors.h"

namespace quartermile {

/// A rotation. Every operation here gives one of unit length, however often it is repeated.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Radians, counter-clockwise about an axis of unit length.
    static Quat FromAngleAxis(float angle, Vec3 axis);
    /// Turns `Vec3::Front()` into `direction` without rolling; no rotation for the zero vector.
    static Quat LookingAlong(Vec3 direction);

    bool operator==(const Quat&) const = default;
};

/// `b` first, then `a`.
Quat operator*(Quat a, Quat b);
Vec3 operator*(Quat rotation, Vec3 v);
/// Blends along the shorter arc.
Quat Slerp(Quat from, Quat to, float progress);

/// Where a node stands in its parent.
struct NodePose {
    Vec3 position;
    Quat rotation;

    bool operator==(const NodePose&) const = default;
};

NodePose Blend(const NodePose& from, const NodePose& to, float progress);

/// A rotation and a translation, column by column.
struct Mat4 {
    std::array<float, 16> cells{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 FromPose(const NodePose& pose);

    Mat4 Inverse() const;
    Vec3 GetTranslation() const { return {cells[12], cells[13], cells[14]}; }
    Quat GetRotation() const;

    bool operator==(const Mat4&) const = default;
};

/// `b` first, then `a`.
Mat4 operator*(const Mat4& a, const Mat4& b);
Vec3 operator*(const Mat4& transform, Vec3 point);

struct BoundingBox {
    Vec3 minPoint;
    Vec3 maxPoint;

    /// The faces belong to the box.
    constexpr bool Contains(Vec3 p) const {
        return minPoint.x <= p.x && p.x <= maxPoint.x && minPoint.y <= p.y && p.y <= maxPoint.y && minPoint.z <= p.z &&
               p.z <= maxPoint.z;
    }
};

}  // namespace quartermile
