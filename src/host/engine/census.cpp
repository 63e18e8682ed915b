#include "host/engine/census.h"

namespace quartermile {

Census::Entry::Entry(Kind kind) {
    const Census* census = Host::IsRunning() ? Host::Current().Find<Census>() : nullptr;
    if (!census) return;
    count_ = census->CounterOf(kind);
    ++*count_;
}

Census::Entry::Entry(const Entry& other) : count_(other.count_) {
    if (count_) ++*count_;
}

Census::Entry::~Entry() { Withdraw(); }

void Census::Entry::Withdraw() {
    if (count_) --*count_;
    count_.reset();
}

}  // namespace quartermile
