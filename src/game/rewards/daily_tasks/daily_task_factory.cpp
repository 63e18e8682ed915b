/*
 * Sorts daily task kinds into one pool per slot and finds them again by id. Register reads the
 * slot from the kind's definition; Find searches the pools in turn, while GetDailyTaskUIInfo looks
 * just in the pool that the definition names. LoadDailyTaskFactory hands the builders of new and
 * saved tasks to the host.
 */
#include "game/rewards/daily_tasks/daily_task_factory.h"

#include <algorithm>

#include "game/rewards/daily_tasks/daily_task_sets.h"
#include "host/engine/assertion.h"
#include "host/engine/log.h"
#include "host/engine/project_database.h"

namespace quartermile {
namespace {

using Record = DailyTaskFactory::Record;

DailyTaskSlot GetPoolIndexForDailyTask(std::string_view id) {
    const Definition* definition = FindDailyTaskDefinition(id);
    // Without a definition the kind falls back to the Career pool, on registration as on lookup.
    if (!definition) return DailyTaskSlot::Career;

    const auto name = std::ranges::find(kDailyTaskSlotNames, definition->GetString("Slot"));
    if (name == kDailyTaskSlotNames.end())
        ContentFailed(Format("%s.Slot: there is no such slot", definition->GetPlace()));
    // The position of the name becomes the slot, so kDailyTaskSlotNames must list the names in the
    // order of the DailyTaskSlot values, counted from 0.
    return static_cast<DailyTaskSlot>(name - kDailyTaskSlotNames.begin());
}

// The pointer leads into the pool's vector, so a later Register may invalidate it.
const Record* FindIn(const std::vector<Record>& pool, std::string_view id) {
    const auto found = std::ranges::find(pool, id, &Record::id);
    return found == pool.end() ? nullptr : &*found;
}

}  // namespace

void DailyTaskFactory::Register(Record kind) {
    // Worked out and logged before the move below, which takes the id away with the record.
    const DailyTaskSlot slot = GetPoolIndexForDailyTask(kind.id);
    WriteLog("Registered DailyTask with ID %s for slot #%d", kind.id, SlotNumber(slot));
    pools_[slot].push_back(std::move(kind));
}

const Record* DailyTaskFactory::Find(std::string_view id) const {
    for (const std::vector<Record>& pool : pools_) {
        if (const Record* kind = FindIn(pool, id)) return kind;
    }
    return nullptr;
}

const DailyTaskUIInfo* DailyTaskFactory::GetDailyTaskUIInfo(std::string_view id) const {
    const std::vector<Record>& pool = pools_[GetPoolIndexForDailyTask(id)];
    if (const Record* kind = FindIn(pool, id)) return &kind->dailyTaskUIInfo;
    // An empty pool gives null without this message.
    if (!pool.empty()) WriteLog("Failed to find daily task record with ID %s", id);
    return nullptr;
}

const Definition* FindDailyTaskDefinition(std::string_view id) {
    const Definition* definition = ProjectDatabase::GetInstance().FindEntityByName(id);
    if (!definition) WriteLog("Failed to find definition for daily task with ID %s", id);
    return definition;
}

void LoadDailyTaskFactory() {
    ScriptDailyTaskGenerator& generator = ScriptDailyTaskGenerator::GetInstance();
    generator.SetFactory(GenerateNewDailyTasks);
    generator.SetFactoryFromSavings(CreateDailyTasksFromSavings);
}

}  // namespace quartermile
