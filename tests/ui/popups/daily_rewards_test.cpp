/*
 * Plays the daily calendar popup through scripted commands and checks its texts, its payments and
 * the screen it leads to. Each test first writes its own calendar over a copy of the shipped
 * content, then starts the game, because the content directory has to be set before Start. Time is
 * moved by NextDay or by outside commands, after which the popup offers the day's prize. Profile
 * balances taken before and after show what was paid.
 */
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/daily_rewards_manager.h"
#include "host/services/player_profile.h"
#include "host/services/sprites_storage.h"
#include "support/daily_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

class DailyRewardsTest : public DailyTest {
protected:
    /// Starts the game with these days in its calendar.
    void StartWith(std::string_view days) {
        content_.CopyShippedContent();
        content_.Write("data/daily.json", Format(R"({"rewardMilestones": [{"ladderWins": 0, "multiplier": 1}],
            "bikeMilestones": [{"ladderWins": 0, "bike": "gloam", "hard": 1}], "calendar": [%s]})",
                                                 days));
        options_.contentDirectory = content_.GetPath().string();
        Start();
    }

    void StartWithThreeDays() {
        StartWith(R"({"reward": {"HardCurrency": 1500}}, {"reward": {"Helmet": "hornet"}},
                     {"reward": {"Blueprint": {"bike": "burr", "count": 1}}, "critical": true})");
    }

    Sprite IconOf(std::string_view state) const { return Get<Picture>(Format("%s/item_pic", state))->GetSprite(); }

private:
    TemporaryFolder content_;
};

TEST_F(DailyRewardsTest, OnTheFirstDayItOnlyInformsAndOnlyWhenAsked) {
    StartWithThreeDays();
    Play("restart; wait 1");
    EXPECT_EQ(State(), "Lobby");

    Play("tap daily_tasks_btn2; tap calendar_btn");
    EXPECT_EQ(Text("prizes_grid"), "Day 1 1,500 To come Day 2 To come Day 3 To come Special");
    // Reward ids count from zero while the texts count from one, so reward_1 is Day 2, the helmet.
    EXPECT_EQ(IconOf("reward_1/locked"), Sprites().GetHelmetSprite("hornet"));
    EXPECT_EQ(IconOf("reward_2/locked"), Sprites().GetGarageIcon());
    EXPECT_EQ(Text("daily_reward_claim/timer"), DailyTaskManager::GetInstance().GetTimeToResetAsText());
    EXPECT_FALSE(IsShown("claim_btn"));
    Play("tap ok_btn");
    EXPECT_EQ(State(), "DailyTasks");
}

TEST_F(DailyRewardsTest, ItsTimerIsFilledAsThePopupIsFirstDrawn) {
    StartWithThreeDays();
    Play("outside time 86400; until DailyRewardClaimLayout");
    EXPECT_EQ(Text("daily_reward_claim/timer"), DailyRewardsManager::GetInstance().GetTimeToClaimRewardAsString());
}

TEST_F(DailyRewardsTest, ARewardIsPaidOnThePressAndNeverAgainThatDay) {
    StartWithThreeDays();
    const int gold = Profile().GetHardCurrency();
    NextDay();
    EXPECT_FALSE(IsShown("ok_btn") || IsShown("close_btn"));
    // Back must not dismiss an unclaimed reward. The button is held, not tapped, so the balance
    // can be read between press and release: the payment belongs to the press.
    Play("back; hold claim_btn");
    EXPECT_EQ(Text("hard_balance"), Localizer::GetInstance().FormatCurrency(gold + 1500));

    const ButtonPtr claim = Get<ButtonBox>("claim_btn");
    // A second press is sent straight to the button while it is still held; the final balance
    // proves that it pays nothing.
    claim->Dispatch(ButtonBoxPressedEvent{claim});
    Play("release claim_btn");
    EXPECT_EQ(State(), "Lobby");
    Play("restart; wait 1");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_EQ(Profile().GetHardCurrency(), gold + 1500);
}

TEST_F(DailyRewardsTest, MissedDaysForfeitNothingAndTheCalendarBeginsAgain) {
    StartWithThreeDays();
    NextDay();
    // 500000 seconds are more than five days, yet the calendar moves just from Day 1 to Day 2.
    Play("tap claim_btn; outside time 500000; restart; until DailyRewardClaimLayout");
    EXPECT_EQ(Text("prizes_grid"), "Day 1 1,500 Claimed Day 2 Ready Day 3 To come Special");
    Play("tap claim_btn");
    EXPECT_TRUE(Profile().IsHelmetObtained("hornet"));

    NextDay();
    Play("tap claim_btn; tap daily_tasks_btn2; tap calendar_btn");
    EXPECT_EQ(Profile().GetBlueprint("burr").count, 1);
    // After the last day is claimed the calendar still shows it as passed; the next day starts
    // over at Day 1.
    EXPECT_TRUE(IsShown("reward_2/passed"));

    Play("tap close_btn; back");
    NextDay();
    EXPECT_EQ(Text("prizes_grid"), "Day 1 1,500 Ready Day 2 To come Day 3 To come Special");
}

TEST_F(DailyRewardsTest, AChestIsOpenedInItsSceneWhichLeadsBackToTheLobby) {
    StartWith(R"({"reward": {"Chest": "race_small"}})");
    NextDay();
    Play("tap claim_btn");
    // Counted before the chest is opened: the cards are already in the profile, so the scene must
    // add none.
    const int cards = Profile().GetBikeUpgradeCardsCount();
    EXPECT_GT(cards, 0);
    EXPECT_EQ(State(), "ChestScene");
    Play("tap Sensor; until ChestPrizePopUp; wait 10; tap forward_btn");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_EQ(Profile().GetBikeUpgradeCardsCount(), cards);
}

}  // namespace
}  // namespace quartermile
