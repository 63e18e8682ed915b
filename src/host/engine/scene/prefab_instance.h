#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/scene/prefab_entities.h"

namespace quartermile {

/// A copy of a prefab's entities. They move only while the instance is in the `ProjectDatabase`.
class PrefabInstance {
public:
    /// The template says how many entities the instance has room for.
    explicit PrefabInstance(const Definition& instanceTemplate);

    /// Replaces its entities with fresh copies of the prefab's.
    void Clone(const Definition& prefab, std::string name);
    /// Takes the entities along.
    void SetPosition(Vec3 position);
    /// Lets go of the entities.
    void Unload() { entities_.clear(); }

    void Advance(float seconds);

    template <class T>
    std::shared_ptr<T> Require(std::string_view entityName) const {
        std::shared_ptr<T> entity = std::dynamic_pointer_cast<T>(Find(entityName));
        if (!entity) AssertionFailed(Format("%s has no entity \"%s\" of the kind needed", name_, entityName));
        return entity;
    }

private:
    std::shared_ptr<PrefabEntity> Find(std::string_view entityName) const;

    int capacity_;
    std::string name_;
    Vec3 position_;
    std::vector<std::shared_ptr<PrefabEntity>> entities_;
};

}  // namespace quartermile
