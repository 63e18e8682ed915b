#pragma once

#include "host/engine/events.h"

namespace quartermile {

/// Passes what happens outside a race on to `RewardEvents`, and credits the helmets and trails that a payout only
/// announces.
class RewardRelay final : private EventReceiver {
public:
    RewardRelay();

private:
    template <class... Events>
    void Forward(EventTarget& source);
};

}  // namespace quartermile
