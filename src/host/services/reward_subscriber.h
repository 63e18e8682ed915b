#pragma once

#include "host/engine/events.h"

namespace quartermile {

/// An achievement, prize, daily task or objective: it counts the game's events while its manager keeps it subscribed.
class RewardSubscriber {
public:
    RewardSubscriber() = default;
    RewardSubscriber(const RewardSubscriber&) = delete;
    RewardSubscriber& operator=(const RewardSubscriber&) = delete;
    virtual ~RewardSubscriber() = default;

    virtual void Subscribe(EventTarget&) {}
    /// Comes with the same target, before the object is dropped.
    virtual void Unsubscribe(EventTarget&) {}
};

/// How far a consolation prize or a daily task has come.
struct RewardingTaskState {
    int executionCount = 0;
    bool completed = false;
};

}  // namespace quartermile
