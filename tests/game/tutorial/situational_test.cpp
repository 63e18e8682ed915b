/*
 * Plays through the tutorials that a situation sets off, such as an opened screen, a won season or
 * an empty tank, and checks what they show and which controls they leave touchable. A test usually
 * names the tutorials still due to StartWithout(), brings about the situation through the profile
 * or a trigger, and then acts as the player. Progress has to survive a restart, so
 * ExpectPassedForGood() starts the game again and repeats the commands that once brought the
 * tutorial up. WinCards() supplies the race prizes that lead to the shop and the black market.
 */
#include <initializer_list>

#include "console/screen_text.h"
#include "console/widget_paths.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/tutorials/headless_tutorial_manager.h"
#include "host/engine/localizer.h"
#include "host/engine/touch_input.h"
#include "host/engine/widgets/stencils.h"
#include "host/services/black_market_manager.h"
#include "host/services/daily_task_manager.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/gasoline_manager.h"
#include "host/services/scene_world.h"
#include "host/services/situation_flags.h"
#include "host/services/tutorial_keys.h"
#include "support/fuel.h"
#include "support/payout_test.h"
#include "support/prize_screens.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const SeasonTally kSideJobOpen{.ladderWins = 8};
const SeasonTally kSeasonWon{.ladderWins = 1000, .bossWins = 1000};

class SituationalTest : public PayoutTest {
protected:
    /// In the lobby, with every tutorial passed but these; a restart passes no more.
    void StartWithout(std::initializer_list<std::string_view> doneKeys) {
        options_.skipTutorials = false;
        Start();
        Tutorials().SkipAll();
        for (const std::string_view key : doneKeys) Tutorials().blackboard.Erase(key);
        // The marks have been erased in memory, so they are saved before the restart reads the
        // progress back.
        Tutorials().SaveProgress();
        Restart();
    }

    // Daily tasks are disabled anew after the game has restarted, which is why the tests call this
    // method and do not play the bare command.
    void Restart() {
        Play("restart");
        DailyTaskManager::GetInstance().Disable();
    }

    static HeadlessTutorialManager& Tutorials() { return Hosted<HeadlessTutorialManager>(); }
    static bool IsRaised(std::string_view flag) { return Tutorials().blackboard.GetBoolValue(flag); }
    std::string Point() const { return driver_->GetStatus().tutorial; }

    // Keeps the order in which TouchInput reports the controls, and the exact lists in the tests
    // rely on it. A list with a single ID means that the tutorial blocks everything else.
    static std::vector<std::string> Touchable() {
        std::vector<std::string> ids;
        for (const auto& control : TouchInput::GetInstance().GetTouchable()) ids.push_back(control->GetId());
        return ids;
    }

    /// The middle of each bright rectangle of the dimming below `root`.
    static std::vector<Vec2> BrightSpots(const Widget& root) {
        std::vector<Vec2> spots;
        for (const WidgetPtr& child : root.GetChildren()) {
            // Only direct children are searched, and the cast yields null for a child that is not
            // a stencil. Comparing centres lets a bright rectangle be larger than the widget it
            // surrounds and still match CentreOf().
            const auto stencil = std::dynamic_pointer_cast<DimStencil>(child);
            if (!stencil) continue;
            for (const Rect& rect : stencil->GetRects()) spots.push_back(rect.Centre());
        }
        return spots;
    }
    Vec2 CentreOf(std::string_view path) const { return Get(path)->GetRect().Centre(); }

    /// The tutorial is over, and after a restart these commands do not bring it back.
    void ExpectPassedForGood(std::string_view doneKey, std::string_view commands) {
        // Checked before the restart too, because afterwards the point could be missing merely
        // because the game has begun anew.
        EXPECT_EQ(Point(), "");
        EXPECT_FALSE(IsShown("tips"));
        Restart();
        EXPECT_TRUE(IsTutorialPassed(doneKey));
        Play(commands);
        // A point may begin shortly after the commands are done, so some time passes before its
        // absence counts.
        Play("wait 0.1");
        EXPECT_EQ(Point(), "");
        EXPECT_FALSE(IsShown("tips"));
    }

    /// Wins a race that pays a chest, and stops at its cards, which are all revealed.
    void WinCards(TrackType type = TrackType::Normal) {
        const RewardList& prize = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0).reward;
        // The first ladder track must hold a chest, since the item found is dereferenced without a
        // check.
        Stage(type, {*prize.GetRewardItemByType(Reward::Type::Chest)}, true);
        Session().raceInfo->levelInfo.cardsDropRule = "race_small";
        Session().raceInfo->levelInfo.trackIdx = Profile().GetSeason(0).GetCurrentLadderTrackIndex();
        Ride();
        Play("wait 10");
        // A win can also raise the player's level, and that screen then comes before the one with
        // forward_btn.
        if (State() == "LevelUp") Play("tap ok_btn; wait 5");
        Play("tap forward_btn");
        OpenChest();
    }
    void OpenChest() { Play("tap Sensor; until ChestPrizePopUp; wait 15"); }
};

using SituationalEditionTest = PerEdition<SituationalTest>;
IN_BOTH_EDITIONS(SituationalEditionTest);

// The flags

TEST_F(SituationalTest, TheActionPhaseFlagHoldsOnlyWhileTheRaceRuns) {
    Start();
    std::vector<bool> atAttach;
    std::vector<bool> atLevelLoad;
    ListenerGroup listeners;
    const auto raised = [] { return IsRaised(SituationFlag::kEnteredActionPhase); };
    Stage(TrackType::Normal, {}, true);
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    Play("until PreRaceInfoLayout");
    EXPECT_FALSE(raised());

    // The listeners are added only now, so the screens and the level loaded on the way here are
    // not recorded.
    listeners.Add<ScreenAttachedEvent>(Game::GetInstance(), [&] { atAttach.push_back(raised()); });
    listeners.Add<LevelLoadedEvent>(Game::GetInstance(), [&] { atLevelLoad.push_back(raised()); });
    Play("tap skip_btn");
    GameLogic::EmitTrigger("restart_ActionPhase");
    Play("wait 1; drive well; until FinishPopUpCommon");
    // The flag is up at the first two attachments and down at the last two. It is also down at the
    // only recorded level load, so a restart does not carry it into the new race.
    EXPECT_THAT(atAttach, ElementsAre(true, true, false, false));
    EXPECT_THAT(atLevelLoad, ElementsAre(false));
}

TEST_F(SituationalTest, FlagsLastNoLongerThanTheirSituationAndCareerEntriesAreCounted) {
    Start();
    Play("tap career_btn");
    EXPECT_FALSE(IsRaised(SituationFlag::kEnteredCareer));
    HostedProfile().SetSeasonTally(0, kSeasonWon);
    Play("back; tap career_btn; back; tap career_btn");
    // The career has been opened three times by now, once before the season was won, so the
    // counter is not simply the number of openings.
    EXPECT_EQ(Session().blackboard.GetIntValue(kCareerEnterCountKey), 2);

    Play("tap top_bar_garage_btn; tap helmets_btn; tap trails_btn");
    EXPECT_FALSE(IsRaised(SituationFlag::kEnteredHelmetsCategory));
    EXPECT_TRUE(IsRaised(SituationFlag::kEnteredNitroEffectsCategory));
    Play("back");
    EXPECT_FALSE(IsRaised(SituationFlag::kEnteredNitroEffectsCategory));
}

// The daily tasks

TEST_F(SituationalTest, TheDailyTasksAreExplainedInTwoMessagesThatBlockTheScreen) {
    StartWithout({DoneKey::kDailyTasksMainInfo, DoneKey::kDailyTasksCombo});
    Play("tap daily_tasks_btn2");
    EXPECT_TRUE(IsShown("messages_templates/4"));
    EXPECT_FALSE(IsShown("messages_templates/5"));
    EXPECT_THAT(Touchable(), ElementsAre("continue_btn"));

    Play("tap continue_btn");
    EXPECT_EQ(Point(), "DailyTasksComboTutorialPoint");
    EXPECT_TRUE(IsShown("messages_templates/5"));
    EXPECT_THAT(Touchable(), ElementsAre("continue_btn"));

    // The first message has been passed and the second has not, so after the restart the tutorial
    // resumes at the second.
    Restart();
    Play("tap daily_tasks_btn2");
    EXPECT_EQ(Point(), "DailyTasksComboTutorialPoint");
    Play("tap continue_btn");
    ExpectPassedForGood(DoneKey::kDailyTasksCombo, "tap daily_tasks_btn2");
}

TEST_F(SituationalTest, OverTheRewardPopupTheDailyComboIsLeftForLater) {
    StartWithout({DoneKey::kDailyTasksMainInfo, DoneKey::kDailyTasksCombo});
    GameLogic::EmitTrigger("to_dailyTaskCollectReward");
    Play("until DailyTaskCollectReward");
    EXPECT_EQ(Point(), "DailyTasksMainInfoTutorialPoint");
    Play("tap ok_btn");
    EXPECT_THAT(Touchable(), ElementsAre("continue_btn"));
    Play("tap continue_btn");
    // On the daily tasks screen the combo point follows at once, but here the first message ends
    // with no successor.
    EXPECT_EQ(Point(), "");

    GameLogic::EmitTrigger("to_dailyTaskCollectReward");
    Play("until DailyTaskCollectReward");
    EXPECT_EQ(Point(), "") << "the combo task is not completed";
    Play("tap ok_btn; tap daily_tasks_btn2");
    EXPECT_EQ(Point(), "DailyTasksComboTutorialPoint");
}

// The side job

TEST_P(SituationalEditionTest, TheSideJobIsExplainedWhenItIsSelected) {
    StartWithout({DoneKey::kSideJob});
    // One win short of the side job: 8 - 1 = 7 ladder wins, at which the point is not even
    // initialised.
    HostedProfile().SetSeasonTally(0, {.ladderWins = kSideJobOpen.ladderWins - 1});
    Play("tap career_btn; back");
    EXPECT_EQ(CountLogged("[TUTORIAL][SIDE JOB] Init"), 0);

    HostedProfile().SetSeasonTally(0, kSideJobOpen);
    Play("tap career_btn; wait 1");
    // The point is initialised but waits for the side job to be selected. Point() stays empty
    // meanwhile, so the log is what shows the difference.
    EXPECT_EQ(Point(), "");
    EXPECT_EQ(CountLogged("[TUTORIAL][SIDE JOB] Init"), 1);

    Play("back; tap career_btn; tap side_job_race");
    EXPECT_EQ(Text("tips/TextArea"), Localize(IsFreemium() ? "STR_SIDE_JOB_TUTORIAL" : "STR_SIDE_JOB_TUTORIAL_PRE"));
    EXPECT_THAT(BrightSpots(*Get("career")), ElementsAre(CentreOf("side_job_race"), CentreOf("career/info")));
    Play("tap back_btn");
    EXPECT_EQ(Point(), "");
    EXPECT_FALSE(IsShown("tips"));

    // Leaving with back_btn ended the point without passing it, so it comes up again here. This
    // time the tip itself is tapped, and that passes it.
    Play("tap career_btn; tap ladder_race_opened; tap side_job_race; tap tips/Sensor");
    EXPECT_THAT(BrightSpots(*Get("career")), IsEmpty());
    ExpectPassedForGood(DoneKey::kSideJob, "tap career_btn; tap side_job_race");
}

TEST_F(SituationalTest, TheWaitingSideJobPointEndsNoOtherPoint) {
    StartWithout({DoneKey::kSideJob, DoneKey::kStarTasks});
    // The first season is won, which makes the star tasks due there, while the second has just
    // enough wins for the side job. The career opens on the second, where the side job's point
    // takes precedence.
    HostedProfile().SetSeasonTally(0, kSeasonWon);
    HostedProfile().SetSeasonTally(1, kSideJobOpen);
    Session().currentSeasonIdx = 1;
    Play("tap career_btn");
    if (State() == "BossMessage") Play("tap continue_btn");
    EXPECT_EQ(Point(), "") << "the side job comes first, and waits";

    Play("tap prev_btn; wait 0.1");
    EXPECT_TRUE(IsShown("tips/3")) << "turning to the first season starts the star tasks' tutorial at once";
    Play("tap back_btn");
    // The back button leaves this point active, and the tap on its tip is what passes it.
    EXPECT_EQ(Point(), "StarTasksTutorialPoint");
    Play("tap tips/Sensor");
    EXPECT_TRUE(IsTutorialPassed(DoneKey::kStarTasks));
}

// The star tasks

TEST_P(SituationalEditionTest, TheStarTasksArePointedOutOnceTheSeasonIsWon) {
    StartWithout({DoneKey::kStarTasks});
    Play("tap career_btn");
    EXPECT_EQ(Point(), "");
    HostedProfile().SetSeasonTally(0, kSeasonWon);
    Play("back; tap career_btn");
    EXPECT_EQ(Text("tips/TextArea"),
              Localize(IsFreemium() ? "STR_STAR_TASKS_AVAILABLE" : "STR_STAR_TASKS_AVAILABLE_PRE"));
    EXPECT_THAT(BrightSpots(*Get("tips")), ElementsAre(CentreOf("star_tasks_opened")));

    Restart();
    // Seasons are counted from 0, so this picks the last one, which is locked. The tutorial must
    // then bring the player to season 0 and switch the star tasks on by itself.
    Session().currentSeasonIdx = static_cast<int>(Profile().GetSeasons().size()) - 1;
    Play("tap career_btn");
    EXPECT_THAT(BrightSpots(*Get("tips")), IsEmpty()) << "a locked season has no selector";
    EXPECT_EQ(Session().currentSeasonIdx, 0);
    EXPECT_EQ(Get<ButtonBox>("star_tasks_opened")->GetSwitchState(), ToggleState::On);
    Play("tap tips/Sensor");
    ExpectPassedForGood(DoneKey::kStarTasks, "tap career_btn");
}

TEST_F(SituationalTest, APointLeavesAScreenThatItDidNotExpectUntouched) {
    StartWithout({DoneKey::kStarTasks, DoneKey::kFueling});
    for (const char* point : {"StarTasksTutorialPoint", "FuelingPoint"}) {
        // The point is made active by hand and then meets a popup that does not belong to it. It
        // has to end without showing tips over that popup.
        Tutorials().SetActivePoint(point);
        GameLogic::EmitTrigger("to_GS_PopUp_DLC");
        Play("until DownloadContentPopUp");
        EXPECT_FALSE(IsShown("tips"));
        Play("tap close_btn");
        EXPECT_EQ(Point(), "");
    }
    // The refuelling point must not leave its changed price behind in the session, where later
    // refuels would find it.
    EXPECT_FALSE(Session().blackboard.Has("OverridenStartRefuelCost"));
}

// Refuelling

TEST_F(SituationalTest, TheFirstRefuelAndItsSkipAreFreeAndTheNextIsNot) {
    StartWithout({DoneKey::kFueling});
    // The balances are kept from before the first refuel and compared after the skip, so a charge
    // for either step would show.
    const Status before = driver_->GetStatus();
    EmptyTank();
    // Closing the window ends the point but does not pass it, so the next tap on the same button
    // begins it again.
    Play("tap tearing_btn; tap close_btn");
    EXPECT_EQ(Point(), "");
    EXPECT_FALSE(IsShown("tips"));

    Play("tap tearing_btn");
    EXPECT_THAT(Touchable(), ElementsAre("start_refuel_btn", "close_btn"));
    EXPECT_EQ(Text("start_refuel_btn/price"), "FREE");
    EXPECT_EQ(Text("tips"), Text("mess_1"));
    Play("tap start_refuel_btn");
    EXPECT_THAT(Touchable(), ElementsAre("refuel_now_btn", "close_btn"));
    EXPECT_EQ(Text("refuel_now_btn/price"), "FREE");
    EXPECT_EQ(Text("tips"), Text("mess_2"));
    Play("tap refuel_now_btn");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_TRUE(GasolineManager::GetInstance().IsTankFull(Session().playerBikeId));
    EXPECT_EQ(driver_->GetStatus().soft, before.soft);
    EXPECT_EQ(driver_->GetStatus().hard, before.hard);

    // The tank is emptied a second time to show that the free price came from the tutorial and not
    // from the state of the tank.
    EmptyTank();
    Play("tap tearing_btn");
    EXPECT_NE(Text("start_refuel_btn/price"), "FREE");
    EXPECT_TRUE(CanTap("buttons/garage_btn"));
    ExpectPassedForGood(DoneKey::kFueling, "tap tearing_btn");
}

// The shop

TEST_P(SituationalEditionTest, TheShopGivesOneBoxAway) {
    StartWithout({DoneKey::kShop});
    if (IsFreemium()) {
        Play("tap shop_currency_btn");
        EXPECT_EQ(Point(), "") << "on the gold page it ends at once";
        Play("back");
    }
    Play("tap shop_chests_btn");
    EXPECT_TRUE(IsShown("chest_for_free"));
    // Restarts before the free box is taken, so the offer must come again.
    Restart();

    const Status before = driver_->GetStatus();
    const int cards = Profile().GetBikeUpgradeCardsCount();
    Play("tap shop_chests_btn");
    ASSERT_THAT(Touchable(), ElementsAre("buy_btn"));
    EXPECT_EQ(TextOf(*FindTouchable("buy_btn")), "FREE");
    Play("tap buy_btn");
    OpenChest();
    EXPECT_FALSE(IsShown("gar_cont"));
    EXPECT_GT(Profile().GetBikeUpgradeCardsCount(), cards);
    EXPECT_EQ(driver_->GetStatus().soft, before.soft);
    EXPECT_EQ(driver_->GetStatus().hard, before.hard);

    Play("tap forward_btn");
    // In this edition another message follows the opened box, and it has to be dismissed before
    // the tutorial is over.
    if (IsFreemium()) {
        EXPECT_TRUE(IsShown("trails_shop/10"));
        EXPECT_TRUE(IsShown("hard_quantity"));
        Play("tap continue_btn; tap back_btn");
    }
    ExpectPassedForGood(DoneKey::kShop, "tap shop_chests_btn");
}

TEST_F(SituationalTest, TheCardsOfARaceInviteToTheShopUntilThePlayerFollows) {
    StartWithout({DoneKey::kShop});
    // With 3 ladder wins at the start, the cards of the first race bring no invitation and those
    // of the second do.
    HostedProfile().SetSeasonTally(0, {.ladderWins = 3});
    WinCards();
    EXPECT_EQ(Point(), "");
    Play("tap forward_btn");

    WinCards();
    EXPECT_TRUE(IsShown("messages_templates/8"));
    // Going forward declines the invitation. The tip disappears, but the point stays active and
    // repeats the invitation at the next cards.
    Play("tap forward_btn");
    EXPECT_EQ(State(), "Career");
    EXPECT_FALSE(IsShown("tips"));

    Play("back; outside gift soft 10 Enjoy; wait 0.1");
    EXPECT_EQ(Point(), "ShopTutorialPoint");
    EXPECT_EQ(State(), "CurrencyGift") << "the waiting point holds back neither the Back key nor customer care";
    Play("tap ok_btn");

    WinCards();
    // Following the invitation opens the shop, and the Back key does not lead out of it while the
    // free box waits.
    Play("tap continue_btn; back");
    EXPECT_EQ(State(), "Shop");
    EXPECT_TRUE(IsShown("chest_for_free"));
}

TEST_F(SituationalTest, TheEndedShopPointEndsNoOtherPoint) {
    options_.constants.SetFreemium(false);
    StartWithout({DoneKey::kShop, DoneKey::kTrails});
    Play("tap shop_chests_btn; tap buy_btn");
    // Another point becomes active while the free box is still being opened. When the shop's
    // tutorial finishes afterwards, it must not clear a point that is not its own.
    Tutorials().SetActivePoint("VanityTrailsTutorialPoint");
    OpenChest();
    EXPECT_EQ(Point(), "VanityTrailsTutorialPoint");
}

// Helmets and trails

TEST_P(SituationalEditionTest, HelmetsAndTrailsAreExplainedInTheGarage) {
    for (const char* dismissal : {"tap continue_btn", "tap tips/Sensor"}) {
        // Every pass needs a new start with both marks erased, because the pass before it has
        // already passed the helmets for good.
        StartWithout({DoneKey::kHelmets, DoneKey::kTrails});
        Play("tap garage_btn; tap helmets_btn; wait 0.1");
        EXPECT_TRUE(IsShown("messages_templates/1"));
        Play(dismissal);
        ExpectPassedForGood(DoneKey::kHelmets, "tap garage_btn; tap helmets_btn");
    }

    // Continues in the garage, where the last check of the loop has left the player.
    Play("tap trails_btn; wait 0.1; tap back_btn");
    EXPECT_TRUE(IsShown("messages_templates/2")) << "the message follows the player";
    Restart();
    Play("tap garage_btn; tap trails_btn; wait 0.1; tap continue_btn");
    ExpectPassedForGood(DoneKey::kTrails, "tap garage_btn; tap trails_btn");
}

// The black market

int SpecialCardPrice() {
    return BlackMarketManager::GetInstance().GetMarketData().GetCardBuyCostByRarity(Card::Rarity::Special);
}

TEST_P(SituationalEditionTest, TheCardsOfALadderRaceLeadThroughTheBlackMarket) {
    StartWithout({DoneKey::kBlackMarket});
    HostedProfile().SetSeasonTally(0, kSideJobOpen);
    // Cards from a side job do not start the tutorial, although the market is unlocked. The second
    // call uses the default track type, a ladder race, and does start it.
    WinCards(TrackType::SideJob);
    EXPECT_EQ(Point(), "");
    Play("tap forward_btn");

    WinCards();
    EXPECT_EQ(Text("tips"), Text("bm_entry"));
    EXPECT_FALSE(IsShown("gar_cont"));
    Play("tap forward_btn");
    EXPECT_EQ(Text("tips"), Text("bm_intro"));
    ASSERT_THAT(Touchable(), ElementsAre("card_btn"));

    Play("tap card_btn");
    EXPECT_THAT(BrightSpots(*Get("tips")), ElementsAre(CentreOf("popup_bg")));
    Play("tap sell_btn; tap close_btn");
    EXPECT_EQ(Text("tips"), Text("bm_buy"));
    // The way out stays locked after the sale until the tip about buying has been tapped.
    EXPECT_FALSE(CanTap("back_btn"));
    Play("tap tips/Sensor");
    EXPECT_TRUE(CanTap("back_btn"));
    EXPECT_TRUE(CanTap("refresh_btn"));
    ExpectPassedForGood(DoneKey::kBlackMarket, "tap black_market_btn");
}

TEST_F(SituationalTest, TheMarketsGiftsComeOnceAndItsLockNeverOutlastsIt) {
    StartWithout({DoneKey::kBlackMarket});
    Play("tap black_market_btn");
    EXPECT_EQ(Point(), "") << "the market is not unlocked";
    HostedProfile().SetSeasonTally(0, kSideJobOpen);
    // Adding price - 1 - balance makes the balance one less than the price. For example, a price
    // of 100 and a balance of 30 give an addition of 69 and a new balance of 99.
    Profile().AddBlackMarketCurrency(SpecialCardPrice() - 1 - Profile().GetBlackMarketCurrency());
    ASSERT_EQ(Profile().GetBikeUpgradeCardsCount(), 0);

    Play("back; tap black_market_btn");
    // Ends the point from outside while it holds the market locked. The tips must go and the
    // refresh button must work again without any tap from the player.
    Tutorials().SetActivePoint("");
    EXPECT_FALSE(IsShown("tips"));
    EXPECT_TRUE(CanTap("refresh_btn"));

    // The card is opened, closed and opened again, so a gift tied to each opening would be given
    // twice.
    Play("tap back_btn; tap black_market_btn; tap card_btn; tap close_btn; tap card_btn");
    EXPECT_EQ(Text("tips"), Text("tips/bm_sell"));
    Play("tap close_btn; tap tips/Sensor");
    EXPECT_TRUE(IsTutorialPassed(DoneKey::kBlackMarket));
    // One gift of the full price has been added to price - 1. With a price of 100 that is 99 + 100
    // = 199, whereas a repeated gift would make it 299.
    EXPECT_EQ(Profile().GetBlackMarketCurrency(), 2 * SpecialCardPrice() - 1);
    EXPECT_EQ(Profile().GetBikeUpgradeCardsCount(), 1);
}

}  // namespace
}  // namespace quartermile
