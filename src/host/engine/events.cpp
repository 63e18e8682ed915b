#include "host/engine/events.h"

#include <algorithm>
#include <utility>

#include "host/engine/census.h"

namespace quartermile {

/// A listener as its group knows it. What a dispatch needs stands in the target's list instead, side by side.
class Listener {
public:
    Listener(ListenerList& home, std::size_t bucketIndex, std::size_t slotIndex)
        : list(&home), bucket(bucketIndex), index(slotIndex) {}

    bool IsRemoved() const { return list == nullptr; }

    ListenerList* list;  ///< Null once the listener is removed.
    std::size_t bucket;  ///< Where the listeners of its event type stand in the list.
    std::size_t index;   ///< Its place among them, while it is not removed.
    Census::Entry censusEntry{Census::Kind::Listener};
};

namespace {

/// What a removed listener's slot calls.
void Skip(const ListenerSlot& /*slot*/, void* /*event*/) {}

}  // namespace

/// The listeners of one target, by event type. It is edited only through a `Pin`, and while any pin exists it only
/// grows: removed listeners keep their places and their closures until the last pin goes.
class ListenerList {
    struct Bucket;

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

    /// The listeners of one event type that a dispatch beginning now reaches.
    struct Reach {
        const Bucket* bucket = nullptr;  ///< None while the type has no listener here.
        std::size_t count = 0;
    };

    Reach ReachOf(TypeId type) const {
        const std::size_t b = FindBucket(type);
        if (b == buckets_.size()) return {};
        return {.bucket = buckets_[b].get(), .count = buckets_[b]->slots.size()};
    }

    std::shared_ptr<Listener> Append(const ListenerKey& key, ListenerSlot::Invoke invoke, OwnedClosure closure) {
        const std::size_t b = BucketOf(key.event);
        Bucket& bucket = *buckets_[b];
        auto listener = std::make_shared<Listener>(*this, b, bucket.slots.size());
        void* receiver = closure ? closure.get() : key.receiver;
        // Room in both first, so that no failed allocation can leave the two out of step.
        if (bucket.slots.size() == bucket.slots.capacity() || bucket.records.size() == bucket.records.capacity()) {
            const std::size_t capacity = std::max<std::size_t>(4, 2 * bucket.slots.size());
            bucket.slots.reserve(capacity);
            bucket.records.reserve(capacity);
        }
        bucket.records.push_back({.flag = key.flag, .closure = std::move(closure), .listener = listener});
        bucket.slots.push_back({.invoke = invoke, .receiver = receiver, .handler = key.handler});
        return listener;
    }

    Listener* Find(const ListenerKey& key) const {
        const bool isClosure = key.handler == ListenerKey{}.handler;
        const std::size_t b = FindBucket(key.event);
        if (isClosure || b == buckets_.size()) return nullptr;
        const Bucket& bucket = *buckets_[b];
        for (std::size_t i = 0; i < bucket.slots.size(); ++i) {
            const ListenerSlot& slot = bucket.slots[i];
            const Record& record = bucket.records[i];
            if (!record.listener->IsRemoved() && slot.receiver == key.receiver && slot.handler == key.handler &&
                record.flag == key.flag) {
                return record.listener.get();
            }
        }
        return nullptr;
    }

    void Remove(Listener& listener) {
        buckets_[listener.bucket]->slots[listener.index].invoke = &Skip;
        listener.list = nullptr;
        listener.censusEntry.Withdraw();
        needsSweep_ = true;
    }

    /// The target is dying: the list takes itself over and goes with the last pin.
    void Abandon(std::shared_ptr<ListenerList> self) {
        for (const auto& bucket : buckets_) {
            for (const Record& record : bucket->records) {
                if (!record.listener->IsRemoved()) Remove(*record.listener);
            }
        }
        self_ = std::move(self);
        needsSweep_ = true;
    }

    void Deliver(const Reach& reach, void* event, const StoppableEvent* stoppable) const {
        if (!reach.bucket) return;
        const Bucket& bucket = *reach.bucket;
        // By index: a handler that adds a listener may move the slots. Two loops, so that an event that cannot be
        // stopped costs no test for each listener.
        const auto call = [&](std::size_t index) {
            const ListenerSlot& slot = bucket.slots[index];
            slot.invoke(slot, event);
        };
        if (stoppable) {
            for (std::size_t i = 0; i < reach.count && !stoppable->IsStoppedImmediately(); ++i) call(i);
        } else {
            for (std::size_t i = 0; i < reach.count; ++i) call(i);
        }
    }

private:
    /// What a dispatch does not read of a listener, at the same place as its slot.
    struct Record {
        bool flag;
        OwnedClosure closure;
        std::shared_ptr<Listener> listener;
    };

    /// The listeners of one event type, in the order added. It stays where it is as the list grows.
    struct Bucket {
        TypeId event;
        std::vector<ListenerSlot> slots;
        std::vector<Record> records;

        void Compact() {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (records[i].listener->IsRemoved()) continue;
                if (kept != i) {
                    slots[kept] = slots[i];
                    records[kept] = std::move(records[i]);
                    records[kept].listener->index = kept;
                }
                ++kept;
            }
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.end());
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(kept), records.end());
        }
    };

    /// Where the listeners of `type` stand; past the end when it has none.
    std::size_t FindBucket(TypeId type) const {
        std::size_t b = 0;
        while (b < buckets_.size() && buckets_[b]->event != type) ++b;
        return b;
    }

    std::size_t BucketOf(TypeId type) {
        const std::size_t b = FindBucket(type);
        if (b == buckets_.size())
            buckets_.push_back(std::make_unique<Bucket>(Bucket{.event = type, .slots = {}, .records = {}}));
        return b;
    }

    void Sweep() {
        // What a closure owns may add and remove listeners as it dies, so the closures go before the list shrinks.
        // They go by event type, and each type's in the order added.
        ++pins_;
        while (std::exchange(needsSweep_, false)) {
            for (std::size_t b = 0; b < buckets_.size(); ++b) {
                Bucket& bucket = *buckets_[b];
                for (std::size_t i = 0; i < bucket.records.size(); ++i) {
                    if (!bucket.records[i].listener->IsRemoved()) continue;
                    // Out of the records first: listeners added as it dies may move them.
                    const OwnedClosure dying = std::move(bucket.records[i].closure);
                }
            }
        }
        --pins_;
        for (const auto& bucket : buckets_) bucket->Compact();
        const std::shared_ptr<ListenerList> abandoned = std::move(self_);
    }

    /// Never shrinks or reorders, and each bucket stays where it is: listeners and dispatches keep them by place.
    std::vector<std::unique_ptr<Bucket>> buckets_;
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
    Hop(const EventTarget& target, TypeId type)
        : list(target.listenerList_.get()), reach(list ? list->ReachOf(type) : ListenerList::Reach{}) {}

    ListenerList::Pin list;
    ListenerList::Reach reach;
    const Hop* next = nullptr;
};

EventTarget::EventTarget() = default;

EventTarget::~EventTarget() {
    if (const ListenerList::Pin list{listenerList_.get()}) list->Abandon(std::move(listenerList_));
}

void EventTarget::DispatchErased(TypeId type, void* event, const StoppableEvent* stoppable) {
    if (const EventTarget* parent = GetEventParent()) {
        Hop first(*this, type);
        Bubble(parent, first, first, type, event, stoppable);
    } else if (const ListenerList::Pin list{listenerList_.get()}) {
        list->Deliver(list->ReachOf(type), event, stoppable);
    }
}

void EventTarget::Bubble(const EventTarget* from, const Hop& first, Hop& last, TypeId type, void* event,
                         const StoppableEvent* stoppable) {
    while (from && !from->listenerList_) from = from->GetEventParent();
    if (from) {
        Hop hop(*from, type);
        last.next = &hop;
        Bubble(from->GetEventParent(), first, hop, type, event, stoppable);
        last.next = nullptr;
        return;
    }
    for (const Hop* hop = &first; hop; hop = hop->next) {
        if (hop->list) hop->list->Deliver(hop->reach, event, stoppable);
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
