/*
 * Entries and tallies share ownership of the counters, so one that outlives the census can still
 * count down.
 */
#include "host/engine/census.h"

namespace quartermile {

std::shared_ptr<int> Census::RunningCounter(Kind kind) {
    const Census* census = Host::IsRunning() ? Host::Current().Find<Census>() : nullptr;
    return census ? census->CounterOf(kind) : nullptr;
}

Census::Entry::Entry(Kind kind) : count_(RunningCounter(kind)) {
    if (count_) ++*count_;
}

// A copy is one more owner, counted where the original is, whichever host runs now.
Census::Entry::Entry(const Entry& other) : count_(other.count_) {
    if (count_) ++*count_;
}

Census::Entry::~Entry() { Withdraw(); }

void Census::Entry::Withdraw() {
    if (count_) --*count_;
    count_.reset();
}

Census::Tally::Tally(Kind kind) : count_(RunningCounter(kind)) {}

}  // namespace quartermile
