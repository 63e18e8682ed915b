#pragma once

#include <memory>

#include "host/engine/cameras/custom_camera.h"
#include "host/services/racer.h"

namespace quartermile {

/// Measures where the opponent is as seen from the player, for its camera to use. It leaves the pose alone.
class EnemyFollowEffect final : public CameraModifier {
public:
    EnemyFollowEffect(std::weak_ptr<const Racer> player, std::weak_ptr<const Racer> enemy);

    void Update() override;

    /// Radians from straight to the right, where the opponent's lane is; positive while the opponent leads.
    float GetYaw() const { return yaw_; }

    Vec2 yawLimits;

private:
    std::weak_ptr<const Racer> player_;
    std::weak_ptr<const Racer> enemy_;
    float yaw_ = 0;
};

}  // namespace quartermile
