#include "host/engine/events.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "host/engine/census.h"

namespace quartermile {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

/// What a removed listener's slot calls.
void Skip(const ListenerSlot& /*slot*/, void* /*event*/) {}

}  // namespace

/// What a dispatch does not read of a listener, at the same place as its slot.
struct ListenerRecord {
    ListenerGroup* group;  ///< Null once the listener is removed.
    std::size_t member;    ///< Its place among the group's members.
    OwnedClosure closure;  ///< A closure too large for the slot; it lasts until the sweep after its removal.
    bool flag;
    bool isClosure;
};

/// The listeners of one event type, in the order added. It stays where it is as its list grows.
struct ListenerBucket {
    ListenerList* list;
    TypeId event;
    std::vector<ListenerSlot> slots;
    std::vector<ListenerRecord> records;
    std::size_t firstRemoved = kNone;  ///< The first place that a removed listener keeps until the sweep.
    /// How many listeners with a method or function there are for each share of the receivers, so that adding one
    /// for a new receiver seldom has to look for the very same. A full count stays full.
    std::array<std::uint8_t, 64> receivers{};

    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15U;

    static std::size_t ShareOf(const void* receiver) {
        return static_cast<std::size_t>(std::uint64_t{reinterpret_cast<std::uintptr_t>(receiver)} * kSpread >> 58);
    }
    bool MayHave(const void* receiver) const { return receivers[ShareOf(receiver)] != 0; }
    void Count(const ListenerSlot& slot, int change) {
        std::uint8_t& count = receivers[ShareOf(slot.receiver)];
        if (count != std::numeric_limits<std::uint8_t>::max()) count = static_cast<std::uint8_t>(count + change);
    }
};

/// The listeners of one target, by event type. While any pin exists it only grows: removed listeners keep their places
/// and their closures until the last pin goes.
class ListenerList {
public:
    class Pin {
    public:
        /// `list` may be null.
        explicit Pin(ListenerList* list) : list_(list) {
            if (list_) list_->Hold();
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin() {
            if (list_) list_->Release();
        }

        explicit operator bool() const { return list_ != nullptr; }
        ListenerList* operator->() const { return list_; }

    private:
        ListenerList* list_;
    };

    /// The listeners of one event type that a dispatch beginning now reaches.
    struct Reach {
        const ListenerBucket* bucket = nullptr;  ///< None while the type has no listener here.
        std::size_t count = 0;
    };

    ListenerList() { Rehash(2); }

    void Hold() { ++pins_; }
    /// The last release sweeps, and frees an abandoned list.
    void Release() {
        if (--pins_ == 0 && needsSweep_) Sweep();
    }

    /// The listeners of `type`, or null when it has none here. The type found last is found again without the table:
    /// a bucket stays where it is for as long as the list lives.
    ListenerBucket* Find(TypeId type) const { return type == found_.type ? found_.bucket : Search(type); }

    Reach ReachOf(TypeId type) const {
        const ListenerBucket* bucket = Find(type);
        return bucket ? Reach{.bucket = bucket, .count = bucket->slots.size()} : Reach{};
    }

    ListenerBucket& BucketOf(TypeId type) {
        ListenerBucket* bucket = Find(type);
        return bucket ? *bucket : AddBucket(type);
    }

    /// The place of the very same method or function, if the type's listeners have it. From the newest, which are
    /// the likeliest to leave.
    static std::size_t FindNamed(const ListenerBucket& bucket, const ListenerSlot& named, bool flag) {
        if (!bucket.MayHave(named.receiver)) return kNone;
        for (std::size_t i = bucket.slots.size(); i-- > 0;) {
            const ListenerSlot& slot = bucket.slots[i];
            if (slot.receiver != named.receiver ||
                std::memcmp(slot.handler.data(), named.handler.data(), sizeof named.handler) != 0) {
                continue;
            }
            const ListenerRecord& record = bucket.records[i];
            if (record.group && !record.isClosure && record.flag == flag) return i;
        }
        return kNone;
    }

    /// Its record, in which a closure kept apart is to be put.
    ListenerRecord& Append(ListenerBucket& bucket, const ListenerSlot& slot, ListenerGroup& group, bool flag,
                           bool isClosure) {
        // Room everywhere first, so that no failed allocation can leave a listener that its group cannot remove.
        if (group.members_.size() == group.members_.capacity() || bucket.slots.size() == bucket.slots.capacity() ||
            bucket.records.size() == bucket.records.capacity()) {
            MakeRoom(bucket, group);
        }
        if (!isClosure) bucket.Count(slot, 1);
        group.members_.push_back({.bucket = &bucket, .index = bucket.slots.size()});
        bucket.slots.push_back(slot);
        tally_.Add(1);
        bucket.records.push_back({.group = &group,
                                  .member = group.members_.size() - 1,
                                  .closure = {nullptr, nullptr},
                                  .flag = flag,
                                  .isClosure = isClosure});
        return bucket.records.back();
    }

    /// Takes the listener at `index` out of every dispatch to come, and unless `keepMember`, out of its group.
    void Remove(ListenerBucket& bucket, std::size_t index, bool keepMember = false) {
        ListenerRecord& record = bucket.records[index];
        if (!keepMember) record.group->Drop(record.member);
        if (!record.isClosure) bucket.Count(bucket.slots[index], -1);
        record.group = nullptr;
        bucket.slots[index].invoke = &Skip;
        bucket.firstRemoved = std::min(bucket.firstRemoved, index);
        tally_.Add(-1);
        needsSweep_ = true;
    }

    /// Removes the listener at `index` and closes the gap at once. Only while no dispatch runs on the list.
    void Erase(ListenerBucket& bucket, std::size_t index) {
        ListenerRecord& record = bucket.records[index];
        record.group->Drop(record.member);
        if (!record.isClosure) bucket.Count(bucket.slots[index], -1);
        tally_.Add(-1);
        // It dies last, with the list in order: what it owns may add and remove listeners, or destroy the target.
        const OwnedClosure dying = std::move(record.closure);
        bucket.slots.erase(bucket.slots.begin() + static_cast<std::ptrdiff_t>(index));
        bucket.records.erase(bucket.records.begin() + static_cast<std::ptrdiff_t>(index));
        // Those after it move down, and with them the first removed one, if any: its group has forgotten it already.
        for (std::size_t i = index; i < bucket.records.size(); ++i) {
            if (bucket.records[i].group) Renumber(bucket, i);
        }
        if (bucket.firstRemoved != kNone && bucket.firstRemoved > index) --bucket.firstRemoved;
    }

    bool IsPinned() const { return pins_ > 0; }

    /// The target is dying: the list takes itself over and goes with the last pin.
    void Abandon(std::shared_ptr<ListenerList> self) {
        for (const auto& bucket : buckets_) {
            for (std::size_t i = 0; i < bucket->records.size(); ++i) {
                if (bucket->records[i].group) Remove(*bucket, i);
            }
        }
        self_ = std::move(self);
        needsSweep_ = true;
    }

    static void Deliver(const Reach& reach, void* event, const StoppableEvent* stoppable) {
        if (!reach.bucket) return;
        CallFirst(*reach.bucket, reach.count, event,
                  [stoppable] { return !(stoppable && stoppable->IsStoppedImmediately()); });
    }

    /// A dispatch to this target alone, of an event that cannot be stopped: the commonest, and so the leanest.
    void DeliverHere(TypeId type, void* event) {
        if (type != found_.type) [[unlikely]] {
            if (!Search(type)) return;
        }
        const ListenerBucket& bucket = *found_.bucket;  // where `Search` keeps what it finds
        const Pin pin(this);
        CallFirst(bucket, bucket.slots.size(), event, [] { return true; });
    }

private:
    struct Type {
        TypeId type = nullptr;
        ListenerBucket* bucket = nullptr;
    };

    /// Keeps what it finds in `found_`, where `Find` and `DeliverHere` look first.
    ListenerBucket* Search(TypeId type) const {
        for (std::size_t i = Hash(type) & mask_;; i = (i + 1) & mask_) {
            const Type& entry = types_[i];
            if (entry.type == type) {
                found_ = entry;
                return entry.bucket;
            }
            if (!entry.type) return nullptr;
        }
    }

    ListenerBucket& AddBucket(TypeId type) {
        buckets_.reserve(buckets_.size() + 1);
        if (2 * (buckets_.size() + 1) > mask_ + 1) Rehash(2 * (mask_ + 1));
        ListenerBucket& bucket =
            *buckets_.emplace_back(new ListenerBucket{.list = this, .event = type, .slots = {}, .records = {}});
        Enter(type, &bucket);
        return bucket;
    }

    static void MakeRoom(ListenerBucket& bucket, ListenerGroup& group) {
        if (group.members_.size() == group.members_.capacity()) {
            group.members_.reserve(std::max<std::size_t>(4, 2 * group.members_.size()));
        }
        if (bucket.slots.size() == bucket.slots.capacity() || bucket.records.size() == bucket.records.capacity()) {
            const std::size_t capacity = std::max<std::size_t>(4, 2 * bucket.slots.size());
            bucket.slots.reserve(capacity);
            bucket.records.reserve(capacity);
        }
    }

    /// Spreads the addresses that stand for types, which may lie next to each other.
    static std::size_t Hash(TypeId type) {
        return static_cast<std::size_t>(
            std::uint64_t{reinterpret_cast<std::uintptr_t>(type)} * ListenerBucket::kSpread >> 32);
    }

    void Enter(TypeId type, ListenerBucket* bucket) {
        std::size_t i = Hash(type) & mask_;
        while (types_[i].type) i = (i + 1) & mask_;
        types_[i] = {.type = type, .bucket = bucket};
    }

    void Rehash(std::size_t size) {
        types_ = std::make_unique<Type[]>(size);
        mask_ = size - 1;
        for (const auto& bucket : buckets_) Enter(bucket->event, bucket.get());
    }

    /// Moves the listeners after the first removed one down over the removed ones, keeping their order.
    static void Compact(ListenerBucket& bucket) {
        if (bucket.firstRemoved == kNone) return;
        std::size_t kept = std::exchange(bucket.firstRemoved, kNone);
        for (std::size_t i = kept; i < bucket.records.size(); ++i) {
            ListenerRecord& record = bucket.records[i];
            if (!record.group) continue;
            if (kept != i) {
                bucket.slots[kept] = bucket.slots[i];
                bucket.records[kept] = std::move(record);
                Renumber(bucket, kept);
            }
            ++kept;
        }
        while (bucket.records.size() > kept) {
            bucket.slots.pop_back();
            bucket.records.pop_back();
        }
    }

    /// Calls the first `count` listeners of `bucket` for as long as `goOn()`. Each slot is found again from the first,
    /// since a handler that adds a listener may move them all. Counting in bytes lets the compiler find it with a
    /// single add, where counting slots costs a shift as well.
    template <class GoOn>
    static void CallFirst(const ListenerBucket& bucket, std::size_t count, void* event, GoOn goOn) {
        const std::size_t end = count * sizeof(ListenerSlot);
        for (std::size_t offset = 0; offset < end && goOn(); offset += sizeof(ListenerSlot)) {
            const ListenerSlot& slot = bucket.slots[offset / sizeof(ListenerSlot)];
            slot.invoke(slot, event);
        }
    }

    /// Tells the group of the listener that now stands at `index` where it is.
    static void Renumber(ListenerBucket& bucket, std::size_t index) {
        const ListenerRecord& record = bucket.records[index];
        record.group->members_[record.member].index = index;
    }

    void Sweep() {
        // What a closure owns may add and remove listeners as it dies, so the closures go before the list shrinks.
        // They go by event type, and each type's in the order added.
        ++pins_;
        while (std::exchange(needsSweep_, false)) {
            for (std::size_t b = 0; b < buckets_.size(); ++b) {
                ListenerBucket& bucket = *buckets_[b];
                for (std::size_t i = bucket.firstRemoved; i < bucket.records.size(); ++i) {
                    if (bucket.records[i].group || !bucket.records[i].closure) continue;
                    // Out of the records first: listeners added as it dies may move them.
                    const OwnedClosure dying = std::move(bucket.records[i].closure);
                }
            }
        }
        --pins_;
        for (const auto& bucket : buckets_) Compact(*bucket);
        const std::shared_ptr<ListenerList> abandoned = std::move(self_);
    }

    /// Never shrinks or reorders, and each bucket stays where it is: listeners and dispatches keep them by place.
    std::vector<std::unique_ptr<ListenerBucket>> buckets_;
    /// Finds the buckets: at most half full, and a power of two long.
    std::unique_ptr<Type[]> types_;
    std::size_t mask_ = 0;
    /// The last type that `Search` found, and its bucket: both null until it finds one.
    mutable Type found_;
    std::shared_ptr<ListenerList> self_;
    Census::Tally tally_{Census::Kind::Listener};
    int pins_ = 0;
    bool needsSweep_ = false;
};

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

void EventTarget::DeliverHere(ListenerList& list, TypeId type, void* event) { list.DeliverHere(type, event); }

void EventTarget::DeliverHere(ListenerList& list, TypeId type, void* event, const StoppableEvent& stoppable) {
    const ListenerList::Pin pin(&list);
    ListenerList::Deliver(list.ReachOf(type), event, &stoppable);
}

void EventTarget::DispatchAlong(TypeId type, void* event, const StoppableEvent* stoppable) {
    Hop first(*this, type);
    Bubble(eventParent_, first, first, type, event, stoppable);
}

void EventTarget::Bubble(const EventTarget* from, const Hop& first, Hop& last, TypeId type, void* event,
                         const StoppableEvent* stoppable) {
    while (from && !from->listenerList_) from = from->eventParent_;
    if (from) {
        Hop hop(*from, type);
        last.next = &hop;
        Bubble(from->eventParent_, first, hop, type, event, stoppable);
        last.next = nullptr;
        return;
    }
    for (const Hop* hop = &first; hop; hop = hop->next) {
        ListenerList::Deliver(hop->reach, event, stoppable);
        if (stoppable && stoppable->IsStopped()) return;
    }
}

ListenerGroup::ListenerGroup() = default;

ListenerGroup::~ListenerGroup() { Clear(); }

namespace {

ListenerList& NewList(std::shared_ptr<ListenerList>& list) {
    list = std::make_shared<ListenerList>();
    return *list;
}

ListenerList& ListOf(std::shared_ptr<ListenerList>& list) { return list ? *list : NewList(list); }

}  // namespace

void ListenerGroup::Insert(EventTarget& target, TypeId event, const ListenerSlot& slot, bool flag) {
    ListenerList& list = ListOf(target.listenerList_);
    ListenerBucket& bucket = list.BucketOf(event);
    if (ListenerList::FindNamed(bucket, slot, flag) == kNone) list.Append(bucket, slot, *this, flag, false);
}

void ListenerGroup::InsertClosure(EventTarget& target, TypeId event, const ListenerSlot& slot, bool flag,
                                  OwnedClosure closure) {
    ListenerList& list = ListOf(target.listenerList_);
    list.Append(list.BucketOf(event), slot, *this, flag, true).closure = std::move(closure);
}

void ListenerGroup::Erase(EventTarget& target, TypeId event, const ListenerSlot& named, bool flag) {
    ListenerList* list = target.listenerList_.get();
    ListenerBucket* bucket = list ? list->Find(event) : nullptr;
    const std::size_t index = bucket ? ListenerList::FindNamed(*bucket, named, flag) : kNone;
    if (index == kNone) return;
    if (!list->IsPinned()) return list->Erase(*bucket, index);
    const ListenerList::Pin pin(list);
    list->Remove(*bucket, index);
}

void ListenerGroup::RemoveFrom(EventTarget& target) {
    ListenerList* const list = target.listenerList_.get();
    if (!list) return;
    // Outside a dispatch a listener whose going runs no code leaves at once; the others wait for the sweep that the
    // pin brings, since what a closure owns may add and remove listeners as it dies.
    const bool atOnce = !list->IsPinned();
    const ListenerList::Pin pin(list);
    // From the last: each removal moves the last member into the place that it leaves.
    for (std::size_t m = members_.size(); m-- > 0;) {
        const Member member = members_[m];
        if (member.bucket->list != list) continue;
        if (atOnce && !member.bucket->records[member.index].closure) {
            list->Erase(*member.bucket, member.index);
        } else {
            list->Remove(*member.bucket, member.index);
        }
    }
}

void ListenerGroup::Clear() {
    // Every list stays pinned until all of the group's listeners are out, because the sweep that the last pin brings
    // may destroy closures, and with them other targets and groups.
    for (const Member& member : members_) {
        member.bucket->list->Hold();
        member.bucket->list->Remove(*member.bucket, member.index, true);
    }
    // Taken out first: a closure may be what keeps this group's owner alive.
    for (const Member& member : std::exchange(members_, {})) member.bucket->list->Release();
}

void ListenerGroup::Drop(std::size_t place) {
    const Member last = members_.back();
    members_.pop_back();
    if (place == members_.size()) return;
    members_[place] = last;
    last.bucket->records[last.index].member = place;
}

}  // namespace quartermile
