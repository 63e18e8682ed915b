/*
 * Replaces the global operator new with one that adds to a tally for each thread before it calls
 * malloc. A counter keeps the tally's value from its construction and subtracts it later, so
 * counters can overlap and none resets another.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// The array and no-throw forms call these.

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace quartermile {

AllocationCounter::AllocationCounter() : start_(allocations) {}

std::int64_t AllocationCounter::GetCount() const { return allocations - start_; }

void AllocationCounter::Report(benchmark::State& state) const {
    const auto count = static_cast<double>(GetCount());
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace quartermile
