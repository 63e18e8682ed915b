#include "game/rewards/daily_tasks/daily_tasks_package.h"

#include "game/logic.h"
#include "game/rewards/daily_tasks/economy_kinds.h"
#include "game/rewards/daily_tasks/race_kinds.h"

namespace quartermile {

void LoadDailyTasksPackage() {
    Require(LoadCareerDailyTasks);

    // The metagame slot. No kind belongs to the multiplayer slot.
    Require(LoadWinWithoutNitroDailyTask);
    Require(LoadEconomyDailyTasks);
    Require(LoadMarginDailyTasks);

    Require(LoadComboDailyTask);
}

}  // namespace quartermile
