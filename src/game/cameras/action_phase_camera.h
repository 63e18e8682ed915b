#pragma once

#include <memory>

#include "game/cameras/action_phase_shots.h"
#include "game/cameras/camera_tuning.h"
#include "host/engine/cameras/shake_modifier.h"
#include "host/services/shifting_zoom_effect.h"

namespace quartermile {

/// The experimental race camera. It cuts between authored shots around the player's bike, chosen by who leads.
class ActionPhaseCamera final : public CustomCamera, private EventReceiver {
public:
    /// Needs a loaded race level.
    ActionPhaseCamera();

    void Update() override;
    void Dispose() override { listeners_.Clear(); }
    Vec3 GetPosition() const override { return transform_.GetPosition(); }
    Quat GetRotation() const override { return transform_.GetRotation(); }

    /// The number of the shot.
    int GetActiveState() const { return activeState_; }

private:
    using PhaseId = ActionPhaseCameraStateManager::PhaseId;

    // `lead` is how far the player is ahead of the opponent.
    PhaseId GetCurrentState(float lead) const;
    void PickNextState(float lead);
    void SetState(int shot, float lead);

    void Shake(float speed);

    std::weak_ptr<const Racer> player_;
    std::weak_ptr<const Racer> enemy_;
    float winDistance_ = 0;
    float defeatDistance_ = 0;
    float minFrameTime_ = 0;
    float maxFrameTime_ = 0;
    WiggleTuning shakeTuning_;
    ActionPhaseCameraStateManager stateMgr_;

    // As they were at the last cut.
    int activeState_ = 0;
    PhaseId raceStateLast_ = PhaseId::DRAW_PHASE_ID;
    LookAtPose frameTransform_;

    float currentStateTime_ = 0;
    CameraPose transform_;
    ShakeModifier shakeEffect_;
    ShiftingZoomEffect zoomEffect_;
};

}  // namespace quartermile
