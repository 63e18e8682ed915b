/*
 * Keeps position, target and rotation in step, working out the rotation from a target or the
 * target from a rotation.
 */
#include "host/engine/cameras/camera_pose.h"

namespace quartermile {

// Two equal points would leave a vector of length zero, which has no direction to normalize.
Vec3 LookAtPose::GetDirection() const { return target == position ? Vec3::Front() : Normalized(target - position); }

CameraPose::CameraPose(Vec3 position, Vec3 target) : position_(position), target_(target), targeted_(true) {
    RecalcRotation();
}

CameraPose::CameraPose(Vec3 position, Quat rotation)
    : position_(position), target_(position + rotation * Vec3::Front()), rotation_(rotation) {}

void CameraPose::Move(Vec3 offset) {
    position_ += offset;
    if (targeted_) {
        RecalcRotation();
    } else {
        target_ += offset;
    }
}

}  // namespace quartermile
