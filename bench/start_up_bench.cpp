#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "console/driver.h"

namespace quartermile {
namespace {

/// The peak is the whole process's: run this benchmark alone to read it.
void StartToLobby(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) Driver driver({.seed = 1, .skipTutorials = true});

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(StartToLobby)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quartermile
