/*
 * Sways a pose by following random offsets, drawing the next once the last is reached.
 */
#include "host/engine/cameras/shake_modifier.h"

#include "host/engine/frame_clock.h"

namespace quartermile {

CameraPose ShakeModifier::ApplyCameraTransform(const CameraPose& pose) {
    offset_.Update(FrameTime());
    if (!offset_.IsUpdating()) {
        // Milliseconds become the follower's seconds: a draw of 150 gives 0.15.
        offset_.delay = MathHelpers::RandomFloatRange(delayerMinInterval, delayerMaxInterval) / 1000;
        offset_.SetTargetValue(RandomOffsetWithin(deltaOffsetRange));
    }
    return {pose.GetPosition() + offset_.GetCurrentValue(), pose.GetRotation()};
}

}  // namespace quartermile
