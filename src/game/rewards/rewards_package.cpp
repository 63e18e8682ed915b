/*
 * Loads the reward families one after another, each through `Require`.
 */
#include "game/rewards/rewards_package.h"

#include "game/logic.h"
#include "game/rewards/achievements/achievement_kinds.h"
#include "game/rewards/consolation_prizes/consolation_prize_kinds.h"
#include "game/rewards/daily_tasks/daily_tasks_package.h"
#include "game/rewards/star_tasks/star_task_set_factory.h"
#include "host/services/build_constants.h"

namespace quartermile {

void LoadRewardsPackage() {
    Require(LoadAchievementKinds);
    Require(LoadConsolationPrizeKinds);
    // Outside the freemium edition the daily task package is not loaded from here, so nothing may
    // count on its kinds being registered.
    if (Build().VERSION_IS_FREEMIUM) Require(LoadDailyTasksPackage);
    Require(LoadStarTaskSetFactory);
}

}  // namespace quartermile
