#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace quartermile {

/// Counts this thread's calls of `operator new` from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::int64_t GetCount() const;
    /// Shows the count for each iteration as the column "allocations".
    void Report(benchmark::State& state) const;

private:
    std::int64_t start_;
};

}  // namespace quartermile
