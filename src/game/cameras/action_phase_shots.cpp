/*
 * Turns frames of one authored clip into camera shots and picks among them by race phase. A shot
 * is sampled once, at its start and end frame; later, the lead between the racers sets how far to
 * blend from one to the other. The manager numbers the shots from 1 in table order and files the
 * numbers by phase.
 */
#include "game/cameras/action_phase_shots.h"

#include "game/cameras/camera_tuning.h"
#include "host/engine/lookup.h"

namespace quartermile {
namespace {

using enum ActionPhaseCameraStateManager::PhaseId;

struct Shot {
    int startFrame;
    int endFrame;
    Vec2 fovDegrees;
    ActionPhaseCameraStateManager::PhaseId phase;
};

// Equal start and end frames give a shot the same framing at both ends. Each phase has at least
// two shots, which `PickNextFrame` needs to avoid a repeat.
constexpr Shot kShots[]{
    {1, 2, {45, 35}, LOSE_PHASE_ID},  {4, 4, {45, 45}, LOSE_PHASE_ID}, {6, 6, {35, 35}, DRAW_PHASE_ID},
    {7, 7, {45, 45}, DRAW_PHASE_ID},  {8, 8, {35, 35}, DRAW_PHASE_ID}, {9, 10, {35, 35}, WIN_PHASE_ID},
    {11, 12, {35, 35}, WIN_PHASE_ID},
};

Vec3 Sample(const SampledClip& clip, std::string_view node, int frame) {
    return clip.SampleNodePos(node, Frames(static_cast<float>(frame)));
}

LookAtPose BuildTransform(const SampledClip& clip, int frame) {
    // The clip is authored half a turn away from the track.
    const auto offsetOf = [&](std::string_view node) {
        const Vec3 offset = Sample(clip, node, frame) - Sample(clip, "center_of_mass", frame);
        // Half a turn about the z axis: (2, -5, 1) becomes (-2, 5, 1).
        return Vec3{-offset.x, -offset.y, offset.z};
    };
    return {offsetOf("Trajctory_Camera"), offsetOf("Trajctory_Target")};
}

float GetEnemyRelativePos(const SampledClip& clip, int frame) {
    return Sample(clip, "center_of_mass", frame).y - Sample(clip, "center_of_mass_enemy", frame).y;
}

}  // namespace

ActionPhaseCameraState::ActionPhaseCameraState(const SampledClip& clip, int startFrame, int endFrame, Vec2 fovs)
    : transforms_{BuildTransform(clip, startFrame), BuildTransform(clip, endFrame)},
      fovs_(fovs),
      enemyPosMapper_{{GetEnemyRelativePos(clip, startFrame), GetEnemyRelativePos(clip, endFrame)}, {0, 1}} {}

LookAtPose ActionPhaseCameraState::GetTransform(float relativePos) const {
    // The lead seen in the start frame gives 0, and the one in the end frame gives 1.
    const float progress = enemyPosMapper_.Map(relativePos);
    const auto& [start, end] = transforms_;
    return {MathHelpers::Lerp(start.position, end.position, progress),
            MathHelpers::Lerp(start.target, end.target, progress)};
}

float ActionPhaseCameraState::GetFov(float relativePos) const {
    // For a shot of 45 and 35 degrees, a progress of 0.5 gives 40, held in radians.
    return MathHelpers::Lerp(fovs_.x, fovs_.y, enemyPosMapper_.Map(relativePos));
}

ActionPhaseCameraStateManager::ActionPhaseCameraStateManager() {
    const AnimationClipPtr clip = ClipLoader::GetInstance().Load("action_phase_camera_frames.anim");
    for (const Shot& shot : kShots) {
        states_.emplace_back(*clip, shot.startFrame, shot.endFrame, ToRadians(shot.fovDegrees));
        // The size after adding is the new shot's number, and the phase less one is the index of
        // its list.
        ItemAt(shotsByPhase_, shot.phase - 1, "a camera shot has no phase").push_back(static_cast<int>(states_.size()));
    }
}

int ActionPhaseCameraStateManager::PickNextFrame(PhaseId raceState, int activeState) const {
    const std::vector<int>& shots = ItemAt(shotsByPhase_, raceState - 1, "the race stands in no phase");
    const int count = static_cast<int>(shots.size());
    const int index = MathHelpers::RandomIntRange(0, count);
    // A repeat passes to its neighbour, wrapping at the end: with shots 3, 4 and 5 and 4 active,
    // index 1 gives 5.
    return shots[index] == activeState ? shots[(index + 1) % count] : shots[index];
}

}  // namespace quartermile
