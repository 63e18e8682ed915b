#pragma once

#include "host/engine/cameras/custom_camera.h"
#include "host/engine/curves.h"

namespace quartermile {

enum class NitroBreakawayPhase { None, Breakaway, Catch };

/// The bike breaks away from the camera, which then catches up and switches the effect off.
class NitroBreakawayEffect final : public CameraModifier {
public:
    NitroBreakawayEffect();

    void Invoke();
    void Update() override;
    CameraPose Apply(const CameraPose& pose) const override;

    float GetTimeElapsed() const { return timeElapsed_; }
    float GetDurationTotal() const { return breakaway_.duration + catch_.duration; }

private:
    struct PhaseTuning {
        Easing easing = Easing::Linear;
        float duration = 0;
    };

    float maxDistance_ = 0;
    PhaseTuning breakaway_;
    PhaseTuning catch_;

    NitroBreakawayPhase phase_ = NitroBreakawayPhase::None;
    float timeElapsed_ = 0;
    float offset_ = 0;
};

}  // namespace quartermile
