#pragma once

#include "host/engine/frame_clock.h"
#include "host/engine/tasks.h"

namespace quartermile {

/// An animation of a fixed length: it is shown at the elapsed time once a frame, and completes when the time is up.
class TimedTask : public FrameTask {
protected:
    explicit TimedTask(float duration) : duration_(duration) {}

    /// In the last frame `time` may be beyond the duration.
    virtual void ShowAt(float time) = 0;

private:
    void OnExecute() final {
        elapsed_ += FrameTime();
        ShowAt(elapsed_);
        if (elapsed_ >= duration_) Complete();
    }

    float duration_;
    float elapsed_ = 0;
};

}  // namespace quartermile
