#include "host/engine/events.h"

#include <algorithm>
#include <utility>

#include "host/engine/census.h"

namespace quartermile {

class Listener {
public:
    Listener(const ListenerKey& identity, std::function<void(void*)> handler, ListenerList& home)
        : call(std::move(handler)), key(identity), list(&home) {}

    /// A removed listener has no event type, so that a dispatch passes over it with the one test it makes anyway.
    bool IsRemoved() const { return key.event == nullptr; }

    std::function<void(void*)> call;
    ListenerKey key;
    ListenerList* list;  ///< Alive until the listener is removed.
    Census::Entry censusEntry{Census::Kind::Listener};
};

/// The listeners of one target. It is edited only through a `Pin`, and while any pin exists it only grows: removed
/// listeners keep their places and their closures until the last pin goes.
class ListenerList {
public:
    class Pin {
    public:
        /// `list` may be null.
        explicit Pin(ListenerList* list) : list_(list) {
            if (list_) ++list_->pins_;
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin() {
            if (list_ && --list_->pins_ == 0 && list_->needsSweep_) list_->Sweep();
        }

        explicit operator bool() const { return list_ != nullptr; }
        ListenerList* operator->() const { return list_; }

    private:
        ListenerList* list_;
    };

    std::size_t GetSize() const { return listeners_.size(); }
    void Append(std::shared_ptr<Listener> listener) { listeners_.push_back(std::move(listener)); }

    Listener* Find(const ListenerKey& key) const {
        const bool isClosure = key.handler == ListenerKey{}.handler;
        if (isClosure) return nullptr;
        const auto found = std::ranges::find(listeners_, key, &Listener::key);
        return found == listeners_.end() ? nullptr : found->get();
    }

    void Remove(Listener& listener) {
        listener.key.event = nullptr;
        listener.censusEntry.Withdraw();
        needsSweep_ = true;
    }

    /// The target is dying: the list takes itself over and goes with the last pin.
    void Abandon(std::shared_ptr<ListenerList> self) {
        for (const auto& listener : listeners_) Remove(*listener);
        self_ = std::move(self);
        needsSweep_ = true;
    }

    /// Calls those of the first `count` listeners that hear `type`.
    void Deliver(std::size_t count, TypeId type, void* event, const StoppableEvent* stoppable) const {
        // By index: a handler that adds a listener may move the vector.
        const auto call = [&](std::size_t index) {
            const Listener& listener = *listeners_[index];
            if (listener.key.event == type) listener.call(event);
        };
        if (stoppable) {
            for (std::size_t i = 0; i < count && !stoppable->IsStoppedImmediately(); ++i) call(i);
        } else {
            for (std::size_t i = 0; i < count; ++i) call(i);
        }
    }

private:
    void Sweep() {
        // What a closure owns may add and remove listeners as it dies, so the closures go before the list shrinks.
        ++pins_;
        while (std::exchange(needsSweep_, false)) {
            for (std::size_t i = 0; i < listeners_.size(); ++i) {
                if (listeners_[i]->IsRemoved()) listeners_[i]->call = nullptr;
            }
        }
        --pins_;
        std::erase_if(listeners_, [](const auto& listener) { return listener->IsRemoved(); });
        const std::shared_ptr<ListenerList> abandoned = std::move(self_);
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::shared_ptr<ListenerList> self_;
    int pins_ = 0;
    bool needsSweep_ = false;
};

namespace {

bool IsGone(const std::weak_ptr<Listener>& member) {
    const std::shared_ptr<Listener> listener = member.lock();
    return !listener || listener->IsRemoved();
}

}  // namespace

/// One target on an event's path, with the listeners it had when the dispatch began.
struct EventTarget::Hop {
    explicit Hop(const EventTarget& target) : list(target.listenerList_.get()), count(list ? list->GetSize() : 0) {}

    ListenerList::Pin list;
    std::size_t count;
    const Hop* next = nullptr;
};

EventTarget::EventTarget() = default;

EventTarget::~EventTarget() {
    if (const ListenerList::Pin list{listenerList_.get()}) list->Abandon(std::move(listenerList_));
}

void EventTarget::DispatchErased(TypeId type, void* event, const StoppableEvent* stoppable) {
    Hop first(*this);
    if (const EventTarget* parent = GetEventParent()) {
        Bubble(parent, first, first, type, event, stoppable);
    } else if (first.list) {
        first.list->Deliver(first.count, type, event, stoppable);
    }
}

void EventTarget::Bubble(const EventTarget* from, const Hop& first, Hop& last, TypeId type, void* event,
                         const StoppableEvent* stoppable) {
    while (from && !from->listenerList_) from = from->GetEventParent();
    if (from) {
        Hop hop(*from);
        last.next = &hop;
        Bubble(from->GetEventParent(), first, hop, type, event, stoppable);
        last.next = nullptr;
        return;
    }
    for (const Hop* hop = &first; hop; hop = hop->next) {
        if (hop->list) hop->list->Deliver(hop->count, type, event, stoppable);
        if (stoppable && stoppable->IsStopped()) return;
    }
}

ListenerGroup::ListenerGroup() = default;

ListenerGroup::~ListenerGroup() { Clear(); }

void ListenerGroup::Insert(EventTarget& target, const ListenerKey& key, std::function<void(void*)> call) {
    if (!target.listenerList_) target.listenerList_ = std::make_shared<ListenerList>();
    const ListenerList::Pin list(target.listenerList_.get());
    if (list->Find(key)) return;

    if (members_.size() == members_.capacity()) std::erase_if(members_, IsGone);
    auto listener = std::make_shared<Listener>(key, std::move(call), *target.listenerList_);
    members_.push_back(listener);
    list->Append(std::move(listener));
}

void ListenerGroup::Erase(EventTarget& target, const ListenerKey& key) {
    const ListenerList::Pin list(target.listenerList_.get());
    if (Listener* listener = list ? list->Find(key) : nullptr) list->Remove(*listener);
}

void ListenerGroup::RemoveFrom(EventTarget& target) {
    const ListenerList::Pin list(target.listenerList_.get());
    if (!list) return;
    for (const auto& member : members_) {
        const std::shared_ptr<Listener> listener = member.lock();
        if (listener && !listener->IsRemoved() && listener->list == target.listenerList_.get()) list->Remove(*listener);
    }
}

void ListenerGroup::Clear() {
    // Taken out first: a closure may be what keeps this group's owner alive.
    for (const auto& member : std::exchange(members_, {})) {
        const std::shared_ptr<Listener> listener = member.lock();
        if (listener && !listener->IsRemoved()) ListenerList::Pin(listener->list)->Remove(*listener);
    }
}

bool ListenerGroup::IsEmpty() const { return std::ranges::all_of(members_, IsGone); }

}  // namespace quartermile
