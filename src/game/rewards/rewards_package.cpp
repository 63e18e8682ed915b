#include "game/rewards/rewards_package.h"

#include "game/logic.h"
#include "game/rewards/achievements/achievement_kinds.h"
#include "game/rewards/consolation_prizes/consolation_prize_kinds.h"
#include "game/rewards/star_tasks/star_task_set_factory.h"

namespace quartermile {

void LoadRewardsPackage() {
    Require(LoadAchievementKinds);
    Require(LoadConsolationPrizeKinds);
    Require(LoadStarTaskSetFactory);
}

}  // namespace quartermile
