#pragma once

#include <array>
#include <memory>

#include "game/cameras/effects/script_camera_effect_id.h"
#include "host/engine/cameras/custom_camera.h"
#include "host/engine/cameras/followers.h"
#include "host/engine/tasks.h"

namespace quartermile {

/// Swings the picture across (x) and up (y) the screen, each axis on a triangle wave of its own.
class TrembleEffect final : public CameraModifier {
public:
    TrembleEffect() : CameraModifier(ScriptCameraEffectId::Tremble) {}

    void Update() override;
    CameraPose Apply(const CameraPose& pose) const override;

    Vec2 amplitude;
    Vec2 frequency;
    Easing offsetInterpFunc = Easing::Smooth;
    /// Scales the speed of the swing, not its size: at 0 the offset stays as it is.
    float force = 1;
    /// From -1 to 1.
    Vec2 offsetProgress;
    /// True while the axis rises.
    std::array<bool, 2> progressDirection{true, true};
};

/// Takes a tremble's force from 1 to 0. Several may run on one tremble; the one started last has the last word.
class TrembleFadeoutTask final : public FrameTask {
public:
    TrembleFadeoutTask(std::shared_ptr<TrembleEffect> effect, float duration, Easing interpolation = Easing::Smooth);

private:
    void OnExecute() override;
    void OnFinish() override { effect_->force = 0; }

    std::shared_ptr<TrembleEffect> effect_;
    ValueFollower force_;
};

/// Starts a fade-out on the current camera's tremble, if there is one.
void TrembleCurrentCamera(float duration, Easing interpolation);

}  // namespace quartermile
