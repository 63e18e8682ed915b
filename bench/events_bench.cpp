// A dispatch may cost at most 1.5 times the plain loop over as many functions, and must allocate nothing.

#include <functional>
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

std::vector<Receiver> MakeReceivers(const benchmark::State& state) {
    return std::vector<Receiver>(static_cast<std::size_t>(state.range(0)));
}

template <class Send>
void Measure(benchmark::State& state, Send send) {
    Tick tick;
    const AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        send(tick);
        benchmark::ClobberMemory();
    }
    allocations.Report(state);
}

/// A game's listeners are `Mixed`. With one kind alone, the plain loop's call only ever has one address to predict.
enum class Handler { Closure, Method, Mixed };

constexpr bool IsMethod(Handler kind, std::ptrdiff_t place) {
    return kind == Handler::Mixed ? place % 2 == 0 : kind == Handler::Method;
}

template <Handler Kind>
void PlainLoop(benchmark::State& state) {
    std::vector<Receiver> receivers = MakeReceivers(state);
    std::vector<std::function<void(Tick&)>> functions;
    for (Receiver& receiver : receivers) {
        if (IsMethod(Kind, &receiver - receivers.data())) {
            functions.emplace_back(std::bind_front(&Receiver::OnTick, &receiver));
        } else {
            functions.emplace_back([&receiver](const Tick& tick) { receiver.OnTick(tick); });
        }
    }
    Measure(state, [&](Tick& tick) {
        for (const auto& function : functions) function(tick);
    });
}

template <Handler Kind>
void Dispatch(benchmark::State& state) {
    std::vector<Receiver> receivers = MakeReceivers(state);
    EventTarget target;
    ListenerGroup listeners;
    for (Receiver& receiver : receivers) {
        if (IsMethod(Kind, &receiver - receivers.data())) {
            listeners.Add(target, &receiver, &Receiver::OnTick);
        } else {
            listeners.Add<Tick>(target, [&receiver](const Tick& tick) { receiver.OnTick(tick); });
        }
    }
    Measure(state, [&](Tick& tick) { target.Dispatch(tick); });
}

BENCHMARK(PlainLoop<Handler::Closure>)->Arg(10)->Arg(100);
BENCHMARK(Dispatch<Handler::Closure>)->Arg(10)->Arg(100);
BENCHMARK(PlainLoop<Handler::Method>)->Arg(10)->Arg(100);
BENCHMARK(Dispatch<Handler::Method>)->Arg(10)->Arg(100);
BENCHMARK(PlainLoop<Handler::Mixed>)->Arg(10)->Arg(100);
BENCHMARK(Dispatch<Handler::Mixed>)->Arg(10)->Arg(100);

}  // namespace
}  // namespace quartermile
