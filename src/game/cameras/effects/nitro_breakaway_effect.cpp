/*
 * Lets the camera fall back along the track and return, on a clock that Invoke rewinds. Update
 * turns the elapsed time into an offset, and Apply moves the pose back by it. Until the first
 * Invoke the phase is None and the offset stays 0.
 */
#include "game/cameras/effects/nitro_breakaway_effect.h"

#include "game/cameras/effects/script_camera_effect_id.h"
#include "host/engine/frame_clock.h"
#include "host/engine/math_helpers.h"
#include "host/services/global_params.h"

namespace quartermile {

NitroBreakawayEffect::NitroBreakawayEffect() : CameraModifier(ScriptCameraEffectId::NitroBreakaway) {
    const auto& params = GlobalParams::GetInstance();
    maxDistance_ = params.GetFloatParam("NitroBreakawayMaxDistance");
    breakaway_ = {params.GetEnumParam("NitroBreakawayInterpFunc"), params.GetFloatParam("NitroBreakawayTime")};
    catch_ = {params.GetEnumParam("NitroCatchInterpFunc"), params.GetFloatParam("NitroCatchTime")};
}

// Calling this in the middle of a run starts over from a zero offset, so the camera drops any
// distance it had built up.
void NitroBreakawayEffect::Invoke() {
    phase_ = NitroBreakawayPhase::Breakaway;
    timeElapsed_ = 0;
    offset_ = 0;
    enabled = true;
}

void NitroBreakawayEffect::Update() {
    if (phase_ == NitroBreakawayPhase::None) return;
    timeElapsed_ += FrameTime();
    // The switch comes before the offset is worked out, so time beyond the breakaway already
    // counts towards the catch. It also means a breakaway of zero length is never divided by.
    if (timeElapsed_ >= breakaway_.duration) phase_ = NitroBreakawayPhase::Catch;

    if (phase_ == NitroBreakawayPhase::Breakaway) {
        offset_ = GetInterpolated(breakaway_.easing, timeElapsed_ / breakaway_.duration) * maxDistance_;
    } else {
        const float caughtUp = MathHelpers::Ratio(timeElapsed_ - breakaway_.duration, catch_.duration);
        // Runs the curve backwards, from the full distance down to none. With a breakaway of 0.5
        // and a catch of 1, an elapsed time of 0.75 reads the curve at 0.75.
        offset_ = GetInterpolated(catch_.easing, 1 - caughtUp) * maxDistance_;
    }
    if (timeElapsed_ >= GetDurationTotal()) enabled = false;
}

CameraPose NitroBreakawayEffect::Apply(const CameraPose& pose) const {
    CameraPose result = pose;
    // With the aim released, the move carries the whole view back instead of turning the camera
    // towards its old target.
    result.SetTargeted(false);
    result.Move(Vec3::Front() * -offset_);
    return result;
}

}  // namespace quartermile
