#pragma once

#include <memory>

#include "host/engine/cameras/custom_camera.h"
#include "host/engine/curves.h"
#include "host/services/racer.h"

namespace quartermile {

/// Slows the game clock while the player passes the camera, and switches itself off behind the exit zone.
class SlowmotionEffect final : public CameraModifier {
public:
    SlowmotionEffect(std::weak_ptr<const Racer> player, Vec3 cameraPosition);

    void Update() override;

    /// Metres past the camera along the track; negative before it.
    Vec2 GetEnterZone() const { return entryMapper_.from; }
    Vec2 GetExitZone() const { return exitMapper_.from; }

private:
    std::weak_ptr<const Racer> player_;
    Vec3 cameraPosition_;
    float minTimeScale_ = 1;
    Easing enterEasing_ = Easing::Linear;
    Easing exitEasing_ = Easing::Linear;
    RangeMapper entryMapper_;
    RangeMapper exitMapper_;
};

}  // namespace quartermile
