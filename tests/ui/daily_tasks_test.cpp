/*
 * Plays scripted taps against the daily tasks screen and the popup for a finished task, then
 * compares the texts, icons and states that result. Tests that depend on particular tasks deal
 * them first, as an id, a reward, a target and the progress so far; the Combo entry feeds the
 * super task row. Where a text depends on game data or on the clock, the expected value is asked
 * of the same manager, so the tests hold whatever the current time is.
 */
#include "host/engine/wall_clock.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"
#include "support/daily_test.h"

namespace quartermile {
namespace {

using DailyTasksScreenTest = DailyTest;
using testing::HasSubstr;

const Reward kBlueprints{.type = Reward::Type::Blueprint, .blueprint = {"gloam", 2}};

std::string BlueprintBikeName() { return GameData::GetInstance().GetBikeDisplayForBikeId("gloam").fullName; }

TEST_F(DailyTasksScreenTest, RowsShowTheirTasksAndAnUnknownOneIsHidden) {
    Deal({{"WinLadderRaces", SoftCurrencyReward(1500), 3, {1, false}},
          {"Retired", Gold(1), 1, {}},
          {"OpenBoxes", Gold(4), 2, {2, true}},
          {"Combo", kBlueprints, 3, {1, false}}});
    Play("restart");
    // An exact count, so a surplus or missing lookup of the unknown id fails the test as well.
    EXPECT_EQ(CountLogged("Failed to found record for daily task with ID Retired"), 2);
    EXPECT_TRUE(IsShown("daily_tasks_btn2/promo_corner"));

    Play("tap daily_tasks_btn2");
    // The text of a row joins the labels inside it, so one comparison covers the title, the
    // progress 1 of 3, the reward and the button's caption.
    EXPECT_EQ(Text("task_1"), "Win ladder races 1/3 WON 1500 CAREER");
    EXPECT_FALSE(IsShown("task_2"));
    // The hidden task keeps its slot: the third one dealt stays in task_3 and does not move up.
    EXPECT_EQ(Text("task_3"), "Open boxes 2/2 OPENED 4 Done");
    EXPECT_EQ(Get<TextLabel>("task_1/reward")->GetIcon(), Sprites().GetSoftCurrencyIcon());
    EXPECT_EQ(Get<TextLabel>("task_3/reward")->GetIcon(), Sprites().GetHardCurrencyIcon());
    EXPECT_EQ(Text("super_task"), "Complete all three daily tasks " + BlueprintBikeName() + " 2");

    Play("back");
    EXPECT_FALSE(IsShown("daily_tasks_btn2/promo_corner"));
}

TEST_F(DailyTasksScreenTest, EachButtonLeadsToWhereItsTaskIsDone) {
    Deal({{"BeatBoss", Gold(1), 1, {}}, {"RefuelBike", Gold(1), 1, {}}, {"PerformUpgrade", Gold(1), 1, {}}});
    const std::pair<std::string, std::string> rows[]{
        {"task_1", "Career"}, {"task_2", "Garage"}, {"task_3", "Upgrades"}};
    // A tap leaves the screen for another state, so each round has to be led back to it by the
    // trigger.
    for (const auto& [row, state] : rows) {
        GameLogic::EmitTrigger("garageRedirectDailyTasks");
        Play("until DailyTasks; tap " + row + "/redirection_btn");
        EXPECT_EQ(State(), state);
    }
}

TEST_F(DailyTasksScreenTest, ANewSetRefillsTheOpenScreenAtMidnightAndAfterALongSleep) {
    // The timer rises in the first case only.
    for (const int sleep : {2, 86400 + 1}) {
        Start();
        Deal({{"OpenBoxes", Gold(4), 2, {2, true}},
              {"GainCoins", Gold(1), 10, {}},
              {"Retired", Gold(1), 1, {}},
              {"Combo", Gold(1200), 3, {3, true}}});
        // Stops two seconds before the reset. A sleep of 2 lands on it, and the time left jumps
        // from 2 to a whole day. A sleep of 86401 ends 86399 seconds into the new day, so the time
        // left falls from 2 to 1, and a rise cannot be what reveals the new set.
        WallClock::GetInstance().Advance(DailyTaskManager::GetInstance().GetTimeToResetInSeconds() - 2);
        Play("tap daily_tasks_btn2");
        EXPECT_EQ(Text("super_task"), "All tasks completed! 1200 Done");

        WallClock::GetInstance().Advance(sleep);
        driver_->Wait(0.1);
        EXPECT_EQ(Text("time_left"), DailyTaskManager::GetInstance().GetTimeToResetAsText());
        EXPECT_THAT(Text("super_task"), testing::StartsWith("Complete all three daily tasks "));
        // The dealt super task paid gold and the dealt third row was hidden, so a blueprint and a
        // visible task_3 can only come from the new set.
        EXPECT_TRUE(IsShown("super_task/blueprint"));
        EXPECT_TRUE(CanTap("task_1/redirection_btn"));
        EXPECT_TRUE(IsShown("task_3"));

        const int triggers = CountLogged("[STATE] Trigger");
        Play("tap task_2/redirection_btn");
        // A refill that bound the button a second time would add two triggers for one tap.
        EXPECT_EQ(CountLogged("[STATE] Trigger"), triggers + 1);
    }
}

TEST_F(DailyTasksScreenTest, ItsTimerIsFilledAsTheScreenThatANewDayReloadsIsFirstDrawn) {
    Play("tap daily_tasks_btn2; outside time 86400");
    ASSERT_EQ(State(), "DailyTasks");
    // Read with no wait in between, so a timer that is filled only by a later tick would fail
    // here.
    EXPECT_EQ(Text("time_left"), DailyTaskManager::GetInstance().GetTimeToResetAsText());
}

TEST_F(DailyTasksScreenTest, TheCollectPopupWaitsForTheLobbyAndTellsOfTheFirstTaskOnly) {
    // Combo needs a single finished task, so GainCoins completes it too, and the popup still has
    // to name GainCoins alone.
    Deal({{"GainCoins", Gold(1200), 10, {}}, {"Combo", kBlueprints, 1, {}}});
    Play("tap career_btn");
    // Overshoots the target of 10; the popup is expected to print 10 of 10 and not 25.
    Profile().AddSoftCurrency(25);
    const int gold = Profile().GetHardCurrency();
    Play("wait 1");
    EXPECT_EQ(State(), "Career");

    Play("back; until DailyTaskCollectReward");
    EXPECT_EQ(Text("task"), "Payday Earn coins 10 of 10");
    EXPECT_EQ(Text("reward"), "1,200");
    EXPECT_EQ(Get<Picture>("hard/Movie")->GetSprite(), Sprites().GetHardCurrencyIcon());

    Play("tap ok_btn; wait 1");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_EQ(Profile().GetHardCurrency(), gold);
}

TEST_F(DailyTasksScreenTest, TheCollectPopupShowsBlueprintsAndWithNothingPendingNoReward) {
    Deal({{"GainCoins", kBlueprints, 10, {}}});
    Profile().AddSoftCurrency(10);
    Play("until DailyTaskCollectReward");
    EXPECT_EQ(Text("reward"), BlueprintBikeName() + " 2");

    Play("back");
    // Opens the popup by its trigger after the pending reward has been dismissed. It has to open
    // without a reward and still offer a way out.
    GameLogic::EmitTrigger("to_dailyTaskCollectReward");
    Play("until DailyTaskCollectReward");
    EXPECT_FALSE(IsShown("reward"));
    EXPECT_TRUE(CanTap("ok_btn"));
}

}  // namespace
}  // namespace quartermile
