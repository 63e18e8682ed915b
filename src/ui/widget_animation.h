#pragma once

#include <memory>
#include <vector>

#include "host/engine/curves.h"
#include "host/engine/tasks.h"
#include "host/engine/widgets/boxes.h"

namespace quartermile {

/// Keyframes for one box. What has no curve is left alone.
struct WidgetAnimation {
    /// Until the last key of its longest curve.
    float GetLength() const;
    void Apply(float time) const;

    std::shared_ptr<TransformBox> element;
    KeyframeCurve opacity;
    KeyframeCurve scale;
    /// In widths and heights of the box. With either of them, the other axis is held at 0.
    KeyframeCurve offsetX;
    KeyframeCurve offsetY;
};

/// Shared by the steps of one sequence: once it is set, each of them jumps to its end.
using SkipFlag = std::shared_ptr<bool>;

/// Plays animations side by side and completes with the longest. Their elements take their starting state when the
/// task is made, so a later step of a sequence is out of sight until its turn.
class WidgetAnimationTask : public FrameTask {
public:
    explicit WidgetAnimationTask(std::vector<WidgetAnimation> animations, SkipFlag skip = nullptr);

private:
    void OnExecute() override;
    void Apply() const;

    std::vector<WidgetAnimation> animations_;
    SkipFlag skip_;
    float length_ = 0;
    float elapsed_ = 0;
};

}  // namespace quartermile
