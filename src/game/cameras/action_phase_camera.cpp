/*
 * Frames the player's bike with one authored shot at a time and cuts when the lead changes phase
 * or the shot grows old. A cut fixes the shot's offsets and field of view from the lead of that
 * moment; after it, updates add the bike's position, then the zoom, then the shake. The shake
 * works on a pose rebuilt every update, so it does not pile up.
 */
#include "game/cameras/action_phase_camera.h"

#include "host/engine/frame_clock.h"
#include "host/services/race_event.h"

namespace quartermile {

ActionPhaseCamera::ActionPhaseCamera() : player_(Race().player), enemy_(Race().enemy) {
    const auto& params = GlobalParams::GetInstance();
    winDistance_ = params.GetFloatParam("ExperimentalCameraWinDistance");
    defeatDistance_ = params.GetFloatParam("ExperimentalCameraDefeatDistance");
    minFrameTime_ = params.GetFloatParam("ExperimentalCameraMinFrameTime");
    maxFrameTime_ = params.GetFloatParam("ExperimentalCameraMaxFrameTime");

    // Needs the distances read above. No shot has the number 0 that `activeState_` starts with, so
    // the first pick is free.
    PickNextState(Race().player->position.y - Race().enemy->position.y);
    listeners_.Add<&ShiftingZoomEffect::OnGearBoxShift>(*Race().player, &zoomEffect_);
}

void ActionPhaseCamera::Update() {
    const auto player = player_.lock();
    const auto enemy = enemy_.lock();
    // With a racer gone, the camera keeps its last pose.
    if (!player || !enemy) return;

    const float lead = player->position.y - enemy->position.y;
    currentStateTime_ += FrameTime();
    const bool shotIsStale = GetCurrentState(lead) != raceStateLast_ || currentStateTime_ > maxFrameTime_;
    // With limits of 2 and 6, a phase change at 1 waits until the shot is older than 2, and is
    // dropped if the lead returns before then.
    if (shotIsStale && currentStateTime_ > minFrameTime_) PickNextState(lead);

    const Vec3 bike = player->GetCenterOfMassPos();
    LookAtPose pose{bike + frameTransform_.position, bike + frameTransform_.target};
    if (zoomEffect_.enabled) {
        zoomEffect_.frontMovingVector = pose.GetDirection();
        pose = zoomEffect_.ApplyTargetCameraTransform(pose);
    }
    transform_ = CameraPose(pose);
    if (shakeEffect_.enabled) Shake(player->speed);
}

ActionPhaseCamera::PhaseId ActionPhaseCamera::GetCurrentState(float lead) const {
    if (lead > winDistance_) return PhaseId::WIN_PHASE_ID;
    // With 5 and 8 as the distances, a lead of 6 wins, -6 is still a draw and -9 loses.
    return lead < -defeatDistance_ ? PhaseId::LOSE_PHASE_ID : PhaseId::DRAW_PHASE_ID;
}

void ActionPhaseCamera::PickNextState(float lead) {
    raceStateLast_ = GetCurrentState(lead);
    SetState(stateMgr_.PickNextFrame(raceStateLast_, activeState_), lead);
    currentStateTime_ = 0;
}

void ActionPhaseCamera::SetState(int shot, float lead) {
    activeState_ = shot;
    const ActionPhaseCameraState& state = stateMgr_.GetState(shot);
    frameTransform_ = state.GetTransform(lead);
    fov_ = state.GetFov(lead);
}

void ActionPhaseCamera::Shake(float speed) {
    const auto [interval, offsetRange] = shakeTuning_.AtSpeed(speed);
    shakeEffect_.delayerMinInterval = shakeEffect_.delayerMaxInterval = interval * 1000;
    shakeEffect_.deltaOffsetRange = offsetRange;
    transform_ = shakeEffect_.ApplyCameraTransform(transform_);
}

}  // namespace quartermile
