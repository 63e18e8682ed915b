#pragma once

#include "host/engine/scene/transforms.h"

namespace quartermile {

/// A place, and the point looked at from there.
struct LookAtPose {
    /// Of unit length; along the track when the two points are one.
    Vec3 GetDirection() const;

    Vec3 position;
    Vec3 target;
};

/// Where a camera stands and how it is turned; unturned, it looks along `Vec3::Front()`.
/// When it moves, a targeted pose turns to keep its target in view, and any other takes its target along.
class CameraPose {
public:
    CameraPose() = default;
    /// Targeted.
    CameraPose(Vec3 position, Vec3 target);
    explicit CameraPose(const LookAtPose& pose) : CameraPose(pose.position, pose.target) {}
    /// Not targeted; its target lies one metre ahead.
    CameraPose(Vec3 position, Quat rotation);

    Vec3 GetPosition() const { return position_; }
    Quat GetRotation() const { return rotation_; }
    Vec3 GetTarget() const { return target_; }
    Vec3 GetDirection() const { return rotation_ * Vec3::Front(); }
    float GetDistanceToTarget() const { return Length(target_ - position_); }

    void Move(Vec3 offset);
    void SetTargeted(bool targeted) { targeted_ = targeted; }
    /// Turns to the target, without rolling.
    void RecalcRotation() { rotation_ = Quat::LookingAlong(target_ - position_); }

private:
    Vec3 position_;
    Vec3 target_ = Vec3::Front();
    Quat rotation_;
    bool targeted_ = false;
};

}  // namespace quartermile
