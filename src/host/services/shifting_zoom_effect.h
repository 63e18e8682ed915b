#pragma once

#include <optional>

#include "host/engine/cameras/custom_camera.h"
#include "host/engine/curves.h"
#include "host/services/racer.h"

namespace quartermile {

/// On a gear shift the camera darts towards the bike and eases back.
class ShiftingZoomEffect final : public CameraModifier {
public:
    ShiftingZoomEffect();

    /// Ends a zoom under way.
    void Reset() { elapsed_.reset(); }
    void OnGearBoxShift(const GearBoxShiftBeginEvent& event);

    void Update() override;
    /// Moves the pose along its line of sight.
    CameraPose Apply(const CameraPose& pose) const override;

    /// For a camera without a chain, once a frame: updates the zoom, and moves the pose along `frontMovingVector`.
    LookAtPose ApplyTargetCameraTransform(const LookAtPose& pose);
    Vec3 frontMovingVector = Vec3::Front();

private:
    float GetDistance() const { return elapsed_ ? distance_.GetValue(*elapsed_) : 0; }

    KeyframeCurve distance_;
    /// None between zooms.
    std::optional<float> elapsed_;
};

}  // namespace quartermile
