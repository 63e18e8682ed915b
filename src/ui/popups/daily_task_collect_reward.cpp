/*
 * Puts up a popup about a finished daily task as soon as the layout has loaded. `DidLoad` asks the
 * task manager for its unclaimed tasks, passes the front one to `Show` to fill the labels and the
 * reward block, and then empties the manager's list. The manager holds the state; the popup itself
 * keeps none.
 */
#include "ui/popups/daily_task_collect_reward.h"

#include <string>

#include "game/rewards/daily_tasks/daily_task_factory.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "ui/base.h"
#include "ui/daily_task_widgets.h"
#include "ui/log_presses.h"

namespace quartermile {
namespace {

/// Tells of the first completed task that waits to be told of. The service has paid it already.
class DailyTaskCollectReward final : public ScreenLayout {
public:
    explicit DailyTaskCollectReward(WidgetPtr root) : ScreenLayout(std::move(root)) {
        WriteLog("DailyTaskCollectReward here!");
    }

    void DidLoad() override {
        LogPresses(*this, listeners_, "DailyTaskCollectReward");

        DailyTaskManager& manager = DailyTaskManager::GetInstance();
        const DailyTaskManager::Tasks& pending = manager.GetUnclaimedDailyTasks();
        // With nothing pending, both blocks are hidden and `Show` is skipped, since `front()` on
        // an empty list is undefined.
        root_->Require("task")->SetVisible(!pending.empty());
        root_->Require("reward")->SetVisible(!pending.empty());
        if (!pending.empty()) Show(*pending.front());

        // Clearing comes after `Show`, because `pending` is held by reference and its front task
        // is still being read there.
        manager.ClearUnclaimedDailyTasks();
        WriteLog("DailyTaskCollectReward did load");
    }

private:
    void WillUnload() override { WriteLog("DailyTaskCollectReward will unload"); }

    void Show(const DailyTask& task) const {
        const WidgetPtr info = root_->Require("task");
        info->Require<TextLabel>("task_name")->SetText(task.name);
        info->Require<TextLabel>("task_condition")->SetText(task.description);
        info->Require<TextLabel>("task_progress")->SetText(std::to_string(task.GetExecutionCount()));
        // Progress and goal go into separate labels: a task done 3 times out of 5 writes "3" here
        // above and "5" here.
        info->Require<TextLabel>("task_total")->SetText(std::to_string(task.neededExecutionCount));

        const WidgetPtr reward = root_->Require("reward");
        const std::string amount = Localizer::GetInstance().FormatCurrency(task.reward.currencyAmount);
        ShowDailyTaskReward(task.reward, *reward->Require("hard"), amount, *reward->Require("blueprint"));
    }
};

// The typed entries for the task match the `Require<TextLabel>` calls in `Show`, so change both
// together.
WidgetNeeds DailyTaskCollectRewardNeeds() {
    return {Need<Picture>("hard/Movie"),
            Need<TextLabel>("hard/number"),
            Need("reward"),
            Need("reward/blueprint"),
            Need("reward/hard"),
            Need("task"),
            Need<TextLabel>("task/task_condition"),
            Need<TextLabel>("task/task_name"),
            Need<TextLabel>("task/task_progress"),
            Need<TextLabel>("task/task_total")};
}

}  // namespace

void LoadDailyTaskCollectReward() {
    Require(LoadDailyTaskFactory);
    UI::RegisterLayout<DailyTaskCollectReward>("DailyTaskCollectReward", "popups/daily_task_collect_reward",
                                               DailyTaskCollectRewardNeeds());
}

}  // namespace quartermile
