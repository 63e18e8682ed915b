#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/engine/type_id.h"

namespace quartermile {

/// Owns at most one object of each type, and destroys them in the reverse order of their arrival.
class InstanceStore {
public:
    InstanceStore() = default;
    InstanceStore(const InstanceStore&) = delete;
    InstanceStore& operator=(const InstanceStore&) = delete;
    ~InstanceStore();

    /// Takes over `object`, to be found as `type`. A second call can make one object known under another type.
    void Add(TypeId type, std::shared_ptr<void> object);
    void* Find(TypeId type) const;
    void Clear();

private:
    struct Entry {
        TypeId type;
        std::shared_ptr<void> object;
    };

    std::vector<Entry> entries_;
    std::unordered_map<TypeId, void*> index_;
};

}  // namespace quartermile
