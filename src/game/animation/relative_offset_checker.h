#pragma once

#include <memory>

#include "host/services/racer.h"

namespace quartermile {

enum class PlayerRelativeOffset { Undefined = 0, Same = 1, Win = 2, Draw = 3, Loose = 4 };

/// Classifies one racer's gap to the other, for its rider to react to.
class RelativeOffsetChecker {
public:
    /// Without another racer the class stays undefined.
    RelativeOffsetChecker(std::shared_ptr<const Racer> target, std::shared_ptr<const Racer> other)
        : target_(std::move(target)), other_(std::move(other)) {}

    void Update();

    /// `Same` while the class is the one last captured.
    PlayerRelativeOffset CheckValue() const {
        return value_ == lastCapturedValue_ ? PlayerRelativeOffset::Same : value_;
    }
    void Capture() { lastCapturedValue_ = value_; }

private:
    std::shared_ptr<const Racer> target_;
    std::shared_ptr<const Racer> other_;
    PlayerRelativeOffset value_ = PlayerRelativeOffset::Undefined;
    PlayerRelativeOffset lastCapturedValue_ = PlayerRelativeOffset::Undefined;
};

}  // namespace quartermile
