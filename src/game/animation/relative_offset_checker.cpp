/*
 * Sorts the gap between two racers into win, draw or loose by distance and speed, once the race
 * has started.
 */
#include "game/animation/relative_offset_checker.h"

#include <cmath>

#include "host/services/race_event.h"

namespace quartermile {
namespace {

/// Metres, and metres per second, within which two racers run level.
constexpr float kLevelGap = 3;
constexpr float kLevelSpeedDifference = 3;

}  // namespace

void RelativeOffsetChecker::Update() {
    if (!other_ || !Race().hasStarted) return;

    const float lead = target_->position.y - other_->position.y;
    const float speedDifference = target_->speed - other_->speed;
    // Cases that fit no branch keep the last class: being 5 m ahead but slower changes nothing.
    if (lead > kLevelGap && speedDifference > 0) {
        value_ = PlayerRelativeOffset::Win;
    } else if (lead < -kLevelGap) {
        value_ = PlayerRelativeOffset::Loose;
    } else if (lead <= kLevelGap && std::abs(speedDifference) < kLevelSpeedDifference) {
        value_ = PlayerRelativeOffset::Draw;
    }
}

}  // namespace quartermile
