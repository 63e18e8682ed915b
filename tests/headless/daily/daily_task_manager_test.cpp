/*
 * Follows the daily tasks through races, restarts, midnight, a replaced profile and the premium
 * edition. The tests deal known tasks, let play or added currency advance them, and then read the
 * counts and balances. A restart between steps shows that the state comes from what was saved.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "headless/daily/days.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/services/daily_rewards_manager.h"
#include "support/daily_test.h"

namespace quartermile {
namespace {

using enum DailyTaskSlot;
using DailyTaskManagerTest = DailyTest;

// As the pay of the combo it shows a double payment at once, since the count would become 2.
const Reward kBlueprint{.type = Reward::Type::Blueprint, .blueprint = {"gloam", 1}};

TEST_F(DailyTaskManagerTest, ProgressSurvivesARestartAndEachTaskIsPaidOnce) {
    // The pay of the second task is what completes the third.
    Deal({{"PlayLadderRaces", Gold(3), 1, {}},
          {"WinLadderRaces", SoftCurrencyReward(5000), 2, {}},
          {"GainCoins", Gold(40), 5000, {}},
          {"Combo", kBlueprint, 3, {}}});
    const int gold = Profile().GetHardCurrency();

    // The first win finishes the one-race task for 3 gold, brings the second task to 1 of 2 and
    // the combo to 1 of 3.
    Win(TrackType::Normal, {});
    Play("restart");
    EXPECT_EQ(Profile().GetHardCurrency(), gold + 3);
    EXPECT_EQ(Task(Metagame).GetExecutionCount(), 1);
    EXPECT_EQ(Task(Combo).GetExecutionCount(), 1);

    // The first round finishes the second task, whose 5000 coins fill the third, which pays 40
    // gold: 3 + 40 = 43, and the combo reaches 3. The second round must pay nothing more than the
    // consolation prizes.
    for (int race = 0; race < 2; ++race) {
        const int coins = Profile().GetSoftCurrency();
        Win(TrackType::Normal, {});
        EXPECT_EQ(Profile().GetSoftCurrency(), coins + ConsolationSum() + (race == 0 ? 5000 : 0));
        Play("restart");
        EXPECT_EQ(Profile().GetHardCurrency(), gold + 43);
        EXPECT_EQ(Profile().GetBlueprint("gloam").count, 1);
        EXPECT_EQ(Task(Combo).GetExecutionCount(), 3);
    }
}

TEST_F(DailyTaskManagerTest, TheSetIsRenewedAtMidnightAndNotByAClockSetBack) {
    Deal({{"GainCoins", Gold(1), 100, {40, false}}});
    // Cleared so that the flag can be seen to stay unset until the renewal sets it.
    HostedProfile().SetDailyTasksUpdated(false);
    WallClock::GetInstance().Advance(-3.0 * kSecondsPerDay);
    Play("restart");
    driver_->Wait(1);
    // Stops two seconds short of the reset, so the restart still finds the old set at 40 and the
    // wait below crosses midnight.
    WallClock::GetInstance().Advance(DailyTaskManager::GetInstance().GetTimeToResetInSeconds() - 2);
    Play("restart");
    EXPECT_EQ(Task(Career).GetExecutionCount(), 40);
    EXPECT_FALSE(Profile().IsDailyTasksUpdated());

    driver_->Wait(2);
    EXPECT_NE(Task(Career).id, "GainCoins");
    EXPECT_EQ(Task(Combo).id, "Combo");
    EXPECT_TRUE(Profile().IsDailyTasksUpdated());
}

TEST_F(DailyTaskManagerTest, WhileDisabledNothingCountsOrPopsUpButTheComboIsThere) {
    DailyTaskManager& manager = DailyTaskManager::GetInstance();
    manager.Disable();
    manager.Disable();
    NextDay();
    EXPECT_EQ(State(), "Lobby");
    EXPECT_EQ(Task(Combo).id, "Combo");

    Deal({{"GainCoins", Gold(1), 100, {}}});
    Profile().AddSoftCurrency(30);
    manager.Enable();
    // A repeated Enable must not make events count twice, or the 5 coins below would show as 10.
    // The 30 coins added while disabled stay uncounted.
    manager.Enable();
    Profile().AddSoftCurrency(5);
    EXPECT_EQ(Task(Career).GetExecutionCount(), 5);

    manager.EnableShowingPopUps(false);
    // The balance and the task's count are both above zero already, so adding the largest int
    // tests that neither overflows. The count stops at its goal of 100.
    Profile().AddSoftCurrency(std::numeric_limits<int>::max());
    driver_->Wait(1);
    EXPECT_EQ(Task(Career).GetExecutionCount(), 100);
    EXPECT_EQ(State(), "Lobby");

    manager.EnableShowingPopUps(true);
    Play("until DailyTaskCollectReward; tap ok_btn; until DailyRewardClaimLayout");
}

TEST_F(DailyTaskManagerTest, AReplacedProfileBringsItsOwnTasks) {
    Deal({{"GainCoins", Gold(1), 100, {40, false}}});
    // Exported at 40 of 100, before the 60 coins finish the task, so the replacement has to bring
    // back an unfinished one.
    const Json earlier = Hosted<SaveManager>().ExportProfile();
    Profile().AddSoftCurrency(60);

    Hosted<SaveManager>().ReplaceProfile(DataReader(earlier, "cloud"));
    EXPECT_TRUE(DailyTaskManager::GetInstance().GetUnclaimedDailyTasks().empty());
    EXPECT_EQ(DailyTaskManager::GetInstance().GetTask(Metagame), nullptr);
    // One coin moves the count from 40 to exactly 41, so the restored task is listening, and only
    // once.
    Profile().AddSoftCurrency(1);
    EXPECT_EQ(Task(Career).GetExecutionCount(), 41);
}

TEST_F(DailyTaskManagerTest, ThePremiumEditionHasNothingDaily) {
    Start(Edition::Premium);
    NextDay();
    EXPECT_EQ(CountLogged("Registered DailyTask"), 0);
    EXPECT_EQ(DailyTaskManager::GetInstance().GetTask(Combo), nullptr);
    EXPECT_FALSE(DailyRewardsManager::GetInstance().IsRewardAvailable());
    EXPECT_EQ(State(), "Lobby");
}

}  // namespace
}  // namespace quartermile
