/*
 * Builds the star tasks of a set from nested definitions and gives the host the function that does
 * so. Each task gets its slot and track first, then the objectives and requirements that the
 * factories can make. Loading asks for both groups of kinds before it hands over the builder, as a
 * kind not yet registered would be left out of the tasks.
 */
#include "game/rewards/star_tasks/star_task_set_factory.h"

#include "game/rewards/definitions.h"
#include "game/rewards/star_tasks/objective_kinds.h"
#include "game/rewards/star_tasks/requirement_kinds.h"
#include "game/rewards/star_tasks/star_task_factories.h"

namespace quartermile {
namespace {

template <class Kinds>
std::string ListIds(const Kinds& kinds) {
    std::string list;
    // Every id is followed by the separator, the last one too: ids a and b give "a, b, ", and an
    // empty collection gives an empty string.
    for (const auto& kind : kinds) list += kind->id + ", ";
    return list;
}

StarTaskPtr CreateTask(const Definition& definition) {
    const auto task = std::make_shared<StarTask>(definition.GetNamed<StarTaskSlot>("Slot", kStarTaskSlotNames),
                                                 RequireEntityByPath(definition.GetString("Track")));
    for (const Definition& entry : definition.GetArray("Objectives")) {
        // A null result means an unknown kind, which the factory has logged. Skipping it keeps the
        // rest of the task, which then has fewer conditions than its definition lists.
        if (auto objective = StarTaskObjectiveFactory::GetInstance().CreateObjective(entry)) {
            task->AddObjective(std::move(objective));
        }
    }
    for (const Definition& entry : definition.GetArray("Requirements")) {
        if (auto requirement = StarTaskRequirementFactory::GetInstance().CreateRequirement(entry)) {
            task->AddRequirement(std::move(requirement));
        }
    }
    WriteLog("Created StarTask with objectives [%s] and requirements [%s]", ListIds(task->GetObjectives()),
             ListIds(task->GetRequirements()));
    return task;
}

}  // namespace

StarTaskSet CreateStarTaskSet(const Definition& definition) {
    StarTaskSet set(definition);
    const std::vector<Definition>& taskDefinitions = definition.GetArray("Tasks");
    WriteLog("Star task defs: %d", taskDefinitions.size());
    for (const Definition& taskDefinition : taskDefinitions) {
        const StarTaskPtr task = CreateTask(taskDefinition);
        // The set files the task under the slot that was read from its own definition.
        set.AddTask(task->slot, task);
    }
    return set;
}

void LoadStarTaskSetFactory() {
    Require(LoadStarTaskObjectiveKinds);
    Require(LoadStarTaskRequirementKinds);
    StarTaskSetGenerator::GetInstance().SetFactory(CreateStarTaskSet);
}

}  // namespace quartermile
