#pragma once

#include <memory>

#include "game/cameras/camera_tuning.h"
#include "game/cameras/effects/brownian_motion_effect.h"
#include "game/cameras/effects/enemy_follow_effect.h"
#include "game/cameras/effects/nitro_breakaway_effect.h"
#include "host/engine/events.h"

namespace quartermile {

/// The main camera of a race. It rides on a rail beside the player's bike, climbs as the gap between the bikes grows,
/// and slides along the track with the opponent.
class ShiftingCamera final : public CustomCamera, private EventReceiver {
public:
    /// Needs a loaded race level.
    ShiftingCamera();

    void Update() override;

    NitroBreakawayEffect& GetNitroBreakawayEffect() const { return *nitroBreakawayEffect_; }

private:
    void BuildEffectChain();
    void UpdateFov();
    void UpdateWiggle(float speed);
    Vec3 GetTargetPosition(const Racer& target) const;
    CameraPose ConstructTransform(const Racer& target, const Racer& enemy) const;
    void FollowEnemy();

    std::weak_ptr<const Racer> target_;
    std::weak_ptr<const Racer> enemy_;

    float railDistance_ = 0;
    RangeMapper bikesDistanceMapper_;
    Easing pitchInterpolation_ = Easing::Linear;
    Vec2 yawLimits_;
    Vec2 horizontalTargetOffsetLimits_;
    float topSpeedVerticalOffset_ = 0;
    float baseFov_ = GetBaseFov();
    float nitroFovCoefficient_ = 1;
    WiggleTuning wiggleTuning_;

    /// From the bike's focus point to the point looked at.
    Vec3 targetOffset_;
    /// The yaw that places the camera on its rail.
    ValueFollower yawDelayer_;

    std::shared_ptr<EnemyFollowEffect> enemyFollowEffect_;
    std::shared_ptr<NitroBreakawayEffect> nitroBreakawayEffect_;
    std::shared_ptr<BrownianMotionEffect> brownianMotionEffect_;
};

}  // namespace quartermile
