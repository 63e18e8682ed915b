// Each benchmark here has its plain form beside it, under the same name followed by "/plain", measured in the same
// process; bench/ratios.py divides the one by the other. A dispatch may cost at most 2.5 times the plain loop for one
// listener, 1.3 times for ten and 1.15 times for a hundred, and must allocate nothing; adding and removing a listener
// at most 12 times the plain form; listeners of other event types at most 5% more.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "host/engine/events.h"

namespace quartermile {
namespace {

struct Tick {
    unsigned amount = 1;
};

struct Receiver {
    void OnTick(const Tick& tick) { total += tick.amount; }
    unsigned total = 0;
};

template <int N>
struct Other {};

/// The plainest form of a dispatch: a loop over functions that hold lambdas calling the handler.
using PlainListeners = std::vector<std::function<void(const Tick&)>>;

template <class Work>
void Measure(benchmark::State& state, Work work) {
    const AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        work();
        benchmark::ClobberMemory();
    }
    allocations.Report(state);
}

/// A game's listeners are mixed. With one kind alone, each loop's call only ever has one address to predict, so the
/// plain form of the mixed case holds two kinds of lambda in turn.
enum class Kind { Closures, Methods, Mixed };

constexpr bool IsMethod(Kind kind, std::size_t place) {
    return kind == Kind::Mixed ? place % 2 == 0 : kind == Kind::Methods;
}

void AddPlain(PlainListeners& plain, Receiver& receiver, bool otherKind) {
    if (otherKind) {
        plain.emplace_back([&receiver](const Tick& tick) { receiver.OnTick(tick); });
    } else {
        plain.emplace_back([&receiver](const Tick& tick) { receiver.OnTick(tick); });
    }
}

void AddListener(ListenerGroup& group, EventTarget& target, Receiver& receiver, bool isMethod) {
    if (isMethod) {
        group.Add<&Receiver::OnTick>(target, &receiver);
    } else {
        group.Add<Tick>(target, [&receiver](const Tick& tick) { receiver.OnTick(tick); });
    }
}

void Dispatch(benchmark::State& state, Kind kind, std::size_t count) {
    std::vector<Receiver> receivers(count);
    EventTarget target;
    ListenerGroup group;
    for (std::size_t i = 0; i < receivers.size(); ++i) AddListener(group, target, receivers[i], IsMethod(kind, i));
    Tick tick;
    Measure(state, [&] { target.Dispatch(tick); });
}

void PlainDispatch(benchmark::State& state, Kind kind, std::size_t count) {
    std::vector<Receiver> receivers(count);
    PlainListeners plain;
    for (std::size_t i = 0; i < receivers.size(); ++i) AddPlain(plain, receivers[i], kind == Kind::Mixed && i % 2 == 0);
    const Tick tick;
    Measure(state, [&] {
        for (const auto& listener : plain) listener(tick);
    });
}

constexpr std::size_t kBeside = 10;

/// One listener added and removed again, beside ten others of the same target and event.
void AddRemove(benchmark::State& state, bool isMethod) {
    std::vector<Receiver> receivers(kBeside + 1);
    EventTarget target;
    ListenerGroup others;
    for (std::size_t i = 0; i < kBeside; ++i) AddListener(others, target, receivers[i], i % 2 == 0);
    Receiver& added = receivers.back();
    ListenerGroup one;
    if (isMethod) {
        Measure(state, [&] {
            one.Add<&Receiver::OnTick>(target, &added);
            one.Remove<&Receiver::OnTick>(target, &added);
        });
    } else {
        Measure(state, [&] {
            one.Add<Tick>(target, [&added](const Tick& tick) { added.OnTick(tick); });
            one.RemoveFrom(target);
        });
    }
}

void PlainAddRemove(benchmark::State& state) {
    std::vector<Receiver> receivers(kBeside + 1);
    PlainListeners plain;
    for (std::size_t i = 0; i < kBeside; ++i) AddPlain(plain, receivers[i], false);
    Receiver& added = receivers.back();
    Measure(state, [&] {
        plain.emplace_back([&added](const Tick& tick) { added.OnTick(tick); });
        benchmark::DoNotOptimize(plain.back());
        plain.pop_back();
    });
}

constexpr int kOtherTypes = 16;

template <int... N>
void AddOtherTypes(ListenerGroup& group, EventTarget& target, std::integer_sequence<int, N...> /*types*/) {
    (group.Add<Other<N>>(target, [] {}), ...);
}

/// Ten mixed listeners of the dispatched type, on a target that, unless `alone`, has listeners of other types first.
void OtherTypes(benchmark::State& state, bool alone) {
    std::vector<Receiver> receivers(kBeside);
    EventTarget target;
    ListenerGroup group;
    if (!alone) AddOtherTypes(group, target, std::make_integer_sequence<int, kOtherTypes>());
    for (std::size_t i = 0; i < receivers.size(); ++i) AddListener(group, target, receivers[i], i % 2 == 0);
    Tick tick;
    Measure(state, [&] { target.Dispatch(tick); });
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& [kind, name] :
         {std::pair{Kind::Closures, "closures"}, {Kind::Methods, "methods"}, {Kind::Mixed, "mixed"}}) {
        for (const std::size_t count : {1, 10, 100}) {
            const std::string measured = std::string("Dispatch/") + name + "/" + std::to_string(count);
            benchmark::RegisterBenchmark(measured.c_str(), Dispatch, kind, count);
            benchmark::RegisterBenchmark((measured + "/plain").c_str(), PlainDispatch, kind, count);
        }
    }
    for (const auto& [isMethod, name] : {std::pair{true, "AddRemove/method"}, {false, "AddRemove/closure"}}) {
        benchmark::RegisterBenchmark(name, AddRemove, isMethod);
        benchmark::RegisterBenchmark((std::string(name) + "/plain").c_str(), PlainAddRemove);
    }
    benchmark::RegisterBenchmark("OtherTypes", OtherTypes, false);
    benchmark::RegisterBenchmark("OtherTypes/plain", OtherTypes, true);
    return true;
}();

}  // namespace
}  // namespace quartermile
