/*
 * Plays a camera zoom along a curve of distance over time, started by a gear shift. `elapsed_` is
 * both clock and switch: `Apply` only reads it, while `ApplyTargetCameraTransform` advances it
 * too, so calling `Update` as well would double the speed.
 */
#include "host/services/shifting_zoom_effect.h"

#include "host/engine/frame_clock.h"
#include "host/services/global_params.h"

namespace quartermile {

ShiftingZoomEffect::ShiftingZoomEffect() : CameraModifier(kNoId) {
    const auto& params = GlobalParams::GetInstance();
    const float inTime = params.GetFloatParam("ShiftingZoomInTime");
    // Key times count from the start: 0.1 in and 0.3 out would put the last key at 0.4.
    distance_ = {{0, 0},
                 {inTime, params.GetFloatParam("ShiftingZoomDistance")},
                 {inTime + params.GetFloatParam("ShiftingZoomOutTime"), 0}};
}

void ShiftingZoomEffect::OnGearBoxShift(const GearBoxShiftBeginEvent& event) {
    // The launch has a camera move of its own, and starting over in mid-zoom would make the picture jump.
    if (!event.IsLaunch() && !elapsed_) elapsed_ = 0;
}

void ShiftingZoomEffect::Update() {
    if (!elapsed_) return;
    *elapsed_ += FrameTime();
    // Clearing the clock also lets the next shift start a zoom.
    if (*elapsed_ >= distance_.GetEndTime()) Reset();
}

CameraPose ShiftingZoomEffect::Apply(const CameraPose& pose) const {
    CameraPose result = pose;
    if (elapsed_) result.Move(pose.GetDirection() * GetDistance());
    return result;
}

LookAtPose ShiftingZoomEffect::ApplyTargetCameraTransform(const LookAtPose& pose) {
    Update();
    return {pose.position + frontMovingVector * GetDistance(), pose.target};
}

}  // namespace quartermile
