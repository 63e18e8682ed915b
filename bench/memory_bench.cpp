// The game must reach its lobby and stay under 30 MB, and not grow with the races played.

#include "memory_bench.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "playing.h"

namespace quartermile {
namespace {

constexpr int kRaces = 1000;
/// By then the first wins' cards and achievements are in the profile.
constexpr int kWarmUpRaces = 100;

double HeapKilobytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct LobbyMemory {
    double heapKilobytes = 0;
    double peakMegabytes = 0;
};

LobbyMemory atLobby;

/// Taken by `MeasureMemoryAtLobby`, before anything else has run in the process.
void MemoryAtLobby(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(atLobby);
    state.counters["heap_kB"] = atLobby.heapKilobytes;
    state.counters["peak_MB"] = atLobby.peakMegabytes;
}

/// Garage, race, results, garage. The peak is the whole process's: run this benchmark alone to read it.
void MemoryOverRaces(benchmark::State& state) {
    Driver driver(SeededOptions());
    int races = 0;
    double warmHeap = 0;
    for ([[maybe_unused]] auto iteration : state) {
        EnterFirstRace(driver);
        RideToResults(driver);
        driver.Wait(10);
        Follow(driver, "to_garage");
        if (++races == kWarmUpRaces) warmHeap = HeapKilobytes();
    }
    const double heap = HeapKilobytes();
    state.counters["heap_kB"] = heap;
    state.counters["growth_bytes"] = (heap - warmHeap) * 1024;
    state.counters["peak_MB"] = PeakMegabytes();
}

}  // namespace

void RegisterMemoryBenchmarks(bool once) {
    {
        const Driver driver(SeededOptions());
        atLobby = {.heapKilobytes = HeapKilobytes(), .peakMegabytes = PeakMegabytes()};
    }
    benchmark::RegisterBenchmark("MemoryAtLobby", MemoryAtLobby)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MemoryOverRaces", MemoryOverRaces)
        ->Iterations(once ? 1 : kRaces)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace quartermile
