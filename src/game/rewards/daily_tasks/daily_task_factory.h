#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic.h"
#include "host/engine/sprite.h"
#include "host/services/daily_task_manager.h"

namespace quartermile {

/// What the daily-task screen shows for a kind, and where the row's button leads.
struct DailyTaskUIInfo {
    std::string redirectionButtonText;
    std::string actionText;
    std::optional<Sprite> redirectionButtonIcon;
    std::string triggerName;
};

using DailyTaskCreator = std::function<std::shared_ptr<DailyTask>(const std::string& id, const std::string& name,
                                                                  const std::string& description, const Reward& reward,
                                                                  int neededExecutionCount, RewardingTaskState state)>;

/// Kinds that share a class are told apart by `traits`, which its constructor takes before those of `DailyTask`.
template <class Kind, class... Traits>
DailyTaskCreator MakeDailyTaskCreator(Traits... traits) {
    return [traits...](const auto&... arguments) { return std::make_shared<Kind>(traits..., arguments...); };
}

/// Whether a kind may be offered to the player now, with this needed count.
using DailyTaskFeasibility = std::function<bool(int neededCount)>;

/// The kinds of daily tasks, in one pool for each slot.
class DailyTaskFactory : public SharedRecord<DailyTaskFactory> {
public:
    struct Record {
        /// Also the name of the kind's definition.
        std::string id;
        DailyTaskCreator CreateDailyTask;
        DailyTaskFeasibility IsAvailable;
        DailyTaskUIInfo dailyTaskUIInfo;
    };

    /// Puts the kind into the pool that its definition names.
    void Register(Record kind);

    const std::vector<Record>& GetPool(DailyTaskSlot slot) const { return pools_[slot]; }
    /// Both answer null for an id that is not registered.
    const Record* Find(std::string_view id) const;
    const DailyTaskUIInfo* GetDailyTaskUIInfo(std::string_view id) const;

private:
    PerDailyTaskSlot<std::vector<Record>> pools_;
};

/// Null, with a line in the log, when the content lacks it.
const Definition* FindDailyTaskDefinition(std::string_view id);

/// The log counts the slots from 1.
inline int SlotNumber(DailyTaskSlot slot) { return static_cast<int>(slot) + 1; }

void LoadDailyTaskFactory();

}  // namespace quartermile
