#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "host/engine/host.h"

namespace quartermile {

/// This engine makes no noise: it records what it was asked to play.
class SoundPlayer final : public Service<SoundPlayer> {
public:
    void Play(std::string_view soundId);
    void StopAll(float fadeMs = 0);
    void PauseAll() { paused_ = true; }
    void ResumeAll() { paused_ = false; }

    /// No sound ends by itself here.
    bool IsPlaying(std::string_view soundId) const;
    bool IsPaused() const { return paused_; }
    /// The latest sounds since `StopAll`, oldest first; a long game keeps only so many.
    const std::deque<std::string>& GetPlayed() const { return played_; }

private:
    std::deque<std::string> played_;
    bool paused_ = false;
};

}  // namespace quartermile
