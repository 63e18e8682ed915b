/*
 * Pins down the order, identity and lifetime of event listeners. Groups add handlers to targets, a
 * dispatch runs the target's own listeners and then those of its parent, and handlers leave marks
 * in a trace that the tests compare with the expected order. Much of the code changes listeners,
 * groups or targets in the middle of a dispatch or while a closure is being destroyed. The census
 * count of listeners shows whether removal really released them.
 */
#include "host/engine/events.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "host/engine/engine_test.h"

namespace quartermile {
namespace {

// Ping can be stopped and Pong cannot. As separate types they also show that a listener hears its
// own event type alone.
struct Ping : StoppableEvent {};
struct Pong {};

struct Counter {
    void OnPing(const Ping&) { ++calls; }
    int calls = 0;
};

class EventsTest : public EngineTest {
protected:
    // Empties the trace as it returns it, so consecutive calls can be compared independently.
    std::string Send(EventTarget& target) {
        target.Dispatch(Ping{});
        return TakeTrace();
    }

    EventTarget parent_;
    // Declared after parent_, which it refers to, and before group_, so that the group is
    // destroyed first, while both targets still exist.
    EventNode node_{parent_};
    ListenerGroup group_;
};

TEST_F(EventsTest, ListenersOfTheTypeRunInOrderAndThenThoseOfTheParent) {
    // Added first but heard last, since the parent's turn comes after the node's own listeners.
    group_.Add<Ping>(parent_, Note("p"));
    group_.Add<Ping>(node_, Note("a"));
    group_.Add<Pong>(node_, Note("!"));
    group_.Add<Ping>(node_, Note("b"));
    EXPECT_EQ(Send(node_), "abp");
    EXPECT_EQ(Send(parent_), "p");

    group_.RemoveFrom(node_);
    EXPECT_EQ(Send(node_), "p");
    // RemoveFrom took the Pong listener along with the two for Ping, which leaves just the
    // parent's.
    EXPECT_EQ(Count(Census::Kind::Listener), 1);
}

TEST_F(EventsTest, StoppingSparesTheParentAndWhenImmediateTheOtherListeners) {
    EventTarget alone;
    bool immediately = false;
    // Covers a target with a parent and one without. The cast gives the braced list a single
    // element type.
    for (EventTarget* target : {static_cast<EventTarget*>(&node_), &alone}) {
        // Captures the flag by reference, so setting it later changes the listeners already added.
        group_.Add<Ping>(*target, [&](Ping& ping) { ping.StopPropagation(immediately); });
        group_.Add<Ping>(*target, Note("a"));
    }
    group_.Add<Ping>(parent_, Note("p"));
    EXPECT_EQ(Send(node_), "a");
    EXPECT_EQ(Send(alone), "a");
    immediately = true;
    EXPECT_EQ(Send(node_), "");
    EXPECT_EQ(Send(alone), "");
}

TEST_F(EventsTest, ReceiverHandlerAndFlagMakeAListenerTheVerySame) {
    Counter first;
    Counter second;
    group_.Add<&Counter::OnPing>(node_, &first);
    // The same receiver and method again add nothing, so first is called once per dispatch.
    group_.Add<&Counter::OnPing>(node_, &first);
    group_.Add<&Counter::OnPing>(node_, &second);
    // Neither removal matches: this one differs in the flag, the next one in the target.
    group_.Remove<&Counter::OnPing>(node_, &first, false);
    group_.Remove<&Counter::OnPing>(parent_, &first);
    Send(node_);
    group_.Remove<&Counter::OnPing>(node_, &first);
    Send(node_);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 2);

    group_.Add<&Counter::OnPing>(node_, &first);
    group_.Remove<&Counter::OnPing>(node_, &second);
    Send(node_);
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 2);
}

TEST_F(EventsTest, ListenersRemovedByNameLeaveTheRestInOrderAndInTheirGroups) {
    Counter first;
    Counter second;
    ListenerGroup other;
    group_.Add<Ping>(node_, Note("a"));
    other.Add<&Counter::OnPing>(node_, &first);
    group_.Add<&Counter::OnPing>(node_, &second);
    other.Add<Ping>(node_, Note("b"));
    group_.Add<Ping>(node_, Note("c"));
    group_.Add<Pong>(node_, Note("x"));

    group_.Remove<&Counter::OnPing>(node_, &first);  // whichever group added it
    EXPECT_EQ(Send(node_), "abc");
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    // The listeners left are a, second, b, c and x. The one for first is gone, although other had
    // added it.
    EXPECT_EQ(Count(Census::Kind::Listener), 5);

    other.RemoveFrom(node_);
    // Holds only if removing first through group_ also took it off the books of other.
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_EQ(Send(node_), "ac");
    group_.Remove<&Counter::OnPing>(node_, &second);
    group_.RemoveFrom(node_);
    EXPECT_TRUE(group_.IsEmpty());
    EXPECT_EQ(Send(node_), "");
    node_.Dispatch(Pong{});
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(second.calls, 2);
    EXPECT_EQ(Count(Census::Kind::Listener), 0);
}

TEST_F(EventsTest, RemovingFromATargetEndsEachOfItsClosuresAtOnce) {
    // The closure becomes the sole owner of this value, so the weak pointer tells when the closure
    // is destroyed: during RemoveFrom, not at some later dispatch.
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watch = captured;
    int calls = 0;
    ListenerGroup other;
    group_.Add<Ping>(node_, [&calls] { ++calls; });
    group_.Add<Ping>(node_, [kept = std::move(captured)] {});
    other.Add<Ping>(node_, Note("b"));
    group_.Add<Ping>(node_, [&calls] { ++calls; });

    group_.RemoveFrom(node_);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Send(node_), "b");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Count(Census::Kind::Listener), 1);
}

TEST_F(EventsTest, ASmallClosureMayAddListenersBesideItselfWhileItRuns) {
    struct Adder {
        std::string* trace;
        ListenerGroup* group;
        EventTarget* target;
        int calls = 0;
    } adder{&trace_, &group_, &node_};
    ListenerGroup once;
    once.Add<Ping>(node_, [&adder] {
        // Sixteen additions make the storage grow under the running closure. None of them runs in
        // this dispatch, so calls reaches 16, not 32, after the second.
        for (int i = 0; i < 16; ++i) adder.group->Add<Ping>(*adder.target, [&adder] { ++adder.calls; });
        *adder.trace += "!";  // reads its capture after its slot has moved
    });
    EXPECT_EQ(Send(node_), "!");
    // Without this the second dispatch would add sixteen more and leave another "!".
    once.Clear();
    EXPECT_EQ(Send(node_), "");
    EXPECT_EQ(adder.calls, 16);
    EXPECT_EQ(Count(Census::Kind::Listener), 16);
}

TEST_F(EventsTest, AMethodReachesItsOwnBaseAndTheOverrideOfAVirtualOne) {
    struct Named {
        virtual ~Named() = default;
        virtual void Speak() { trace += "base "; }
        std::string trace;
    };
    // Two bases with data cannot share one address, so at least one of them lies apart from the
    // start of Loud. A listener has to convert &loud to the base that its method belongs to.
    struct Loud : Counter, Named {
        void Speak() override { trace += "loud "; }
        void OnPingWithTrace(Ping&) { trace += "event "; }
    };
    Loud loud;
    // Speak takes no event, so the event type is named here. With OnPingWithTrace it follows from
    // the parameter.
    group_.Add<Ping, &Named::Speak>(node_, &loud);
    group_.Add<&Loud::OnPingWithTrace>(node_, &loud);
    group_.Add<&Counter::OnPing>(node_, &loud);
    // Repeats the first listener, so "loud " appears once.
    group_.Add<Ping, &Named::Speak>(node_, &loud);
    Send(node_);
    EXPECT_EQ(loud.trace, "loud event ");
    EXPECT_EQ(loud.calls, 1);

    group_.Remove<Ping, &Named::Speak>(node_, &loud);
    Send(node_);
    EXPECT_EQ(loud.trace, "loud event event ");
}

TEST_F(EventsTest, AMethodWithoutTheEventNamesTheSameTypeWhetherConstOrNot) {
    struct Quiet {
        void Hush() { ++calls; }
        int calls = 0;
    };
    Quiet quiet;
    // const Ping and Ping name one event type, so the second Add is a duplicate and the Remove
    // below matches either spelling.
    group_.Add<const Ping, &Quiet::Hush>(node_, &quiet);
    group_.Add<Ping, &Quiet::Hush>(node_, &quiet);
    Send(node_);
    EXPECT_EQ(quiet.calls, 1);

    group_.Remove<const Ping, &Quiet::Hush>(node_, &quiet);
    Send(node_);
    EXPECT_EQ(quiet.calls, 1);
}

TEST_F(EventsTest, WhatIsAddedOrAddedAgainDuringADispatchWaitsForTheNext) {
    Counter counter;
    ListenerGroup once;
    group_.Add<Ping>(parent_, Note("p"));
    once.Add<Ping>(node_, [&] {
        // Removes the listener that is running. Its captures are still used below, so the closure
        // has to outlive its own removal until it returns.
        once.Clear();
        // Removed and added again, the counter counts as new and misses this dispatch, although
        // its turn had not come yet.
        group_.Remove<&Counter::OnPing>(node_, &counter);
        group_.Add<&Counter::OnPing>(node_, &counter);
        for (int i = 0; i < 8; ++i) group_.Add<Ping>(node_, Note("a"));
        // Has to wait too, although the parent's listeners run later in this same dispatch.
        group_.Add<Ping>(parent_, Note("q"));
        group_.Add<Pong>(node_, Note("x"));
    });
    group_.Add<&Counter::OnPing>(node_, &counter);

    EXPECT_EQ(Send(node_), "p");
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(Send(node_), "aaaaaaaapq");
    EXPECT_EQ(counter.calls, 1);
    node_.Dispatch(Pong{});
    EXPECT_EQ(TakeTrace(), "x");
}

TEST_F(EventsTest, ANestedDispatchLeavesTheOuterOneInItsPlace) {
    ListenerGroup once;
    once.Add<Ping>(node_, [&] {
        // Clears the group before dispatching again, which prevents endless recursion and also
        // drops the "!" listener before its turn.
        once.Clear();
        node_.Dispatch(Ping{});
        trace_ += "|";
    });
    once.Add<Ping>(node_, Note("!"));
    group_.Add<Ping>(node_, Note("a"));
    group_.Add<Ping>(node_, Note("b"));
    // The nested dispatch gives "ab", the handler adds "|", and the outer one goes on behind the
    // handler with its own "ab".
    EXPECT_EQ(Send(node_), "ab|ab");
}

TEST_F(EventsTest, AHandlerMayDestroyItsGroupAndItsTarget) {
    auto target = std::make_unique<EventNode>(parent_);
    auto owner = std::make_unique<ListenerGroup>();
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watch = captured;
    owner->Add<Ping>(*target, [&, kept = std::move(captured)] {
        owner.reset();
        target.reset();
        // Group and target are gone, but the running closure and what it captured live on until it
        // returns.
        EXPECT_FALSE(watch.expired());
        // The one left is the parent's "p". The "!" listener went with its target.
        EXPECT_EQ(Count(Census::Kind::Listener), 1);
    });
    group_.Add<Ping>(*target, Note("!"));
    group_.Add<Ping>(parent_, Note("p"));

    // The parent is still reached after the node that started the dispatch has been destroyed.
    EXPECT_EQ(Send(*target), "p");
    EXPECT_TRUE(watch.expired());
    group_.RemoveFrom(parent_);
    // Destroying the target also took "!" out of group_, so clearing the parent leaves nothing
    // behind.
    EXPECT_TRUE(group_.IsEmpty());
}

// A target without a parent, and an event that cannot be stopped, take paths of their own.
TEST_F(EventsTest, EveryPathLetsAHandlerChangeTheListenersDispatchAgainAndDestroyTheTarget) {
    constexpr int kAdded = 16;  // more than a new type's first room, so that the slots move
    // Runs one scenario per event type, with or without a parent. The first argument serves to
    // pass the type, and the two strings are the traces of the first and second dispatch.
    const auto check = [&]<class E>(E, bool withParent, const std::string& first, const char* second) {
        SCOPED_TRACE(testing::Message() << typeid(E).name() << (withParent ? " with a parent" : " alone"));
        std::unique_ptr<EventTarget> target;
        if (withParent) {
            target = std::make_unique<EventNode>(parent_);
        } else {
            target = std::make_unique<EventTarget>();
        }
        ListenerGroup changer;
        ListenerGroup later;
        bool nested = false;
        bool destroy = false;
        changer.Add<E>(*target, [&] {
            if (destroy) {
                trace_ += "d";
                target.reset();
                return;
            }
            trace_ += "a";
            // Lets just the first call change the listeners, so the nested dispatch below does not
            // nest again.
            if (std::exchange(nested, true)) return;
            // Removes "b" before its turn, so it appears in neither the nested nor the outer
            // dispatch.
            later.RemoveFrom(*target);
            for (int i = 0; i < kAdded; ++i) changer.Add<E>(*target, Note("+"));
            target->Dispatch(E{});
        });
        later.Add<E>(*target, Note("b"));
        changer.Add<E>(*target, Note("c"));
        group_.Add<E>(parent_, Note("p"));

        target->Dispatch(E{});
        EXPECT_EQ(TakeTrace(), first);
        destroy = true;
        target->Dispatch(E{});
        EXPECT_EQ(TakeTrace(), second);
        EXPECT_TRUE(changer.IsEmpty());
        EXPECT_TRUE(later.IsEmpty());
        group_.Clear();
        EXPECT_EQ(Count(Census::Kind::Listener), 0);
    };
    const std::string added(kAdded, '+');
    // The outer "a" is followed by the nested "a", "c", the sixteen added marks and "p". The outer
    // dispatch then resumes with "c" and "p", skipping the additions. In the second dispatch "d"
    // destroys the target, so just the parent's "p" follows.
    check(Ping{}, true, "aac" + added + "pcp", "dp");
    check(Pong{}, true, "aac" + added + "pcp", "dp");
    // Without a parent both traces lose their "p", and the rest is the same.
    check(Ping{}, false, "aac" + added + "c", "d");
    check(Pong{}, false, "aac" + added + "c", "d");
}

TEST_F(EventsTest, WhatAClosureOwnsMayAddListenersAsItDies) {
    struct Heir {
        // Runs while the closure's listener is being removed, so the target has to accept new
        // listeners, also of a type it has not had, in the middle of a removal.
        ~Heir() {
            for (int i = 0; i < 8; ++i) later->Add<Ping>(*target, note);
            later->Add<Pong>(*target, note);
        }
        ListenerGroup* later;
        EventTarget* target;
        std::function<void()> note;
    };
    ListenerGroup once;
    ListenerGroup later;
    // The shared pointer lets the closure be copied or moved without running the destructor of
    // Heir early.
    once.Add<Ping>(node_, [heir = std::make_shared<Heir>(&later, &node_, Note("a"))] {});
    group_.Add<Ping>(node_, Note("b"));
    once.Clear();
    EXPECT_EQ(Send(node_), "baaaaaaaa");
    node_.Dispatch(Pong{});
    EXPECT_EQ(TakeTrace(), "a");

    later.RemoveFrom(node_);
    EXPECT_EQ(Send(node_), "b");
    node_.Dispatch(Pong{});
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(Count(Census::Kind::Listener), 1);
}

TEST_F(EventsTest, ATargetFindsTheListenersOfEachOfManyEventTypes) {
    std::string expected;
    // Forty types get listeners first and are then sent in order, giving "012" up to "39". Another
    // forty are sent without a listener, which leaves no mark, then with one, giving "+". Type 0
    // follows each time, to show that it is still found after the additions.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (group_.Add<std::integral_constant<int, N>>(node_, Note(std::to_string(N))), ...);
        ((node_.Dispatch(std::integral_constant<int, N>{}), expected += std::to_string(N)), ...);
        // Each of these is sent before it has a listener, and the first type again after each of them.
        ((node_.Dispatch(std::integral_constant<int, 100 + N>{}),
          group_.Add<std::integral_constant<int, 100 + N>>(node_, Note("+")),
          node_.Dispatch(std::integral_constant<int, 100 + N>{}), node_.Dispatch(std::integral_constant<int, 0>{}),
          expected += "+0"),
         ...);
    }
    (std::make_integer_sequence<int, 40>());
    EXPECT_EQ(TakeTrace(), expected);
}

TEST_F(EventsTest, AClosureMayBeTheLastOwnerOfItsTargetAndOfOtherListeners) {
    auto target = std::make_shared<EventTarget>();
    auto other = std::make_shared<ListenerGroup>();
    other->Add<Ping>(*target, Note("a"));
    other->Add<Ping>(node_, Note("b"));
    // The target now holds a listener that owns the target, so the resets below destroy neither
    // object.
    group_.Add<Ping>(*target, [target, other] {});
    target.reset();
    other.reset();

    // Destroying this closure frees the target that stored it and the other group, whose listeners
    // go too, all while group_ is still clearing.
    group_.Clear();
    EXPECT_EQ(Count(Census::Kind::Listener), 0);
}

}  // namespace
}  // namespace quartermile
