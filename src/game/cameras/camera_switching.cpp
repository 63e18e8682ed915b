/*
 * Moves the picture through a race. The end of the start camera brings in the shifting camera, or
 * the action-phase one when its switch is on, and the player's entry into the finish trigger cuts
 * to the finish camera. Between the two a duel watch may cut to the duel camera, but it runs only
 * on the shifting path. The container must be filled before the shifting or finish camera is asked
 * for, since both look-ups assert on an empty slot.
 */
#include "game/cameras/camera_switching.h"

#include "game/cameras/action_phase_camera.h"
#include "game/cameras/duel_camera.h"
#include "game/cameras/effects/traffic_dodge_reaction_effect.h"
#include "game/cameras/finish_camera.h"
#include "game/cameras/level_triggers.h"
#include "game/cameras/shifting_camera.h"
#include "game/logic.h"
#include "host/engine/assertion.h"
#include "host/engine/cameras/camera_director.h"
#include "host/engine/cameras/post_effects.h"
#include "host/engine/scene/trigger_volume.h"
#include "host/services/cheat_params.h"

namespace quartermile {
namespace {

using Slot = GameCamerasContainerSlot;

constexpr float kStartTransition = 1;

// Holds what must outlive a single call, the trigger's listener and the duel watch, so that
// StopCameraSwitching can end what other functions began.
struct CameraSwitching : SharedRecord<CameraSwitching> {
    ListenerGroup listeners;
    TaskGroup duelCameraTriggerTask;
};

bool IsFinishForced() { return Cheats::CheatParams::GetInstance().Helper.ForcedFinish; }

// Stretches the trigger along the track from `left` before the end trigger's position to the
// right-hand size beyond it. With sizes 30 and 10 and a position of 400, the length is 40 and the
// centre 390, so it covers 370 to 410. Width and height come from the entity's scale.
void ReinitFinishCameraTrigger(SceneEntity& finishCameraTrigger, Vec3 endRaceTriggerPos) {
    const auto& params = GlobalParams::GetInstance();
    const float left = params.GetFloatParam("FinishCameraBlockSizeLeft");
    const float length = left + params.GetFloatParam("FinishCameraBlockSizeRight");
    finishCameraTrigger.position.y = endRaceTriggerPos.y - left + length * 0.5f;
    finishCameraTrigger.size = {finishCameraTrigger.scale.x, length, finishCameraTrigger.scale.z};
}

void OnEnterFinishCameraTrigger(const TriggerVolumeEvent& event) {
    // The opponent's bike enters the same trigger, and must not bring on the finish camera.
    if (!event.triggered || event.who.id != Race().player->id || event.trigger.name != kFinishCameraTrigger) return;

    // Ending the watch before the cut keeps it from putting the duel camera over the finish camera
    // on a later frame.
    if (!IsFinishForced()) CameraSwitching::GetInstance().duelCameraTriggerTask.CompleteAll();

    auto& director = CameraDirector::GetInstance();
    const auto camera = director.gameCamerasContainer.GetCamera<FinishCamera>(Slot::Finish);
    Assert(camera != nullptr, "the container has no finish camera");
    // The camera is built with its slow-motion flag off; without this call its zoom factor would
    // stay at 1.
    camera->SetupSlowmotion(true);
    director.SetCamera(camera, 0);
    EnableMotionBlur(false);
}

}  // namespace

void ConfigureFinishTriggers() {
    const SceneEntityPtr endRaceTrigger = FindTrigger(kEndRaceTrigger);
    if (!endRaceTrigger) return;

    const SceneEntityPtr finishCameraTrigger = FindTrigger(kFinishCameraTrigger);
    Assert(finishCameraTrigger != nullptr, "a level with an EndRaceTrigger needs a FinishCameraTrigger");
    ReinitFinishCameraTrigger(*finishCameraTrigger, endRaceTrigger->position);
    CameraSwitching::GetInstance().listeners.Add<&OnEnterFinishCameraTrigger>(*finishCameraTrigger);
}

// Needs the race and its level loaded, because the finish camera looks up the finish line as it is
// built and the duel camera reads the player's bike model.
void FillCameraContainer() {
    GameCamerasContainer& container = CameraDirector::GetInstance().gameCamerasContainer;
    container.SetCamera(Slot::Shifting, std::make_shared<ShiftingCamera>());
    container.SetCamera(Slot::Finish, std::make_shared<FinishCamera>());
    container.SetCamera(Slot::Duel, std::make_shared<DuelCamera>(Race().player));
}

void StopCameraSwitching() {
    CameraSwitching& switching = CameraSwitching::GetInstance();
    switching.listeners.Clear();
    switching.duelCameraTriggerTask.CompleteAll();
}

void OnStartCameraFinished(const StartCameraFinishedEvent&) {
    const auto& params = GlobalParams::GetInstance();
    auto& director = CameraDirector::GetInstance();
    if (params.GetBoolParam("ActionPhaseCameraExperimentalEnable")) {
        // This camera stands in for the duel shot too, so the early return leaves the duel watch
        // unstarted.
        director.SetCamera(std::make_shared<ActionPhaseCamera>(), 0);
        return;
    }

    const CameraPtr camera = director.gameCamerasContainer.GetCamera(Slot::Shifting);
    Assert(camera != nullptr, "the container has no shifting camera");
    const auto reaction = camera->GetEffectById<TrafficDodgeReactionEffect>(ScriptCameraEffectId::TrafficDodgeReaction);
    if (reaction) reaction->Init();

    director.SetCamera(camera, kStartTransition);
    director.positionInterpolation = params.GetEnumParam("StartBlockCameraTransitionPosInterp");
    director.rotationInterpolation = params.GetEnumParam("StartBlockCameraTransitionRotInterp");

    if (!IsFinishForced()) CameraSwitching::GetInstance().duelCameraTriggerTask.Start<DuelCameraTriggerTask>();
}

void EnableMotionBlur(bool enabled) {
    if (PostEffect* blur = PostEffectStack::GetInstance().GetEffect(PostEffectKind::MotionBlur))
        blur->enabled = enabled;
}

}  // namespace quartermile
