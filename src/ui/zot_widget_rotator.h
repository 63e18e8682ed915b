#pragma once

#include <memory>
#include <vector>

#include "host/engine/tasks.h"
#include "host/engine/widgets.h"

namespace quartermile {

/// A carousel: each tile stays in view for a while and then slides out to the left, followed by the next.
/// It begins with the second tile and never ends by itself.
class ZOTWidgetRotator final : public FrameTask {
public:
    using Tiles = std::vector<std::shared_ptr<TransformBox>>;

    /// Needs two tiles or more.
    explicit ZOTWidgetRotator(Tiles containers);

    static void PutInView(TransformBox& tile);

private:
    /// Seconds that a tile stays, and that a slide takes.
    static constexpr float kScrollTime = 7.0f;
    static constexpr float kAnimTime = 0.5f;

    void OnExecute() override;
    void Wait();
    void Slide();
    void FinishSlide();
    std::size_t GetNextSectionIdx() const { return (firstSectionIdx_ + 1) % containers_.size(); }

    Tiles containers_;
    /// The tile in view.
    std::size_t firstSectionIdx_ = 1;
    bool isRotating_ = false;
    /// The time left before the next slide, and the time spent in the present one.
    float currentTimer_ = kScrollTime;
    float animationTimer_ = 0;
};

}  // namespace quartermile
