#pragma once

#include <functional>
#include <memory>

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"

namespace quartermile {

/// Slides a widget up or down, at an even pace, to a vertical offset given in units of its own height.
class DropdownAnimationTask final : public FrameTask {
public:
    /// `onFinish` may be empty, and is not called when the task is aborted.
    DropdownAnimationTask(WidgetPtr widget, float targetFactor, float duration, std::function<void()> onFinish);

    /// The widget is a `TransformBox`, to be slid from where it is now. Any other is wrapped in one, and starts at 0.
    void MarkAsTransformContainer();

private:
    void OnStart() override;
    void OnExecute() override;
    void OnFinish() override;

    WidgetPtr widget_;
    std::shared_ptr<TransformBox> box_;
    float startFactor_ = 0;
    float targetFactor_;
    float duration_;
    float elapsed_ = 0;
    std::function<void()> onFinish_;
};

}  // namespace quartermile
