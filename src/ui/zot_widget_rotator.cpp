/*
 * Turns a row of tiles in an endless loop by moving their horizontal offsets. OnExecute runs one
 * of three steps per frame: Wait counts down, Slide moves two neighbours, and FinishSlide makes
 * the incoming tile the current one.
 */
#include "ui/zot_widget_rotator.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/frame_clock.h"

namespace quartermile {
namespace {

// Offsets, in widths of the tile.
constexpr float kInView = 0.0f;
constexpr float kWaitingOnTheRight = 1.0f;

void SetOffset(TransformBox& tile, float x) { tile.SetFactor({x, tile.GetFactor().y}); }

}  // namespace

ZOTWidgetRotator::ZOTWidgetRotator(Tiles containers) : containers_(std::move(containers)) {
    Assert(containers_.size() > 1, "a carousel needs more than one tile");
    for (const auto& tile : containers_) SetOffset(*tile, kWaitingOnTheRight);
    PutInView(*containers_[firstSectionIdx_]);
}

void ZOTWidgetRotator::PutInView(TransformBox& tile) { SetOffset(tile, kInView); }

void ZOTWidgetRotator::OnExecute() {
    if (!isRotating_) {
        Wait();
    } else if (animationTimer_ < kAnimTime) {
        Slide();
    } else {
        FinishSlide();
    }
}

void ZOTWidgetRotator::Wait() {
    if (currentTimer_ > 0) {
        currentTimer_ -= FrameTime();
    } else {
        isRotating_ = true;
        animationTimer_ = 0;
    }
}

void ZOTWidgetRotator::Slide() {
    animationTimer_ += FrameTime();
    const float step = FrameTime() / kAnimTime;
    TransformBox& outgoing = *containers_[firstSectionIdx_];
    TransformBox& incoming = *containers_[GetNextSectionIdx()];
    // Both tiles move by the same share: a frame of 0.02 s is 0.02 / 0.5 = 0.04 of a width. The
    // incoming one is stopped at 0, as the last frame may overshoot.
    SetOffset(outgoing, outgoing.GetFactor().x - step);
    SetOffset(incoming, std::max(incoming.GetFactor().x - step, kInView));
}

void ZOTWidgetRotator::FinishSlide() {
    isRotating_ = false;
    currentTimer_ = kScrollTime;
    // Back to the right, from where it must enter at its next turn.
    SetOffset(*containers_[firstSectionIdx_], kWaitingOnTheRight);
    firstSectionIdx_ = GetNextSectionIdx();
}

}  // namespace quartermile
