/*
 * Carries out rotations, poses and matrices with glm while keeping its types out of the callers'
 * sight. Values are converted on the way in and out, and `FromGlm` makes every quaternion unit
 * length again, so rounding does not build up over long products.
 */
#include "host/engine/scene/transforms.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "host/engine/math_helpers.h"

namespace quartermile {
namespace {

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
// The glm constructor takes `w` first, whereas `Quat` lists it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
// The cells are in glm's order, column by column.
glm::mat4 ToGlm(const Mat4& m) { return glm::make_mat4(m.cells.data()); }

Vec3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }

Quat FromGlm(glm::quat q) {
    const glm::quat unit = glm::normalize(q);
    return {unit.x, unit.y, unit.z, unit.w};
}

Mat4 FromGlm(const glm::mat4& m) {
    Mat4 result;
    std::copy_n(glm::value_ptr(m), result.cells.size(), result.cells.begin());
    return result;
}

}  // namespace

Quat Quat::FromAngleAxis(float angle, Vec3 axis) { return FromGlm(glm::angleAxis(angle, ToGlm(axis))); }

// Zero yaw and pitch face +Y, with +Z up, and no roll is added. (1, 0, 0) gives a yaw of -90
// degrees. The length of `direction` does not matter, and straight up or down keeps yaw at 0.
Quat Quat::LookingAlong(Vec3 direction) {
    const float level = std::hypot(direction.x, direction.y);
    const float yaw = level > 0 ? std::atan2(-direction.x, direction.y) : 0;
    // The right factor acts first: pitch, then yaw.
    return FromAngleAxis(yaw, Vec3::Up()) * FromAngleAxis(std::atan2(direction.z, level), Vec3::Right());
}

Quat operator*(Quat a, Quat b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vec3 operator*(Quat rotation, Vec3 v) { return FromGlm(ToGlm(rotation) * ToGlm(v)); }

Quat Slerp(Quat from, Quat to, float progress) {
    return from == to ? from : FromGlm(glm::slerp(ToGlm(from), ToGlm(to), progress));
}

NodePose Blend(const NodePose& from, const NodePose& to, float progress) {
    return {MathHelpers::Lerp(from.position, to.position, progress), Slerp(from.rotation, to.rotation, progress)};
}

Mat4 Mat4::FromPose(const NodePose& pose) {
    glm::mat4 matrix = glm::mat4_cast(ToGlm(pose.rotation));
    // The fourth column holds the translation.
    matrix[3] = glm::vec4(ToGlm(pose.position), 1);
    return FromGlm(matrix);
}

// Holds for affine matrices only, such as those from `FromPose` and their products.
Mat4 Mat4::Inverse() const { return FromGlm(glm::affineInverse(ToGlm(*this))); }

// Expects a rotation without scale.
Quat Mat4::GetRotation() const { return FromGlm(glm::quat_cast(ToGlm(*this))); }

Mat4 operator*(const Mat4& a, const Mat4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vec3 operator*(const Mat4& transform, Vec3 point) {
    // The 1 makes the translation count, as it should for a point.
    return FromGlm(glm::vec3(ToGlm(transform) * glm::vec4(ToGlm(point), 1)));
}

}  // namespace quartermile
