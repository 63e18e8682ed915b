/*
 * Turns the direction from player to opponent into a signed, limited yaw that the owning camera
 * reads. If either racer is gone, the last yaw stays.
 */
#include "game/cameras/effects/enemy_follow_effect.h"

#include <cmath>

#include "game/cameras/camera_tuning.h"
#include "game/cameras/effects/script_camera_effect_id.h"

namespace quartermile {

EnemyFollowEffect::EnemyFollowEffect(std::weak_ptr<const Racer> player, std::weak_ptr<const Racer> enemy)
    : CameraModifier(ScriptCameraEffectId::EnemyFollow), player_(std::move(player)), enemy_(std::move(enemy)) {}

void EnemyFollowEffect::Update() {
    const auto player = player_.lock();
    const auto enemy = enemy_.lock();
    if (!player || !enemy) return;

    const Vec3 toEnemy = enemy->GetFocusPosition() - player->GetFocusPosition();
    // Rounding can push the dot product just past 1, where acos gives NaN, hence the limit. The
    // result has no side, so the sign comes from `y`: an opponent 3 to the right and 3 ahead gives
    // about +0.785.
    const float angle = std::acos(Limit(Dot(Vec3::Right(), Normalized(toEnemy)), {-1, 1}));
    yaw_ = Limit(angle * MathHelpers::Sign(toEnemy.y), yawLimits);
}

}  // namespace quartermile
