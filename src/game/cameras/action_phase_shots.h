#pragma once

#include <array>
#include <vector>

#include "host/engine/animation/animation_clip.h"
#include "host/engine/cameras/camera_pose.h"
#include "host/engine/curves.h"
#include "host/engine/lookup.h"

namespace quartermile {

/// One shot of the action-phase camera: two frames of a clip, blended by the player's lead over the opponent.
class ActionPhaseCameraState {
public:
    /// The fields of view are in radians.
    ActionPhaseCameraState(const SampledClip& clip, int startFrame, int endFrame, Vec2 fovs);

    /// Camera and target as offsets from the player's bike.
    LookAtPose GetTransform(float relativePos) const;
    float GetFov(float relativePos) const;

private:
    std::array<LookAtPose, 2> transforms_;
    Vec2 fovs_;
    RangeMapper enemyPosMapper_;
};

/// The shots, numbered from 1, and which of them suit how the race stands.
class ActionPhaseCameraStateManager {
public:
    enum PhaseId { WIN_PHASE_ID = 1, DRAW_PHASE_ID, LOSE_PHASE_ID };

    ActionPhaseCameraStateManager();

    /// A random shot of the phase, never the active one.
    int PickNextFrame(PhaseId raceState, int activeState) const;
    const ActionPhaseCameraState& GetState(int shot) const {
        return ItemAt(states_, shot - 1, "there is no such shot");
    }

private:
    std::vector<ActionPhaseCameraState> states_;
    std::array<std::vector<int>, 3> shotsByPhase_;
};

}  // namespace quartermile
