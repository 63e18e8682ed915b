#pragma once

#include <memory>

#include "host/services/racer.h"
#include "host/services/traffic.h"

namespace quartermile {

enum class WheelieState { NotUsed = 0, IsIncreasingAngle = 1, IsDecreasingAngle = 3, Finished = 4 };

/// Decides when a bike lifts its front wheel and when it must come down. A race has two wheelies at most: one for a
/// perfect launch and one for the first nitro.
class WheelieEffect {
public:
    explicit WheelieEffect(std::shared_ptr<const Racer> racer);

    /// Every frame once the race has started.
    void Update();

    /// Whether a wheelie is rising.
    bool IsActive() const;
    bool IsLocked() const { return locked_; }
    /// A lock brings the bike down at once and keeps it down.
    void Lock(bool lock);
    void StopIncreasing();
    /// The bike has landed.
    void ResetFinishedStates();

    void OnGearBoxShift(const GearBoxShiftBeginEvent& event);
    void OnTrafficDodgeStateChanged(const TrafficDodgeStateChangedEvent& event);

private:
    void Lift(WheelieState& wheelie);
    void Advance(WheelieState from, WheelieState to);

    std::shared_ptr<const Racer> racer_;
    float maxDuration_;
    WheelieState perfectStartWheelie_ = WheelieState::NotUsed;
    WheelieState nitroWheelie_ = WheelieState::NotUsed;
    bool locked_ = false;
    float duration_ = 0;
};

}  // namespace quartermile
