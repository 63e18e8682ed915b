/*
 * Frames the nose of a bike from the side, and decides when that shot is due. The camera only
 * follows its bike; the task compares the two racers each time it runs, makes the cut and then
 * ends, so one task cuts at most once.
 */
#include "game/cameras/duel_camera.h"

#include <cmath>

#include "game/cameras/camera_tuning.h"
#include "game/cameras/level_triggers.h"
#include "host/engine/cameras/camera_director.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

// Both offsets raise the point by the same 0.5, so the view is level and runs straight across the
// track.
constexpr Vec3 kCameraOffset{2, 0, 0.5f};
constexpr Vec3 kTargetOffset{0, 0, 0.5f};

// All three conditions must hold at once. The distance runs to the near edge of the finish-camera
// trigger, not to the finish line: with the edge at 370 and the player at 340 it is 30. Past the
// edge it turns negative and still passes the first test.
bool IsDuel(const Racer& player, const Racer& enemy, const SceneEntity& finishCameraTrigger) {
    const auto& params = GlobalParams::GetInstance();
    const float finishDistance = finishCameraTrigger.GetBoundingBox().minPoint.y - player.position.y;
    return finishDistance < params.GetFloatParam("DuelTriggerDistance") &&
           std::abs(player.position.y - enemy.position.y) <= params.GetFloatParam("DuelCameraBikesDelta") &&
           std::abs(player.speed - enemy.speed) < params.GetFloatParam("DuelTriggerBikeSpeedDelta");
}

}  // namespace

DuelCamera::DuelCamera(const std::shared_ptr<const Racer>& target)
    : target_(target),
      initialMaxPoint_(target->bikeModel.initialBoundingBox.maxPoint),
      frontWheelIdx_(target->bikeModel.RequireNodeIdx("bone_wheel_F_rotation")) {
    fov_ = GetBaseFov();
}

void DuelCamera::Update() {
    const auto target = target_.lock();
    if (!target) return;

    const Vec3 wheel = target->bikeModel.GetAbsolutePosition(target->bikeModel.GetNode(frontWheelIdx_));
    // The nose comes from the bounding box measured at the start, so the bike's animation cannot
    // shift the framing along the track; only the side position and height follow the wheel.
    const Vec3 focus{wheel.x, target->position.y + initialMaxPoint_.y, wheel.z};
    SetTransform({focus + kCameraOffset, focus + kTargetOffset});
}

void DuelCameraTriggerTask::OnExecute() {
    auto& director = CameraDirector::GetInstance();
    const GameCamerasContainer& cameras = director.gameCamerasContainer;
    const SceneEntityPtr trigger = FindTrigger(kFinishCameraTrigger);

    // A forced finish leaves this task running, and it must not take the picture from the finish camera.
    if (!trigger || director.GetCamera() == cameras.GetCamera(GameCamerasContainerSlot::Finish)) {
        Complete();
    } else if (IsDuel(*Race().player, *Race().enemy, *trigger)) {
        director.SetCamera(cameras.GetCamera(GameCamerasContainerSlot::Duel), 0);
        Complete();
    }
}

}  // namespace quartermile
