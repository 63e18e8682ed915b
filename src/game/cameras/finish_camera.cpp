/*
 * Watches the player from a fixed place beside the track, worked out once from the finish line.
 * Each Update sets the zoom from the player's position, starts the tremble when it is due and
 * passes the pose through the effects. The slow-motion effect measures from the same camera
 * position and the same focus point, so its zones can also time the zoom.
 */
#include "game/cameras/finish_camera.h"

#include <cmath>

#include "game/cameras/camera_tuning.h"
#include "game/cameras/level_triggers.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

/// The share of the distance to the player that is left at the height of the zoom.
constexpr float kMaxZoom = 0.5f;

}  // namespace

FinishCamera::FinishCamera() : player_(Race().player) {
    const auto& params = GlobalParams::GetInstance();
    const float distanceFromTrack = params.GetFloatParam("FinishCameraDistanceFromTrack");
    fov_ = GetBaseFov();

    if (const SceneEntityPtr endRaceTrigger = FindTrigger(kEndRaceTrigger)) {
        Vec3 finish = Race().player->position;
        // The near edge of the end trigger gives the place along the track, while the other two
        // coordinates come from where the player is at construction. A positive front offset then
        // puts the camera before the line.
        finish.y = endRaceTrigger->GetBoundingBox().minPoint.y;
        cameraPosition_ = finish - Vec3::Right() * distanceFromTrack -
                          Vec3::Front() * params.GetFloatParam("FinishCameraTrackFrontOffset") +
                          Vec3::Up() * params.GetFloatParam("FinishCameraHeight");
    }

    slowmotionEffect_ = AddEffect<SlowmotionEffect>(player_, cameraPosition_.value_or(Vec3{}));
    // The limits hold only at the distance the camera really stands from the track, so both use
    // the same value.
    AddEffect<YawLimitEffect>(distanceFromTrack, ToRadians(params.GetVec2Param("FinishCameraBlockYawLimits")));
    zoomEffect_ = AddEffect<ZoomEffect>();
    // Spreads half a sine wave from the start of the enter zone to the end of the exit zone, so
    // the zoom is closest midway between them.
    zoomFactorMapper_ = {{slowmotionEffect_->GetEnterZone().x, slowmotionEffect_->GetExitZone().y}, {0, kRoughPi}};

    trembleEffect_ = AddEffect<TrembleEffect>();
    trembleEffect_->offsetInterpFunc = params.GetEnumParam("FinishCameraTrembleOffsetInterp");
    trembleEffect_->amplitude = params.GetVec2Param("FinishCameraTrembleAxisAmplitude");
    trembleEffect_->frequency = params.GetVec2Param("FinishCameraTrembleAxisFrequency");
    // Keeps the picture still until the fade-out task raises the force to 1 and lets it die away.
    trembleEffect_->force = 0;
}

void FinishCamera::SetupSlowmotion(bool enableSlowmotion) {
    // The flag keeps what was asked for, because the slow-motion effect clears its own `enabled`
    // when it is done.
    enableSlowmotion_ = slowmotionEffect_->enabled = zoomEffect_->enabled = enableSlowmotion;
}

void FinishCamera::Update() {
    const auto player = player_.lock();
    if (!player || !cameraPosition_) return;

    const Vec3 focus = player->GetFocusPosition();
    const float past = focus.y - cameraPosition_->y;
    if (enableSlowmotion_) {
        // With a span of -10 to 8, the player at -1 is halfway: the sine is about 1 and the factor
        // 0.5. At either end the sine is near 0 and the factor near 1.
        zoomEffect_->zoomFactor = kMaxZoom + (1 - std::sin(zoomFactorMapper_.Map(past))) * (1 - kMaxZoom);
    }

    const bool inSlowmotion = enableSlowmotion_ && slowmotionEffect_->enabled;
    // With slow motion on, the tremble waits for the end of the exit zone; without it, passing the
    // camera is enough. The flag is not reset, so it happens once for each camera object.
    if (past > 0 && !inSlowmotion && !trembleFadeoutTriggered_) StartTrembleFadeout();

    SetTransform(ApplyEffectChain({*cameraPosition_, focus}));
}

void FinishCamera::StartTrembleFadeout() {
    const auto& params = GlobalParams::GetInstance();
    tasks_.Start<TrembleFadeoutTask>(trembleEffect_, params.GetFloatParam("FinishCameraTrembleFadeoutTime"),
                                     params.GetEnumParam("FinishCameraTrembleFadeoutInterp"));
    trembleFadeoutTriggered_ = true;
}

}  // namespace quartermile
