#include "host/engine/instance_store.h"

#include "host/engine/assertion.h"

namespace quartermile {

InstanceStore::~InstanceStore() { Clear(); }

void InstanceStore::Add(TypeId type, std::shared_ptr<void> object) {
    Assert(index_.emplace(type, object.get()).second, "an object of this type is already there");
    entries_.push_back({type, std::move(object)});
}

void* InstanceStore::Find(TypeId type) const {
    const auto found = index_.find(type);
    return found == index_.end() ? nullptr : found->second;
}

void InstanceStore::Clear() {
    while (!entries_.empty()) {
        // Taken out first: its destructor may look up, or even add, other objects.
        const Entry last = std::move(entries_.back());
        entries_.pop_back();
        index_.erase(last.type);
    }
}

}  // namespace quartermile
