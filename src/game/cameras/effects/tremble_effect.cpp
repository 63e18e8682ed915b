/*
 * Shakes a camera in its own screen plane and fades the shake out. Update advances a progress
 * value for each axis, and Apply turns these into a shift of the pose. The fade-out task drives
 * `force`, which slows the swing until it stands still.
 */
#include "game/cameras/effects/tremble_effect.h"

#include <algorithm>
#include <cmath>

#include "host/engine/assertion.h"
#include "host/engine/cameras/camera_director.h"
#include "host/engine/frame_clock.h"

namespace quartermile {
namespace {

// Overshoot is cut off rather than reflected: rising from 0.9 by 0.3 stops at 1 and turns, and the
// next step falls to 0.7.
void Swing(float& progress, bool& rising, float step) {
    progress = std::clamp(progress + (rising ? step : -step), -1.0f, 1.0f);
    if (MathHelpers::Equals(std::abs(progress), 1)) rising = !rising;
}

}  // namespace

void TrembleEffect::Update() {
    const Vec2 step = frequency * FrameTime() * force;
    Swing(offsetProgress.x, progressDirection[0], step.x);
    Swing(offsetProgress.y, progressDirection[1], step.y);
}

CameraPose TrembleEffect::Apply(const CameraPose& pose) const {
    CameraPose result = pose;
    result.SetTargeted(false);
    // The shift below is laid along the camera's own axes, so the rotation has to be current
    // before it is read.
    result.RecalcRotation();

    // The ranges are equal, so the mapper is here only to apply the easing, which bends the
    // straight triangle wave.
    constexpr RangeMapper kSwing{{-1, 1}, {-1, 1}};
    const float right = -kSwing.Map(offsetProgress.x, offsetInterpFunc) * amplitude.x;
    const float up = kSwing.Map(offsetProgress.y, offsetInterpFunc) * amplitude.y;
    result.Move(result.GetRotation() * (Vec3::Right() * right + Vec3::Up() * up));
    return result;
}

// The fade begins at 1 whatever force the tremble has, so it also sets a resting tremble in
// motion.
TrembleFadeoutTask::TrembleFadeoutTask(std::shared_ptr<TrembleEffect> effect, float duration, Easing interpolation)
    : effect_(std::move(effect)), force_(1, 0, interpolation, duration) {
    Assert(effect_ != nullptr, "a tremble fade-out needs a tremble");
    Assert(duration >= 0, "a tremble fade-out cannot have a negative duration");
}

void TrembleFadeoutTask::OnExecute() {
    force_.Update(FrameTime());
    if (force_.IsUpdating()) {
        effect_->force = force_.GetCurrentValue();
    } else {
        // The closing zero is written by OnFinish, not here.
        Complete();
    }
}

// The task goes to the shared scheduler and holds the tremble itself, so the fade can run on after
// the picture has moved to another camera.
void TrembleCurrentCamera(float duration, Easing interpolation) {
    const CameraPtr& camera = CameraDirector::GetInstance().GetCamera();
    const auto tremble = camera ? camera->GetEffectById<TrembleEffect>(ScriptCameraEffectId::Tremble) : nullptr;
    if (!tremble) return;
    TaskScheduler::GetInstance().Add(std::make_shared<TrembleFadeoutTask>(tremble, duration, interpolation));
}

}  // namespace quartermile
