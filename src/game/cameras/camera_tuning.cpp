/*
 * Reads the wiggle limits from the tuning once, then maps a bike's speed to an interval and a
 * radius, so later changes to the parameters need a new object.
 */
#include "game/cameras/camera_tuning.h"

#include "host/engine/units.h"

namespace quartermile {

WiggleTuning::WiggleTuning() {
    const auto& params = GlobalParams::GetInstance();
    bikeSpeedLimits_ = params.GetVec2Param("CameraWiggleBikeSpeedLimits");
    wiggleFrequencyLimits_ = params.GetVec2Param("CameraWiggleFrequencyLimits");
    wiggleRadiusLimits_ = params.GetVec2Param("CameraWiggleRadiusLimits");
}

WiggleTuning::Wiggle WiggleTuning::AtSpeed(float speed) const {
    // The speed limits are in km/h while callers pass metres per second: 20 becomes 72 before the
    // look-up.
    const float kmh = speed * kKmHPerMetreASecond;
    const float radius = RangeMapper{bikeSpeedLimits_, wiggleRadiusLimits_}.Map(kmh);
    return {RangeMapper{bikeSpeedLimits_, wiggleFrequencyLimits_}.Map(kmh), {0, radius, radius}};
}

}  // namespace quartermile
