#pragma once

#include <string_view>
#include <utility>

#include "host/engine/events.h"
#include "host/engine/log.h"

namespace quartermile {

/// What every kind that counts events adds to its native `Base`: it has only to say what it listens to.
template <class Base>
class ListeningKind : public Base, public EventReceiver {
public:
    /// `className` is a literal, by which the log calls the kind.
    template <class... Args>
    explicit ListeningKind(std::string_view className, Args&&... args)
        : Base(std::forward<Args>(args)...), className_(className) {}

    void Subscribe(EventTarget& target) final {
        Listen(target);
        WriteLog("%s:Subscribe - success", className_);
    }

    void Unsubscribe(EventTarget& target) final {
        listeners_.RemoveFrom(target);
        WriteLog("%s:Unsubscribe - success", className_);
    }

protected:
    /// Adds the kind's listeners to `listeners_`.
    virtual void Listen(EventTarget& target) = 0;

    const std::string_view className_;
};

}  // namespace quartermile
