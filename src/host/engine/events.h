#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "host/engine/type_id.h"

namespace quartermile {

/// An event is any plain struct. Deriving from this one lets a handler keep it from travelling on.
class StoppableEvent {
public:
    /// Keeps the event from the target's parents and, when `immediately`, from its remaining listeners as well.
    void StopPropagation(bool immediately) {
        stopped_ = true;
        stoppedImmediately_ = stoppedImmediately_ || immediately;
    }
    bool IsStopped() const { return stopped_; }
    bool IsStoppedImmediately() const { return stoppedImmediately_; }

private:
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
};

class ListenerList;

/// Something that events are dispatched on. Listeners are added through a `ListenerGroup` and run in the order added.
/// During a dispatch a handler may add and remove listeners, dispatch again, and destroy the target or itself:
/// a removed listener is not called any more, and an added one waits for the next dispatch.
class EventTarget {
public:
    EventTarget();
    EventTarget(const EventTarget&) = delete;
    EventTarget& operator=(const EventTarget&) = delete;
    virtual ~EventTarget();

    /// Delivers the event here and then to each parent, as the parents stood when the dispatch began.
    template <class E>
    void Dispatch(E&& event) {
        using Event = std::remove_reference_t<E>;
        static_assert(!std::is_const_v<Event>, "handlers may write to an event");
        constexpr bool kStoppable = std::is_base_of_v<StoppableEvent, Event>;
        if (eventParent_) {
            const StoppableEvent* stoppable = nullptr;
            if constexpr (kStoppable) stoppable = &event;
            DispatchAlong(kTypeId<Event>, &event, stoppable);
        } else if (listenerList_) {
            if constexpr (kStoppable) {
                DeliverHere(*listenerList_, kTypeId<Event>, &event, event);
            } else {
                DeliverHere(*listenerList_, kTypeId<Event>, &event);
            }
        }
    }

protected:
    /// Where an event goes after this target: whatever gives the target a parent tells it here.
    void SetEventParent(EventTarget* parent) { eventParent_ = parent; }

private:
    friend class ListenerGroup;

    struct Hop;

    /// A dispatch to a target that has no parent.
    static void DeliverHere(ListenerList& list, TypeId type, void* event);
    static void DeliverHere(ListenerList& list, TypeId type, void* event, const StoppableEvent& stoppable);
    /// A dispatch to a target that has a parent.
    void DispatchAlong(TypeId type, void* event, const StoppableEvent* stoppable);
    /// Extends the path after `last` by `from` and its parents, on the call stack, then delivers along all of it.
    static void Bubble(const EventTarget* from, const Hop& first, Hop& last, TypeId type, void* event,
                       const StoppableEvent* stoppable);

    EventTarget* eventParent_ = nullptr;
    std::shared_ptr<ListenerList> listenerList_;
};

/// A target whose events go on to a parent, which must outlive it.
class EventNode : public EventTarget {
public:
    explicit EventNode(EventTarget& parent) { SetEventParent(&parent); }
};

/// A method or function pointer, or a closure small enough to stand in its place, as bytes.
using HandlerBytes = std::array<unsigned char, 2 * sizeof(void*)>;

/// All that a dispatch reads of one listener. A target keeps the slots of each event type side by side. The receiver
/// and the bytes of a method or function also make two of a target's listeners the very same.
struct ListenerSlot {
    /// Reads the slot before it calls the handler, which may move the slot.
    using Invoke = void (*)(const ListenerSlot& slot, void* event);

    Invoke invoke = nullptr;
    void* receiver = nullptr;  ///< The method's object, or a closure kept apart.
    HandlerBytes handler{};
};

/// The one copy of a closure too large for its slot, which its listener owns.
using OwnedClosure = std::unique_ptr<void, void (*)(void*)>;

struct ListenerBucket;

/// The listeners of one owner: removed in one call, and by the destructor. Group and targets may die in any order.
/// A method or function is named at compile time, so that a dispatch calls it directly:
///
///     listeners_.Add<&Shop::OnBuyReleased>(*button, this);                    // void OnBuyReleased(Event&)
///     listeners_.Add<ButtonBoxReleasedEvent, &Shop::Close>(*button, this);    // void Close()
///     listeners_.Add<&OnRetry>(game);                                         // void OnRetry(Event&)
///     listeners_.Add<ButtonBoxReleasedEvent>(*button, [this, i] { Buy(i); }); // with or without the event
///
/// Adding the very same method or function twice adds it once, and removing an absent one does nothing.
/// The trailing flag is part of a listener's identity and has no other meaning to this engine.
class ListenerGroup {
    template <class Handler>
    struct Named;
    template <class Owner, class E>
    struct Named<void (Owner::*)(E&)> {
        using Receiver = Owner;
        using Event = E;
    };
    template <class Owner>
    struct Named<void (Owner::*)()> {
        using Receiver = Owner;
    };
    template <class E>
    struct Named<void (*)(E&)> {
        using Event = E;
    };

    template <auto kHandler>
    using EventOf = std::remove_const_t<typename Named<decltype(kHandler)>::Event>;
    template <auto kHandler>
    using ReceiverOf = typename Named<decltype(kHandler)>::Receiver;

    template <auto kHandler>
    static constexpr bool kTakesEvent = requires {
        typename Named<decltype(kHandler)>::Event;
    };
    template <auto kHandler>
    static constexpr bool kIsMethod = std::is_member_function_pointer_v<decltype(kHandler)>;
    /// The handlers that can be added: a function that takes the event, a method that takes it, and one that does not.
    template <auto kHandler>
    static constexpr bool kIsFunctionOfEvent = !kIsMethod<kHandler> && kTakesEvent<kHandler>;
    template <auto kHandler>
    static constexpr bool kIsMethodOfEvent = kTakesEvent<kHandler> && !kIsFunctionOfEvent<kHandler>;
    template <auto kHandler>
    static constexpr bool kIsMethodWithoutEvent = kIsMethod<kHandler> && !kTakesEvent<kHandler>;

public:
    ListenerGroup();
    ListenerGroup(const ListenerGroup&) = delete;
    ListenerGroup& operator=(const ListenerGroup&) = delete;
    ~ListenerGroup();

    template <auto kMethod, class Receiver>
    requires kIsMethodOfEvent<kMethod>
    void Add(EventTarget& target, Receiver* receiver, bool flag = true) {
        Insert(target, kTypeId<EventOf<kMethod>>, Slot<kMethod, EventOf<kMethod>>(receiver), flag);
    }

    template <class E, auto kMethod, class Receiver>
    requires kIsMethodWithoutEvent<kMethod>
    void Add(EventTarget& target, Receiver* receiver, bool flag = true) {
        Insert(target, kTypeId<std::remove_const_t<E>>, Slot<kMethod, std::remove_const_t<E>>(receiver), flag);
    }

    template <auto kFunction>
    requires kIsFunctionOfEvent<kFunction>
    void Add(EventTarget& target, bool flag = true) {
        Insert(target, kTypeId<EventOf<kFunction>>, Slot<kFunction, EventOf<kFunction>>(), flag);
    }

    /// A closure cannot be named again: it leaves with `RemoveFrom` or `Clear`.
    template <class E, class Closure>
    requires std::is_class_v<Closure>
    void Add(EventTarget& target, Closure closure, bool flag = true) {
        if constexpr (kStandsInSlot<Closure>) {
            ListenerSlot slot{.invoke = &CallSmallClosure<E, Closure>};
            std::memcpy(slot.handler.data(), static_cast<const void*>(&closure), sizeof closure);
            InsertClosure(target, kTypeId<E>, slot, flag, {nullptr, nullptr});
        } else {
            OwnedClosure owned(new Closure(std::move(closure)), [](void* held) { delete static_cast<Closure*>(held); });
            const ListenerSlot slot{.invoke = &CallClosure<E, Closure>, .receiver = owned.get()};
            InsertClosure(target, kTypeId<E>, slot, flag, std::move(owned));
        }
    }

    /// Each removal names the listener as its addition did.
    template <auto kMethod, class Receiver>
    requires kIsMethodOfEvent<kMethod>
    void Remove(EventTarget& target, Receiver* receiver, bool flag = true) {
        Erase(target, kTypeId<EventOf<kMethod>>, Slot<kMethod, EventOf<kMethod>>(receiver), flag);
    }

    template <class E, auto kMethod, class Receiver>
    requires kIsMethodWithoutEvent<kMethod>
    void Remove(EventTarget& target, Receiver* receiver, bool flag = true) {
        Erase(target, kTypeId<std::remove_const_t<E>>, Slot<kMethod, std::remove_const_t<E>>(receiver), flag);
    }

    template <auto kFunction>
    requires kIsFunctionOfEvent<kFunction>
    void Remove(EventTarget& target, bool flag = true) {
        Erase(target, kTypeId<EventOf<kFunction>>, Slot<kFunction, EventOf<kFunction>>(), flag);
    }

    void RemoveFrom(EventTarget& target);
    void Clear();
    bool IsEmpty() const { return members_.empty(); }

private:
    friend class ListenerList;

    /// Where one of the group's listeners stands.
    struct Member {
        ListenerBucket* bucket;
        std::size_t index;
    };

    /// A closure that can be copied as bytes and needs no destructor is kept in its slot, and so costs no allocation.
    template <class Closure>
    static constexpr bool kStandsInSlot =
        sizeof(Closure) <= sizeof(HandlerBytes) && std::is_trivially_copyable_v<Closure>;

    /// The slot of a named method or function. Its receiver and the handler's bytes make it the very same as another.
    template <auto kHandler, class E, class Receiver = void>
    static ListenerSlot Slot(Receiver* receiver = nullptr) {
        ListenerSlot slot{.invoke = &CallNamed<kHandler, E>};
        if constexpr (kIsMethod<kHandler>) {
            ReceiverOf<kHandler>* owner = receiver;
            slot.receiver = owner;
        }
        static constexpr auto kBytes = kHandler;
        static_assert(sizeof kBytes <= sizeof slot.handler && std::is_trivially_copyable_v<decltype(kBytes)>);
        std::memcpy(slot.handler.data(), static_cast<const void*>(&kBytes), sizeof kBytes);
        return slot;
    }

    template <auto kHandler, class E>
    static void CallNamed(const ListenerSlot& slot, [[maybe_unused]] void* event) {
        if constexpr (!kIsMethod<kHandler>) {
            kHandler(*static_cast<E*>(event));
        } else if constexpr (kTakesEvent<kHandler>) {
            (static_cast<ReceiverOf<kHandler>*>(slot.receiver)->*kHandler)(*static_cast<E*>(event));
        } else {
            (static_cast<ReceiverOf<kHandler>*>(slot.receiver)->*kHandler)();
        }
    }

    template <class E, class Closure>
    static void Call(const Closure& call, [[maybe_unused]] void* event) {
        if constexpr (std::is_invocable_v<const Closure&>) {
            call();
        } else {
            call(*static_cast<E*>(event));
        }
    }

    template <class E, class Closure>
    static void CallClosure(const ListenerSlot& slot, void* event) {
        Call<E>(*static_cast<const Closure*>(slot.receiver), event);
    }

    /// Calls a copy: the closure may add a listener, and so move its slot, while it runs.
    template <class E, class Closure>
    static void CallSmallClosure(const ListenerSlot& slot, void* event) {
        std::array<unsigned char, sizeof(Closure)> bytes;
        std::memcpy(bytes.data(), slot.handler.data(), sizeof(Closure));
        Call<E>(std::bit_cast<Closure>(bytes), event);
    }

    /// Adds a method or function unless the target already has the very same.
    void Insert(EventTarget& target, TypeId event, const ListenerSlot& slot, bool flag);
    void InsertClosure(EventTarget& target, TypeId event, const ListenerSlot& slot, bool flag, OwnedClosure closure);
    void Erase(EventTarget& target, TypeId event, const ListenerSlot& named, bool flag);
    /// Forgets the member at `place`, which the last one takes.
    void Drop(std::size_t place);

    std::vector<Member> members_;
};

/// Base of an object that listens: whatever it added goes when it does.
class EventReceiver {
protected:
    ListenerGroup listeners_;
};

}  // namespace quartermile
