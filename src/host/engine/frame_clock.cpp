#include "host/engine/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace quartermile {

void FrameClock::SetTimeScale(float scale, float transitionMs) {
    scale = std::max(0.0f, scale);
    if (transitionMs <= 0) {
        timeScale_ = scale;
    } else if (scale != targetScale_) {
        scalePerSecond_ = std::abs(scale - timeScale_) * 1000 / transitionMs;
    }
    targetScale_ = scale;
}

void FrameClock::Advance(float seconds) {
    if (timeScale_ != targetScale_) {
        const float step = scalePerSecond_ * seconds;
        timeScale_ = timeScale_ < targetScale_ ? std::min(targetScale_, timeScale_ + step)
                                               : std::max(targetScale_, timeScale_ - step);
    }
    unscaledFrameLength_ = seconds;
    frameLength_ = seconds * timeScale_;
}

}  // namespace quartermile
