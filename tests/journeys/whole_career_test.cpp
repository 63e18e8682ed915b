#include <algorithm>
#include <set>
#include <string>

#include "host/services/achievement_manager.h"
#include "host/services/career_data.h"
#include "host/services/game_data.h"
#include "host/services/player_profile.h"
#include "support/career_player.h"

namespace quartermile {
namespace {

using WholeCareerTest = CareerPlayer;
IN_BOTH_EDITIONS(WholeCareerTest);

// Every season is ridden, and then its star tasks, on what its bosses, stars and coins bring.
TEST_P(WholeCareerTest, ANewPlayerWinsEverySeasonAndEveryLevelOfTheSeasonsAchievement) {
    Start();
    PlayTo("");
    Restart();
    // The first steps announce the bikes that they unlock; the career announces each of the others once.
    std::multiset<std::string> unlockable;
    const GameData& data = GameData::GetInstance();
    for (const BikeData& bike : data.GetBikes()) {
        if (data.GetBlueprintCostForBike(bike.bikeId) > 0 && !Profile().IsBikeUnlocked(bike.bikeId)) {
            unlockable.insert(data.GetBikeDisplayForBikeId(bike.bikeId).fullName);
        }
    }
    const int seasons = CareerData::GetInstance().GetSeasonsCount();
    for (int season = 0; season < seasons; ++season) {
        WinSeason(season);
        WinStarTasks(season);
    }
    Restart();

    for (int season = 0; season < seasons; ++season) {
        EXPECT_TRUE(Profile().GetSeason(season).AreStarTasksUnlocked()) << season;
    }
    Play("tap user_btn; tap achievements_page_btn; tap collect_all_btn");
    const auto& achievements = AchievementManager::GetInstance().GetAchievements();
    const auto seasonsWon =
        std::ranges::find(achievements, "CompleteSeason", [](const auto& each) { return each->id; });
    ASSERT_NE(seasonsWon, achievements.end());
    EXPECT_EQ((*seasonsWon)->GetCurrentValue(), seasons);
    EXPECT_EQ((*seasonsWon)->GetCurrentLevel(), Achievement::kFinalLevel);
    EXPECT_EQ((*seasonsWon)->GetCurrentValue(), (*seasonsWon)->GetCurrentLevelRecord().endValue);
    // Each bike that blueprints unlock is announced once, by the prize that completes it.
    EXPECT_EQ(std::multiset(bikesUnlocked_.begin(), bikesUnlocked_.end()), unlockable)
        << testing::PrintToString(bikesUnlocked_);
    RecordProperty("figures",
                   Format("%d races, %d side jobs, %d refuels, %d restarts", races_, sideJobs_, refuels_, restarts_));
}

}  // namespace
}  // namespace quartermile
