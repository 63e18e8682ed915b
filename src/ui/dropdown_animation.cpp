/*
 * Each frame adds its time to a running total and puts the box at the matching point on a straight
 * line from the start factor to the target. The frame that reaches the duration sets the target
 * itself, so rounding leaves no gap, and then completes the task.
 */
#include "ui/dropdown_animation.h"

#include "host/engine/assertion.h"
#include "host/engine/frame_clock.h"
#include "host/engine/math_helpers.h"

namespace quartermile {

DropdownAnimationTask::DropdownAnimationTask(WidgetPtr widget, float targetFactor, float duration,
                                             std::function<void()> onFinish)
    : widget_(std::move(widget)), targetFactor_(targetFactor), duration_(duration), onFinish_(std::move(onFinish)) {}

void DropdownAnimationTask::MarkAsTransformContainer() {
    box_ = Widget::Cast<TransformBox>(widget_);
    startFactor_ = box_->GetFactor().y;
}

void DropdownAnimationTask::OnStart() {
    if (box_) return;
    const WidgetPtr parent = widget_->GetParent();
    Assert(parent != nullptr, "Can't assign dropdown animation to widget without parent!");
    box_ = std::make_shared<TransformBox>();
    box_->AddChild(widget_);
    parent->AddChild(box_);
}

void DropdownAnimationTask::OnExecute() {
    elapsed_ += FrameTime();
    // A duration of 0 fails this test on the first frame, so the division below never gets a zero.
    if (elapsed_ < duration_) {
        box_->SetFactor({0, MathHelpers::Lerp(startFactor_, targetFactor_, elapsed_ / duration_)});
        return;
    }
    box_->SetFactor({0, targetFactor_});
    Complete();
}

void DropdownAnimationTask::OnFinish() {
    if (onFinish_) onFinish_();
}

}  // namespace quartermile
