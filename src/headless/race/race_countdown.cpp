#include "headless/race/race_countdown.h"

#include "headless/race/race_rewards.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

/// Seconds before the first tick, in which a lesson can still hold the countdown unseen.
constexpr float kLeadIn = 0.5f;
constexpr int kLastTick = 3;

}  // namespace

void RaceCountdown::Advance(float seconds) {
    if (!IsActive()) return;
    elapsed_ += seconds;
    if (elapsed_ < kLeadIn + static_cast<float>(nextTick_)) return;

    Dispatch(CountdownTickedEvent{nextTick_});
    if (nextTick_++ == kLastTick) {
        launch_();
        ChangeState(CountdownState::Finished);
    }
}

void RaceCountdown::ChangeState(CountdownState state) {
    if (state_ == state || state_ == CountdownState::Finished) return;
    state_ = state;
    CountdownStateChangedEvent event{state};
    TellRewards(event);
    Dispatch(event);
    Game::GetInstance().Dispatch(event);
}

}  // namespace quartermile
