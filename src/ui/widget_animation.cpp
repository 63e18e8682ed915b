/*
 * Samples keyframe curves by elapsed time and writes the values to their boxes, frame by frame,
 * until the longest curve has ended.
 */
#include "ui/widget_animation.h"

#include <algorithm>

#include "host/engine/frame_clock.h"

namespace quartermile {

float WidgetAnimation::GetLength() const {
    return std::max({opacity.GetEndTime(), scale.GetEndTime(), offsetX.GetEndTime(), offsetY.GetEndTime()});
}

void WidgetAnimation::Apply(float time) const {
    if (!opacity.IsEmpty()) element->SetAlpha(opacity.GetValue(time));
    if (!scale.IsEmpty()) element->SetScale(Vec2{1, 1} * scale.GetValue(time));
    if (!offsetX.IsEmpty() || !offsetY.IsEmpty()) element->SetFactor({offsetX.GetValue(time), offsetY.GetValue(time)});
}

WidgetAnimationTask::WidgetAnimationTask(std::vector<WidgetAnimation> animations, SkipFlag skip)
    : animations_(std::move(animations)), skip_(std::move(skip)) {
    for (const WidgetAnimation& animation : animations_) length_ = std::max(length_, animation.GetLength());
    // With elapsed_ still 0, this puts the boxes into their first keyframe before the task has
    // run.
    Apply();
}

void WidgetAnimationTask::OnExecute() {
    // A skip sets the time to the very end, so the last keyframes are applied and the task
    // completes in this same frame.
    elapsed_ = skip_ && *skip_ ? length_ : elapsed_ + FrameTime();
    Apply();
    if (elapsed_ >= length_) Complete();
}

void WidgetAnimationTask::Apply() const {
    for (const WidgetAnimation& animation : animations_) animation.Apply(elapsed_);
}

}  // namespace quartermile
