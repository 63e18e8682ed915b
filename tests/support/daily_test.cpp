/*
 * Puts chosen daily tasks into the running game by loading them as if from a save, and gives tests
 * the task that a slot holds.
 */
#include "support/daily_test.h"

#include <nlohmann/json.hpp>

#include "headless/content/item_json.h"
#include "headless/daily/days.h"
#include "headless/daily/headless_daily_task_manager.h"
#include "host/engine/assertion.h"

namespace quartermile {

void DailyTest::Deal(const std::vector<DailyTaskSaving>& tasks) {
    Json save{{"day", Today()}};
    // Tasks take the slot names in order, so two tasks fill the first two slots and the others get
    // no entry. There must not be more tasks than slot names.
    for (std::size_t slot = 0; const DailyTaskSaving& task : tasks) {
        save[kDailyTaskSlotNames[slot++]] = {{"id", task.id},
                                             {"reward", ToJson(task.reward)},
                                             {"needed", task.neededExecutionCount},
                                             {"count", task.state.executionCount},
                                             {"completed", task.state.completed}};
    }
    Hosted<HeadlessDailyTaskManager>().Load(DataReader(save, "dealt"));
    Hosted<SaveManager>().MarkChanged();
}

const DailyTask& DailyTest::Task(DailyTaskSlot slot) {
    const DailyTask* task = DailyTaskManager::GetInstance().GetTask(slot);
    Assert(task != nullptr, "the slot is empty");
    return *task;
}

}  // namespace quartermile
