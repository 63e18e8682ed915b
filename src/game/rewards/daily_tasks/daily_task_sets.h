#pragma once

#include "host/services/daily_task_manager.h"

namespace quartermile {

/// The count that a kind's definition asks for at this reward milestone.
int CalculateNeededExecutionCount(const Definition& definition, int milestoneIndex);

/// Draws a set of feasible kinds, none of them twice and, but for the combo, none of the previous set.
DailyTaskSet GenerateNewDailyTasks(const DailyTaskSet& previous);

/// Every task returns to its slot with the reward, needed count and progress that were saved.
DailyTaskSet CreateDailyTasksFromSavings(const DailyTaskSavings& savings);

}  // namespace quartermile
