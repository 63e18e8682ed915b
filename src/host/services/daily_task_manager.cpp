/*
 * Applies progress to a task through one setter, which stores the new state before it notifies.
 */
#include "host/services/daily_task_manager.h"

#include <algorithm>

namespace quartermile {

DailyTask::DailyTask(std::string id, std::string name, std::string description, Reward reward, int neededExecutionCount,
                     RewardingTaskState state)
    : id(std::move(id)),
      name(std::move(name)),
      description(std::move(description)),
      reward(std::move(reward)),
      neededExecutionCount(neededExecutionCount),
      state_(state) {}

void DailyTask::ExecuteNTimes(int times) {
    if (IsCompleted() || times <= 0) return;
    // Adds only what is still missing: at 3 of 5, four more executions add min(4, 2) = 2, giving 5
    // and completion.
    const int count = state_.executionCount + std::min(times, neededExecutionCount - state_.executionCount);
    SetState({count, count == neededExecutionCount});
}

void DailyTask::ResetExecutionCount() {
    // A count already at zero sends no notification.
    if (!IsCompleted() && state_.executionCount > 0) SetState({});
}

void DailyTask::SetState(RewardingTaskState state) {
    state_ = state;
    if (onChanged) onChanged();
}

}  // namespace quartermile
