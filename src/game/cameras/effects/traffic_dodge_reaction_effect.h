#pragma once

#include <memory>

#include "host/engine/cameras/custom_camera.h"

namespace quartermile {

class TrafficDodgeBehaviour;

/// Moves the camera aside as far as the player's bike has swerved round a car, still aimed at its target.
class TrafficDodgeReactionEffect final : public CameraModifier {
public:
    TrafficDodgeReactionEffect();

    /// Needs the player's bike animator. Until then the effect does nothing.
    void Init();
    CameraPose Apply(const CameraPose& pose) const override;

private:
    Vec3 leftOffset_;
    Vec3 rightOffset_;
    std::weak_ptr<const TrafficDodgeBehaviour> dodgeBehaviour_;
    /// How far beside its lane the bike is at the height of a dodge.
    float maxOffset_ = 0;
};

}  // namespace quartermile
