/*
 * Turns the current camera's pose into the view each frame, blending from the view as it stood at
 * the last `SetCamera` while a transition lasts. The director and its container share cameras, and
 * one is disposed of when neither holds it any longer.
 */
#include "host/engine/cameras/camera_director.h"

#include <algorithm>
#include <utility>

#include "host/engine/frame_clock.h"
#include "host/engine/math_helpers.h"

namespace quartermile {
namespace {

void DisposeIfUnused(const CameraPtr& camera) {
    const auto& director = CameraDirector::GetInstance();
    // Callers put the new camera in place first, so setting the same one again disposes of
    // nothing.
    if (camera && camera != director.GetCamera() && !director.gameCamerasContainer.Holds(camera)) camera->Dispose();
}

}  // namespace

void GameCamerasContainer::SetCamera(GameCamerasContainerSlot slot, CameraPtr camera) {
    DisposeIfUnused(std::exchange(cameras_.at(static_cast<std::size_t>(slot)), std::move(camera)));
}

bool GameCamerasContainer::Holds(const CameraPtr& camera) const {
    return std::ranges::find(cameras_, camera) != cameras_.end();
}

void CameraDirector::SetCamera(CameraPtr camera, float transition) {
    // Without a view there is nothing to blend from, so the next camera starts with a cut.
    if (!camera) view_.reset();
    transition_.reset();
    if (view_ && transition > 0) transition_ = Transition{.from = *view_, .duration = transition};
    DisposeIfUnused(std::exchange(camera_, std::move(camera)));
}

void CameraDirector::Update() {
    // A copy, since a camera may hand over to another while it runs.
    const CameraPtr camera = camera_;
    if (!camera) return;
    camera->UpdateEffects();
    camera->Update();
    // The replaced camera's pose must not become the view, nor the end point of the new
    // transition.
    if (camera != camera_) return;

    const CameraView view{camera->GetPosition(), camera->GetRotation(), camera->GetFov()};
    view_ = transition_ ? AdvanceTransition(view) : view;
}

CameraView CameraDirector::AdvanceTransition(const CameraView& to) {
    transition_->elapsed += FrameTime();
    // The duration is above 0, as `SetCamera` checked. After 0.1 of 0.4 seconds progress is 0.25.
    const float progress = transition_->elapsed / transition_->duration;
    if (progress >= 1) {
        transition_.reset();
        return to;
    }
    const CameraView& from = transition_->from;
    const float moved = GetInterpolated(positionInterpolation, progress);
    return {MathHelpers::Lerp(from.position, to.position, moved),
            Slerp(from.rotation, to.rotation, GetInterpolated(rotationInterpolation, progress)),
            MathHelpers::Lerp(from.fov, to.fov, moved)};
}

}  // namespace quartermile
