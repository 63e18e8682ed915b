#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "memory_bench.h"
#include "screens_bench.h"

namespace {

constexpr std::string_view kUsage = R"(quartermile_bench [--smoke] [BENCHMARK OPTIONS]

  --smoke    runs every benchmark once, for a single iteration, to show that each still works: nothing is timed,
             and the status is 1 when any of them fails
)";

/// Whether an argument, of those that end in a null, is `flag`.
auto Is(std::string_view flag) {
    return [flag](const char* argument) { return argument && argument == flag; };
}

/// Shows the console's table, and notes whether a benchmark failed.
class FailureNotingReporter final : public benchmark::ConsoleReporter {
public:
    FailureNotingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        failed = failed || std::ranges::any_of(runs, &Run::error_occurred);
        ConsoleReporter::ReportRuns(runs);
    }

    bool failed = false;
};

/// A benchmark that cannot be set up is shown as failed, with the reason, and the others still run.
void SetUp(const char* name, const std::function<void()>& setUp) {
    try {
        setUp();
    } catch (const std::exception& error) {
        benchmark::RegisterBenchmark(name, [reason = std::string(error.what())](benchmark::State& state) {
            state.SkipWithError(reason.c_str());
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc + 1);
    const bool smoke = std::erase_if(arguments, Is("--smoke")) > 0;
    std::string minimalTime = "--benchmark_min_time=0";
    if (smoke) arguments.insert(arguments.end() - 1, minimalTime.data());
    // The library's own help follows, and ends the program.
    if (std::ranges::any_of(arguments, Is("--help"))) std::fputs(kUsage.data(), stdout);
    int count = static_cast<int>(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

    // First: registering the screens starts games.
    SetUp("MemoryAtLobby", [&] { quartermile::RegisterMemoryBenchmarks(smoke); });
    SetUp("Open", [&] { quartermile::RegisterScreenBenchmarks(smoke); });
    FailureNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(smoke ? &reporter : nullptr);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
