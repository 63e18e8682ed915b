#pragma once

#include "host/engine/cameras/camera_pose.h"
#include "host/engine/cameras/followers.h"

namespace quartermile {

/// A ready-made shake for a camera without a chain: the pose sways from one random offset to the next.
class ShakeModifier {
public:
    /// Call it once a frame, as it also moves the shake on. The rotation is kept.
    CameraPose ApplyCameraTransform(const CameraPose& pose);

    bool enabled = true;
    /// How long one sway takes, in milliseconds.
    float delayerMinInterval = 100;
    float delayerMaxInterval = 200;
    Vec3 deltaOffsetRange;

private:
    Vec3Follower offset_{{}, {}, Easing::Smooth};
};

}  // namespace quartermile
