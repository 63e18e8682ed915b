#pragma once

#include "host/engine/host.h"

namespace quartermile {

class FrameClock final : public Service<FrameClock> {
public:
    /// Length of the current frame in game seconds: real time times the time scale.
    float GetFrameLength() const { return frameLength_; }
    float GetUnscaledFrameLength() const { return unscaledFrameLength_; }

    float GetTimeScale() const { return timeScale_; }
    /// Glides to `scale` over `transitionMs` real milliseconds. Asking again for the scale that is already being
    /// approached does not restart the glide, unless the new transition is 0.
    void SetTimeScale(float scale, float transitionMs);

    /// Begins a frame of the given real length.
    void Advance(float seconds);

private:
    float frameLength_ = 0;
    float unscaledFrameLength_ = 0;
    float timeScale_ = 1;
    float targetScale_ = 1;
    float scalePerSecond_ = 0;
};

/// Short for the frame length, which every animation sums.
inline float FrameTime() { return FrameClock::GetInstance().GetFrameLength(); }
/// The same in real seconds, which slow motion does not shorten.
inline float RealFrameTime() { return FrameClock::GetInstance().GetUnscaledFrameLength(); }

inline void SetTimeScale(float scale, float transitionMs = 0) {
    FrameClock::GetInstance().SetTimeScale(scale, transitionMs);
}

}  // namespace quartermile
