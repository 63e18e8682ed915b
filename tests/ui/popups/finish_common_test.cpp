/*
 * Checks the results screen after a race: its reward rows, totals, slide-in animation, sounds,
 * fuel block and the ways out of it. Win and Lose bring a test to the screen with given rewards,
 * and Play then lets time pass or taps buttons. Expected amounts come from the profile and the
 * consolation prizes, so the screen is compared with what was really paid. Animation checks read
 * widget offsets and transparency at chosen moments, so the waits in the scripts matter.
 */
#include "ui/popups/finish_common.h"

#include <algorithm>

#include "host/engine/localizer.h"
#include "host/engine/sound_player.h"
#include "host/services/consolation_prize_manager.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/tutorial_keys.h"
#include "support/fuel.h"
#include "support/payout_test.h"
#include "ui/garage/garage_state.h"
#include "ui/popups/finish_animation.h"

namespace quartermile {
namespace {

using testing::ElementsAre;

Reward Prestige(int points) { return {.type = Reward::Type::Prestige, .prestigeAmount = points}; }

std::string Currency(int amount) { return Localizer::GetInstance().FormatCurrency(amount); }

int CountPlayed(std::string_view sound) {
    return static_cast<int>(std::ranges::count(SoundPlayer::GetInstance().GetPlayed(), sound));
}

class ResultsTest : public PayoutTest {
protected:
    // Lists the ids in child order without asking whether a row is shown.
    std::vector<std::string> RowIds() const {
        std::vector<std::string> ids;
        for (const WidgetPtr& row : Get("coins_params_grid")->GetChildren()) ids.push_back(row->GetId());
        return ids;
    }

    // A zero offset means that the box has reached its place; while it is still outside, the panel
    // on the right has 1.2.
    Vec2 OffsetOf(std::string_view path) const { return Get<TransformBox>(path)->GetFactor(); }
};

TEST_F(ResultsTest, TheRowsOfAWinAddUpToWhatWasPaid) {
    Start();
    const Recorder<FinishLayoutIsLoadedEvent> loaded(Game::GetInstance());
    // Preselected so that the check at the end shows the results screen clearing it.
    GarageState::GetInstance().selectedCategory = GarageCategory::Helmets;
    const int coins = Profile().GetSoftCurrency();
    Win(TrackType::Normal, {Prestige(7), SoftCurrencyReward(1500)});

    EXPECT_THAT(RowIds(), ElementsAre("fake_WinRace_coins", "$STR_PRIZE_FINISH_RACE_coins",
                                      "$STR_PRIZE_PERFECT_START_coins", "Perfect shifts_coins"));
    EXPECT_EQ(Text("fake_WinRace_coins"), "Race won 1,500");
    // The win row comes first in the grid, and the last row, at index 3, is compared with the
    // prize at index 3.
    const ConsolationPrize& shifts = *ConsolationPrizeManager::GetInstance().GetPrizes()[3];
    const WidgetPtr grid = Get("coins_params_grid");
    EXPECT_EQ(grid->GetChild(1)->Require<TextLabel>("coins_parameter_quantity")->GetText(), "");
    EXPECT_EQ(grid->GetChild(3)->Require<TextLabel>("coins_parameter_quantity")->GetText(),
              Format(" x%d", shifts.GetExecutionCount()));
    // The row shows the product, not the single prize: 4 shifts at 50 coins each would read " x4"
    // and 200.
    EXPECT_EQ(grid->GetChild(3)->Require<TextLabel>("coins_quantity")->GetText(),
              Currency(shifts.GetExecutionCount() * shifts.reward.currencyAmount));

    // Measured on the balance, so the total and the event have to agree with the payment and not
    // just with each other.
    const int paid = Profile().GetSoftCurrency() - coins;
    EXPECT_EQ(Text("coins_total"), Currency(paid));
    ASSERT_EQ(loaded.events.size(), 1);
    EXPECT_EQ(loaded.events[0].layout->GetTotalCoinsAmount(), paid);
    EXPECT_EQ(Text("pp_total"), "7");
    EXPECT_THAT(Text("user_level_progress"), testing::StartsWith("7/"));
    EXPECT_EQ(Text("player_info/player_time"), Format("%.3f", Race().playerRaceInfo.raceTime));
    EXPECT_LT(std::stof(Text("player_info/player_time")), std::stof(Text("rival_info/player_time")));
    EXPECT_FALSE(GarageState::GetInstance().selectedCategory);
    EXPECT_FALSE(CanTap("restart_btn"));
}

TEST_F(ResultsTest, ALossAfterAWinShowsNoWinRowAndTheRivalFirst) {
    Start();
    Win(TrackType::Normal, {SoftCurrencyReward(500), Prestige(7)});
    // The first results are closed before the second race, so a row left over from the win would
    // be noticed in the loss.
    Play("tap touch_sensor; back");
    Lose(TrackType::Normal, {SoftCurrencyReward(500), Prestige(7)});

    EXPECT_FALSE(IsShown("fake_WinRace_coins"));
    // The rewards passed to Lose are not paid: neither the 500 coins nor the 7 points count, and
    // just the consolation prizes remain.
    EXPECT_EQ(Text("coins_total"), Currency(ConsolationSum()));
    EXPECT_EQ(Text("pp_total"), "0");

    EXPECT_EQ(OffsetOf("right_info"), (Vec2{1.2f, 0}));
    // After 1.1 seconds the winner's panel, here the rival's, is in place while the player's is
    // still more than one unit to the left.
    Play("wait 1.1");
    EXPECT_EQ(OffsetOf("rival_info"), Vec2{});
    EXPECT_LT(OffsetOf("player_info").x, -1);
}

TEST_F(ResultsTest, ATapEndsTheAnimationWhileTheSoundsKeepTheirTimes) {
    Start();
    Win(TrackType::Normal, {SoftCurrencyReward(500)});
    const auto lastAmount =
        Get("coins_params_grid")->GetChildren().back()->Require<TransformBox>("coins_quantity_container");
    // The last row's amount starts out transparent, which makes it a good witness that the tap
    // finished the whole animation.
    EXPECT_EQ(lastAmount->GetColor().alpha, 0);

    Play("tap touch_sensor; wait 0.3");
    for (const char* box : {"top", "bottom", "player_info", "rival_info", "right_info"}) {
        EXPECT_EQ(OffsetOf(box), Vec2{}) << box;
    }
    EXPECT_EQ(Get<TransformBox>("coins_total_container")->GetScale(), (Vec2{1, 1}));
    EXPECT_EQ(lastAmount->GetColor().alpha, 1);
    EXPECT_EQ(lastAmount->GetFactor(), Vec2{});
    EXPECT_FALSE(CanTap("touch_sensor"));
    // The tap moves the boxes at once but not the sounds: 0.3 seconds in, this one is not yet due.
    EXPECT_EQ(CountPlayed("sfx_ui_winner_slide_appear"), 0);

    Play("wait 6");
    EXPECT_EQ(CountPlayed("sfx_ui_total"), 1);
    // Each row has two sounds, so four rows make 8, even though the animation was cut short.
    EXPECT_EQ(CountPlayed("sfx_ui_rewards_summary"), 2 * std::ssize(RowIds()));
}

TEST_F(ResultsTest, SoundsDueAfterSixSecondsAreDropped) {
    Start();
    // At two sounds each, nine rows would make 18; the 15 that are heard leave three beyond the
    // limit.
    TaskScheduler::GetInstance().Add(MakeFinishSounds(9));
    Play("wait 10");
    EXPECT_EQ(CountPlayed("sfx_ui_rewards_summary"), 15);
}

TEST_F(ResultsTest, ANewLevelIsAnnouncedOverTheResultsOnlineOrNot) {
    for (const bool online : {false, true}) {
        options_.constants.ONLINE_MODE = online;
        Start();
        Win(TrackType::Normal, {Prestige(1000)});
        EXPECT_EQ(State(), "RaceResults");

        Play("until PrestigeLevelUpLayout");
        EXPECT_EQ(Text("current_level"), std::to_string(Profile().GetPlayerLevel()));
        // The long wait gives a second announcement time to appear; the state after it shows that
        // none did.
        Play("tap ok_btn; wait 10");
        EXPECT_EQ(State(), "RaceResults");
        EXPECT_EQ(CountLogged("FinishPopUpCommon Now!"), 1);
        // Without this the second round would count the first round's log line too.
        log_.clear();
    }
}

TEST_F(ResultsTest, ALevelFromBeforeTheRaceIsNotAnnounced) {
    Start();
    // The level is gained before the race and the race itself pays no prestige, so there is
    // nothing for the results to announce.
    Profile().IncreasePrestige(1000);
    Lose(TrackType::Normal, {});
    Play("wait 10");
    EXPECT_EQ(State(), "RaceResults");
}

TEST_F(ResultsTest, LeavingEarlyEndsTheAnimationAndRequestsNoPopup) {
    Start();
    Win(TrackType::Normal, {Prestige(1000)});
    // Taken before leaving, because the panel's final position is read after the screen has been
    // left. It ends at its starting offset of 1.2.
    const auto panel = Get<TransformBox>("right_info");
    Play("tap forward_btn; wait 10");

    EXPECT_EQ(panel->GetFactor(), (Vec2{1.2f, 0}));
    EXPECT_EQ(CountLogged("LOG: PrestigeLevelUpLayout here!"), 0);
}

TEST_F(ResultsTest, ATestRideShowsNoEarningsAndNeedsNoFuel) {
    Start();
    Win(TrackType::TestRide, {});
    EXPECT_FALSE(IsShown("right_info"));
    EXPECT_FALSE(IsShown("tearing"));
    Play("wait 6");
    EXPECT_FALSE(CanTap("touch_sensor"));

    const int fuel = Fuel();
    Play("tap restart_btn");
    EXPECT_EQ(State(), "Prerace");
    EXPECT_EQ(Fuel(), fuel);
}

TEST_F(ResultsTest, ALostRaceIsRiddenAgainForItsFuel) {
    Start();
    Lose(TrackType::Normal, {});
    // Leaves exactly one fuel point. The first restart uses it up, and the second meets an empty
    // tank and leads to refuelling.
    Profile().RemoveFuelPoints(Session().playerBikeId, Fuel() - 1);

    Play("tap restart_btn; drive badly; until FinishPopUpCommon");
    EXPECT_EQ(Fuel(), 0);
    EXPECT_THAT(RowIds(), ElementsAre("$STR_PRIZE_FINISH_RACE_coins"));

    Play("tap restart_btn");
    EXPECT_EQ(State(), "NeedsToRefuel");
}

TEST_F(ResultsTest, TheFuelBlockWaitsForItsTutorial) {
    Start();
    Lose(TrackType::Normal, {});
    EXPECT_TRUE(IsShown("tearing"));

    Play("back");
    // Changed between two losses, since the same result must show the fuel block with the lesson
    // done and hide it without.
    TutorialManager::GetInstance().blackboard.SetBoolValue(DoneKey::kFueling, false);
    Lose(TrackType::Normal, {});
    EXPECT_FALSE(IsShown("tearing"));
}

TEST_F(ResultsTest, OnlyTheFirstSideJobWinOfAnUntaughtFreemiumPlayerLeadsToTheHelmets) {
    struct Case {
        Edition edition;
        TrackType type;
        bool taught;
        bool redirects;
    };
    for (const auto& [edition, type, taught, redirects] : {Case{Edition::Freemium, TrackType::SideJob, false, true},
                                                           {Edition::Freemium, TrackType::SideJob, true, false},
                                                           {Edition::Freemium, TrackType::Normal, false, false},
                                                           {Edition::Premium, TrackType::SideJob, false, false}}) {
        Start(edition);
        Win(type, {SoftCurrencyReward(1), SoftCurrencyReward(2)});
        // Set after the win and before leaving, so the redirect has to be decided when forward_btn
        // is tapped.
        TutorialManager::GetInstance().blackboard.SetBoolValue(DoneKey::kHelmets, taught);
        Play("tap forward_btn");
        // An unset category compares unequal to Helmets. The first case leaves Helmets selected,
        // so the second passes only if that choice was cleared in between.
        EXPECT_EQ(GarageState::GetInstance().selectedCategory == GarageCategory::Helmets, redirects);
    }
}

}  // namespace
}  // namespace quartermile
