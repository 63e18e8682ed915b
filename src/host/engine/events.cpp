#include "host/engine/events.h"

#include <algorithm>
#include <utility>

#include "host/engine/census.h"

namespace quartermile {

/// A listener as its group knows it. What a dispatch needs stands in the target's list instead, side by side.
class Listener {
public:
    Listener(ListenerList& home, std::size_t place) : list(&home), index(place) {}

    bool IsRemoved() const { return list == nullptr; }

    ListenerList* list;  ///< Null once the listener is removed.
    std::size_t index;   ///< Its place in the list, while it is not removed.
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

    std::size_t GetSize() const { return slots_.size(); }

    std::shared_ptr<Listener> Append(const ListenerKey& key, ListenerSlot::Invoke invoke, OwnedClosure closure) {
        auto listener = std::make_shared<Listener>(*this, slots_.size());
        void* receiver = closure ? closure.get() : key.receiver;
        // Room in both first, so that no failed allocation can leave the two out of step.
        if (slots_.size() == slots_.capacity() || records_.size() == records_.capacity()) {
            const std::size_t capacity = std::max<std::size_t>(4, 2 * slots_.size());
            slots_.reserve(capacity);
            records_.reserve(capacity);
        }
        records_.push_back({.flag = key.flag, .closure = std::move(closure), .listener = listener});
        slots_.push_back({.event = key.event, .invoke = invoke, .receiver = receiver, .handler = key.handler});
        return listener;
    }

    Listener* Find(const ListenerKey& key) const {
        const bool isClosure = key.handler == ListenerKey{}.handler;
        if (isClosure) return nullptr;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const ListenerSlot& slot = slots_[i];
            if (slot.event == key.event && slot.receiver == key.receiver && slot.handler == key.handler &&
                records_[i].flag == key.flag) {
                return records_[i].listener.get();
            }
        }
        return nullptr;
    }

    void Remove(Listener& listener) {
        // A removed slot has no event type, so that a dispatch passes over it with the one test it makes anyway.
        slots_[listener.index].event = nullptr;
        listener.list = nullptr;
        listener.censusEntry.Withdraw();
        needsSweep_ = true;
    }

    /// The target is dying: the list takes itself over and goes with the last pin.
    void Abandon(std::shared_ptr<ListenerList> self) {
        for (const Record& record : records_) {
            if (!record.listener->IsRemoved()) Remove(*record.listener);
        }
        self_ = std::move(self);
        needsSweep_ = true;
    }

    /// Calls those of the first `count` listeners that hear `type`.
    void Deliver(std::size_t count, TypeId type, void* event, const StoppableEvent* stoppable) const {
        // By index: a handler that adds a listener may move the slots.
        for (std::size_t i = 0; i < count; ++i) {
            if (stoppable && stoppable->IsStoppedImmediately()) return;
            const ListenerSlot& slot = slots_[i];
            if (slot.event == type) slot.invoke(slot, event);
        }
    }

private:
    /// What a dispatch does not read of a listener, at the same place as its slot.
    struct Record {
        bool flag;
        OwnedClosure closure;
        std::shared_ptr<Listener> listener;
    };

    void Sweep() {
        // What a closure owns may add and remove listeners as it dies, so the closures go before the list shrinks.
        ++pins_;
        while (std::exchange(needsSweep_, false)) {
            for (std::size_t i = 0; i < records_.size(); ++i) {
                if (!records_[i].listener->IsRemoved()) continue;
                // Out of the records first: listeners added as it dies may move them.
                const OwnedClosure dying = std::move(records_[i].closure);
            }
        }
        --pins_;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (records_[i].listener->IsRemoved()) continue;
            if (kept != i) {
                slots_[kept] = slots_[i];
                records_[kept] = std::move(records_[i]);
                records_[kept].listener->index = kept;
            }
            ++kept;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(kept), records_.end());
        const std::shared_ptr<ListenerList> abandoned = std::move(self_);
    }

    std::vector<ListenerSlot> slots_;
    std::vector<Record> records_;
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
    if (const EventTarget* parent = GetEventParent()) {
        Hop first(*this);
        Bubble(parent, first, first, type, event, stoppable);
    } else if (const ListenerList::Pin list{listenerList_.get()}) {
        list->Deliver(list->GetSize(), type, event, stoppable);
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

void ListenerGroup::Insert(EventTarget& target, const ListenerKey& key, ListenerSlot::Invoke invoke,
                           OwnedClosure closure) {
    if (!target.listenerList_) target.listenerList_ = std::make_shared<ListenerList>();
    const ListenerList::Pin list(target.listenerList_.get());
    if (list->Find(key)) return;

    if (members_.size() == members_.capacity()) std::erase_if(members_, IsGone);
    // The member first: a listener that its group could not remove would outlive its receiver.
    members_.emplace_back() = list->Append(key, invoke, std::move(closure));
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
