// The game must reach its lobby in under 50 ms.

#include <benchmark/benchmark.h>

#include "playing.h"

namespace quartermile {
namespace {

/// Reads and checks all the content, loads the logic, shows the lobby, and shuts down again.
void StartToLobby(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) const Driver driver(SeededOptions());
}

BENCHMARK(StartToLobby)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quartermile
