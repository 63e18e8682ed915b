#include "game/tutorial/points/situational/situational_package.h"

#include "game/logic.h"

namespace quartermile {

// Of two points that one situation triggers, the earlier starts.
void LoadSituationalPackage() {
    Require(LoadDailyTasksMainInfoPoint);
    Require(LoadDailyTasksComboPoint);
    Require(LoadExtremeNitroPoint);
    Require(LoadSideJobPoint);
    Require(LoadFuelingPoint);
    Require(LoadShopPoint);
    Require(LoadStarTasksPoint);
    Require(LoadVanityHelmetsPoint);
    Require(LoadVanityTrailsPoint);
    Require(LoadBlackMarketPoint);
}

}  // namespace quartermile
