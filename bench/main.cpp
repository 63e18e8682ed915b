#include <benchmark/benchmark.h>

#include "memory_bench.h"
#include "screens_bench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // First: registering the screens starts games.
    quartermile::MeasureMemoryAtLobby();
    quartermile::RegisterScreenBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
