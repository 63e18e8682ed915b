#pragma once

#include <memory>
#include <vector>

#include "headless/host_events.h"
#include "host/engine/host.h"

namespace quartermile {

/// Reward objects that are subscribed to `RewardEvents` for as long as they are held.
template <class Subscriber>
class SubscribedList {
public:
    using Items = std::vector<std::unique_ptr<Subscriber>>;

    SubscribedList() = default;
    SubscribedList(const SubscribedList&) = delete;
    SubscribedList& operator=(const SubscribedList&) = delete;
    ~SubscribedList() { Replace({}); }

    void Replace(Items items) {
        for (const auto& item : items_) item->Unsubscribe(events_);
        items_ = std::move(items);
        for (const auto& item : items_) item->Subscribe(events_);
    }

    const Items& Get() const { return items_; }

private:
    EventTarget& events_ = Hosted<RewardEvents>();
    Items items_;
};

}  // namespace quartermile
