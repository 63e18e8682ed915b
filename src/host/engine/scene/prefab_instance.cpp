/*
 * Builds a prefab's entities and keeps them together as the instance moves. The instance's
 * position is held apart from theirs, so it survives `Clone` and `Unload`.
 */
#include "host/engine/scene/prefab_instance.h"

#include <algorithm>

#include "host/engine/project_database.h"

namespace quartermile {

PrefabInstance::PrefabInstance(const Definition& instanceTemplate) : capacity_(instanceTemplate.GetInt("Capacity")) {}

void PrefabInstance::Clone(const Definition& prefab, std::string name) {
    const std::vector<Definition>& parts = prefab.GetArray("Entities");
    Assert(std::ssize(parts) <= capacity_, "the prefab has more entities than its template has room for");

    name_ = std::move(name);
    entities_.clear();
    // Fresh parts stand at prefab coordinates, so the instance's position is added once.
    for (const Definition& part : parts) entities_.emplace_back(PrefabEntity::Create(part))->position += position_;
}

void PrefabInstance::SetPosition(Vec3 position) {
    // Shifting by the difference keeps each entity's own offset: moving the instance from x 10 to
    // 15 takes an entity from 12 to 17.
    for (const auto& entity : entities_) entity->position += position - position_;
    position_ = position;
}

void PrefabInstance::Advance(float seconds) {
    // Over a copy: a handler may unload the instance.
    for (const auto& entity : std::vector(entities_)) entity->Advance(seconds);
}

// The first match wins; `Require` turns null into a failed assertion.
std::shared_ptr<PrefabEntity> PrefabInstance::Find(std::string_view entityName) const {
    const auto found = std::ranges::find(entities_, entityName, &SceneEntity::name);
    return found == entities_.end() ? nullptr : *found;
}

}  // namespace quartermile
