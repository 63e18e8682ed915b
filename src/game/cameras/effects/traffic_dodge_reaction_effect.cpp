/*
 * Shifts the camera by a tuned offset for the side of the dodge, scaled by how far the bike has
 * swerved. Init measures the full swerve once from the idle dodge clips; Apply then compares the
 * bike's present track offset with it on each call.
 */
#include "game/cameras/effects/traffic_dodge_reaction_effect.h"

#include <algorithm>
#include <cmath>

#include "game/animation/animator_registry.h"
#include "game/cameras/effects/script_camera_effect_id.h"
#include "host/engine/assertion.h"
#include "host/engine/math_helpers.h"
#include "host/services/global_params.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

// Reads the sideways place of the centre of mass at the start of the clip. An entry without an
// animation counts as no offset.
float GetSidewaysOffset(const ClipEntry& clip) {
    return clip.animation ? std::abs(clip.animation->SampleNodePos("center_of_mass", 0).x) : 0;
}

}  // namespace

TrafficDodgeReactionEffect::TrafficDodgeReactionEffect()
    : CameraModifier(ScriptCameraEffectId::TrafficDodgeReaction),
      leftOffset_(GlobalParams::GetInstance().GetVec3Param("TrafficDodgeLeftOffset")),
      rightOffset_(GlobalParams::GetInstance().GetVec3Param("TrafficDodgeRightOffset")) {}

void TrafficDodgeReactionEffect::Init() {
    const auto animator = GetBikeAnimator(*Race().player);
    Assert(animator != nullptr, "the player's bike has no animator");
    dodgeBehaviour_ = animator->GetDodgeBehaviour();
    // One maximum serves both sides, so the side with the smaller swerve never gets its whole
    // camera offset. With 1.5 on the left and 1.2 on the right, a full right dodge reaches a ratio
    // of 0.8.
    maxOffset_ = std::max(GetSidewaysOffset(animator->RequireClip("dodge_idle_left")),
                          GetSidewaysOffset(animator->RequireClip("dodge_idle_right")));
}

CameraPose TrafficDodgeReactionEffect::Apply(const CameraPose& pose) const {
    const auto dodge = dodgeBehaviour_.lock();
    // The behaviour is held weakly, so once it is gone the pose passes through unchanged, as it
    // does outside a dodge.
    if (!dodge || dodge->GetDodgeSide() == DodgeSide::None) return pose;

    const float swerved = MathHelpers::Ratio(std::abs(dodge->GetTrackOffset()), maxOffset_);
    const Vec3 offset = dodge->GetDodgeSide() == DodgeSide::Left ? leftOffset_ : rightOffset_;
    CameraPose result = pose;
    // The easing moves the camera early in the swerve: halfway out, it already has three quarters
    // of its offset.
    result.Move(offset * GetInterpolated(Easing::QuadraticEaseOut, swerved));
    return result;
}

}  // namespace quartermile
