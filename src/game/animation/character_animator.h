#pragma once

#include <memory>

#include "game/animation/racer_animator.h"
#include "game/animation/relative_offset_checker.h"

namespace quartermile {

/// Poses a racer's rider. It has no dodge clips: the animator task lets the bike carry the rider along.
class CharacterAnimator final : public RacerAnimator {
public:
    explicit CharacterAnimator(std::shared_ptr<Racer> bike) : RacerAnimator(std::move(bike)) {}

    void Init() override;
    void Update() override;

private:
    void CreateBaseLayer();
    bool HasGapReactions() const;

    std::shared_ptr<RelativeOffsetChecker> relativeOffsetChecker_;
};

}  // namespace quartermile
