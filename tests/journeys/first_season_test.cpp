/*
 * Plays a new player's career from the first steps to the first race won in the second season, and
 * then checks the profile and the counters that were kept on the way.
 */
#include "host/services/player_profile.h"
#include "support/career_player.h"

namespace quartermile {
namespace {

using JourneyTest = CareerPlayer;
IN_BOTH_EDITIONS(JourneyTest);

TEST_P(JourneyTest, ANewPlayerWinsTheWholeFirstSeasonAndRidesIntoTheSecond) {
    Start();
    PlayTo("");
    Restart();
    WinSeason(0);
    WinStarTasks(0);
    WinRace(1, "ladder_race_opened");
    // What is checked below is read after this restart, so it must have reached the save.
    Restart();

    const progress::Season& first = Profile().GetSeason(0);
    EXPECT_TRUE(first.AreStarTasksUnlocked());
    EXPECT_EQ(first.GetStarTask().GetCompletedTasksWithinAllSlotsCount(),
              first.GetStarTask().GetTotalTasksWithinAllSlotsCount());
    EXPECT_EQ(Profile().GetSeason(1).GetCurrentLadderTrackIndex(), 1);
    EXPECT_GT(Profile().GetBikeIds().size(), 2u);
    EXPECT_GT(sideJobs_, 0);
    // In freemium at least one refuel must have been needed, in premium none.
    EXPECT_EQ(refuels_ > 0, IsFreemium());
    EXPECT_THAT(tutorialsMet_, testing::IsSupersetOf({"SideJobTutorialPoint", "StarTasksTutorialPoint"}));
    RecordProperty("figures",
                   Format("%d races, %d side jobs, %d refuels, %d restarts", races_, sideJobs_, refuels_, restarts_));
}

}  // namespace
}  // namespace quartermile
