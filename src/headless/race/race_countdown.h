#pragma once

#include <functional>

#include "host/services/race_event.h"

namespace quartermile {

/// Counts in game time. Held, it keeps the count that it has run.
class RaceCountdown final : public Countdown {
public:
    /// `launch` is called between the last tick and `Finished`.
    explicit RaceCountdown(std::function<void()> launch) : launch_(std::move(launch)) {}

    bool IsActive() const override { return state_ == CountdownState::Activated; }
    void Activate() override { ChangeState(CountdownState::Activated); }
    void Deactivate() override { ChangeState(CountdownState::Deactivated); }

    void Advance(float seconds);

private:
    void ChangeState(CountdownState state);

    std::function<void()> launch_;
    CountdownState state_ = CountdownState::Deactivated;
    float elapsed_ = 0;
    int nextTick_ = 0;
};

}  // namespace quartermile
