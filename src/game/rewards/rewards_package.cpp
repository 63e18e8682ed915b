#include "game/rewards/rewards_package.h"

#include "game/logic.h"
#include "game/rewards/achievements/achievement_kinds.h"
#include "game/rewards/consolation_prizes/consolation_prize_kinds.h"

namespace quartermile {

void LoadRewardsPackage() {
    Require(LoadAchievementKinds);
    Require(LoadConsolationPrizeKinds);
}

}  // namespace quartermile
