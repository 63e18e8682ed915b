/*
 * Turns a definition into an objective or a requirement by looking up the kind that its "ID"
 * names. The two factories share that lookup but are separate registries, so an id registered with
 * one is unknown to the other. Kinds must be registered before the first lookup that needs them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/logic.h"
#include "game/rewards/kind_registry.h"
#include "host/engine/project_database.h"
#include "host/services/star_task.h"

namespace quartermile {

/// A family whose definitions name their kind in the parameter "ID".
template <class Product>
class DefinedKindRegistry : public KindRegistry<Product, const std::string&, const Definition&> {
protected:
    explicit DefinedKindRegistry(std::string_view family)
        : KindRegistry<Product, const std::string&, const Definition&>(family) {}

    /// Null when no kind has that id.
    std::unique_ptr<Product> Create(const Definition& definition) const {
        const std::string& id = definition.GetString("ID");
        // The base class depends on Product, so its members are found only through this->. The id
        // goes to the created object along with the whole definition, from which it reads its own
        // parameters.
        if (const auto* record = this->Find(id)) return record->create(id, definition);
        WriteLog("Failed to found %s with ID %s", this->GetFamily(), id);
        return nullptr;
    }
};

struct StarTaskObjectiveFactory : DefinedKindRegistry<StarTaskObjective>, SharedRecord<StarTaskObjectiveFactory> {
    StarTaskObjectiveFactory() : DefinedKindRegistry("StarTaskObjective") {}

    std::unique_ptr<StarTaskObjective> CreateObjective(const Definition& definition) const {
        return Create(definition);
    }
};

struct StarTaskRequirementFactory : DefinedKindRegistry<StarTaskRequirement>, SharedRecord<StarTaskRequirementFactory> {
    StarTaskRequirementFactory() : DefinedKindRegistry("StarTaskRequirement") {}

    std::unique_ptr<StarTaskRequirement> CreateRequirement(const Definition& definition) const {
        return Create(definition);
    }
};

}  // namespace quartermile
