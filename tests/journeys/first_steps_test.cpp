/*
 * Walks the first-time tutorial from a fresh start to its end and checks what it lets the player
 * tap, earn and lose. The place reached is the name of the active point: `PlayTo` plays forward to
 * a named one, `PassPoint` gets past the current one, and an empty name means that no point is
 * active. `SetUp` starts the game and remembers the first bike, so that `ExpectTheEnd` can tell
 * whether another was bought. The tests that restart rely on the save to bring the right point
 * back.
 */
#include "support/first_steps_test.h"

#include <set>

#include "console/widget_paths.h"
#include "headless/daily/headless_daily_task_manager.h"
#include "headless/saves/save_manager.h"
#include "headless/settings/headless_coppa_manager.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "host/services/tutorial_keys.h"
#include "support/fuel.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;

// The points at which a restart puts the player back, in the order in which they are met. One test
// walks the array from front to back and another picks the second and third by index, so the order
// matters.
constexpr std::string_view kHeads[]{"StartingPhaseTutorialPoint", "CareerStep2FtueTutorialPoint",
                                    "CareerStep3FtueTutorialPoint", "CareerStep4FtueTutorialPoint"};

class FirstTimeTutorialTest : public FirstStepsTest {
protected:
    // The set sorts the ids and drops repeated ones, so `ElementsAre` can name the whole content
    // whatever the order of the targets; two controls with the same id count as one.
    static std::set<std::string> Tappable() {
        std::set<std::string> ids;
        for (const TapTarget& target : ListTapTargets()) ids.insert(target.control->GetId());
        return ids;
    }

    // What playing a step again after a restart must not change, as one value to compare.
    static auto Earnings() {
        return std::tuple(Profile().GetSoftCurrency(), Profile().GetPrestige(), Session().playerBikeRating.rating,
                          Profile().GetSeason(0).GetCurrentLadderTrackIndex());
    }

    static void ExpectInterruptions(bool enabled) {
        if (IsFreemium()) {
            EXPECT_EQ(Hosted<HeadlessDailyTaskManager>().MayShowPopUps(), enabled);
        }
        EXPECT_EQ(Hosted<HeadlessCoppaManager>().IsEnabled(), enabled);
    }

    // Checks the running game first and then once more after a restart, so that both the end of
    // the tutorial and the bought bike have to be in the save. It expects the garage to be open
    // with the new bike selected.
    void ExpectTheEnd() {
        ExpectInterruptions(true);
        EXPECT_EQ(Point(), "");
        EXPECT_EQ(State(), "Garage");
        EXPECT_TRUE(Hosted<SaveManager>().IsProfileSavingEnabled());
        const BikeId bought = Session().menuSelectedBikeId;
        EXPECT_NE(bought, startBike_);

        Play("restart");
        EXPECT_EQ(Point(), "");
        EXPECT_TRUE(Profile().IsBikeObtained(bought));
    }

    void SetUp() override {
        Start();
        startBike_ = Session().playerBikeId;
    }

    BikeId startBike_;
};
IN_BOTH_EDITIONS(FirstTimeTutorialTest);

TEST_P(FirstTimeTutorialTest, LeadsToTheSecondBikeAndOffersNoWayOffTheRoad) {
    const std::string suffix = IsFreemium() ? "" : "_pre";
    PlayTo("RaceResultTutorialPoint");
    SettleResults();
    // A subset and not an exact list: either control may be missing, but nothing else may be
    // within reach.
    EXPECT_THAT(Tappable(), IsSubsetOf({"forward_btn", "Sensor"}));
    Play("back");
    EXPECT_EQ(State(), "RaceResults");

    PlayTo("UpgradesTutorialPoint");
    EXPECT_FALSE(IsShown("redirect_btn"));
    EXPECT_FALSE(IsShown("back_btn"));
    Play("tap enough_details/Sensor");
    EXPECT_FALSE(IsShown("enough_details"));
    EXPECT_THAT(Tappable(), IsSubsetOf({"card_btn", "upgrade_btn"}));

    PlayTo("CareerStep2FtueTutorialPoint");
    // The lesson must have led to a real upgrade; otherwise the first bike would still have its
    // lowest levels.
    EXPECT_NE(Profile().GetBike(startBike_).bikeUpgrades, LevelHelper::GetMinLevels());
    for (const std::string_view head : {kHeads[1], kHeads[2]}) {
        PlayTo(head);
        EXPECT_THAT(Tappable(), ElementsAre("race_btn" + suffix)) << head;
    }

    PlayTo("CareerStep4FtueTutorialPoint");
    EXPECT_THAT(Tappable(), ElementsAre("continue_btn"));
    // The race would show the orange button; the green one that the lesson shows instead has the fuel too.
    if (IsFreemium()) {
        EXPECT_EQ(Text("race_btn/price"), std::to_string(CurrentRaceInfo().levelInfo.fuelNeeded));
    }
    PlayTo("RaceResultStep4FtueTutorialPoint");
    EXPECT_EQ(CurrentRaceInfo().levelInfo.type, TrackType::Boss);
    PlayTo("BikeUnlockPopUpStep4FtueTutorialPoint");
    Play("until NewBikeUnlocked; wait 5");
    EXPECT_THAT(Tappable(), ElementsAre("dealer_btn"));
    Play("tap dealer_btn; tap buy_soft_btn");
    EXPECT_THAT(Tappable(), ElementsAre("continue_btn"));

    Play("tap continue_btn");
    EXPECT_FALSE(IsShown("user_btn"));
    Play("tap back_btn");
    EXPECT_TRUE(IsShown("user_btn"));

    for (const char* line : {"[TUTORIAL][STEP 1][SHIFTING] Race event finished", "GachaTutorialPoint:OnLayoutDetached",
                             "CareerStep3FtueTutorialLayout has been succesfully loaded!"}) {
        // Counted and not merely looked for, so that an event that happens twice is noticed too.
        EXPECT_EQ(CountLogged(line), 1) << line;
    }
}

TEST_P(FirstTimeTutorialTest, AnyButtonOfTheFirstChestHidesTheTip) {
    PlayTo("GachaTutorialPoint");
    Play("tap Sensor; until ChestPrizePopUp; wait 10");
    // The widget itself is kept, so that both checks speak of the same tip and not of one looked
    // up anew.
    const WidgetPtr tip = Get("tips");
    EXPECT_TRUE(tip->IsVisible());
    Play("tap card_clone_1/card_btn");
    EXPECT_FALSE(tip->IsVisible());

    Play("tap close_btn; tap garage_btn");
    EXPECT_EQ(CountLogged("GachaTutorialPoint:OnButtonReleased"), 2);
    EXPECT_EQ(Point(), "UpgradesTutorialPoint");
    EXPECT_EQ(State(), "Upgrades");
}

TEST_P(FirstTimeTutorialTest, ClosedAtAnyPointItResumesAtTheHeadOfTheStep) {
    for (const std::string_view head : kHeads) {
        ASSERT_EQ(Point(), head);
        // In freemium both checks of the helper expect a "no" during the tutorial. In premium only
        // the second one runs, and it expects a "yes" all the time.
        ExpectInterruptions(!IsFreemium());
        const auto earned = Earnings();
        // Each round goes one point further into the step, until one reaches the next.
        for (int points = 0;; ++points) {
            // The round before ended with a restart at the head, so the points are passed again
            // from there. With `points` at 2, the player goes two points in, restarts and must be
            // at the head again.
            for (int passed = 0; passed < points; ++passed) PassPoint();
            // Round 0 passes nothing, so the head itself is not taken for the next step. An empty
            // name is the end of the tutorial, another name with "Career" the head of a later
            // step. Leaving without a restart hands that place to the outer loop.
            if (Point() != head && (Point().empty() || Point().starts_with("Career"))) break;

            SCOPED_TRACE(Point());
            Play("wait 3; restart");
            ASSERT_EQ(Point(), head);
            ASSERT_EQ(Earnings(), earned);
        }
    }
    ExpectTheEnd();
}

TEST_P(FirstTimeTutorialTest, LostRacesAreRunAgainWithoutTheirCoins) {
    for (const std::string step : {"2", "3", "4"}) {
        SCOPED_TRACE(step);
        const std::string racePoint = "GamePlayStep" + step + "FtueTutorialPoint";
        PlayTo(racePoint);
        const int coins = Profile().GetSoftCurrency();
        const int fuel = Fuel();

        Play("drive badly");
        SettleResults();
        EXPECT_TRUE(IsShown("bad_start"));
        EXPECT_FALSE(IsShown("bad_shift"));
        EXPECT_FALSE(IsShown("forward_btn"));
        Play("tap restart_btn");

        EXPECT_EQ(Point(), racePoint);
        EXPECT_EQ(Profile().GetSoftCurrency(), coins);
        if (IsFreemium()) {
            // `fuel` was noted at the race point. After the race lost in step 2 there must be one
            // race's need more than that, after those in steps 3 and 4 the same amount. With 5
            // noted and a need of 1, that makes 6, 5 and 5.
            EXPECT_EQ(Fuel(), fuel + (step == "2" ? CurrentRaceInfo().levelInfo.fuelNeeded : 0));
        }
    }
    PlayTo("");
    ExpectTheEnd();
}

TEST_P(FirstTimeTutorialTest, ThePlayerCanAffordTheBikeWithTheRacesPrizesAlone) {
    int prizes = 0;
    int spent = 0;
    const int startCoins = Profile().GetSoftCurrency();
    // Goes one point at a time up to the purchase and keeps two sums: the prizes of the races and
    // the falls of the balance.
    while (Point() != "GarageStep4FtueTutorialPoint") {
        const std::string point = Point();
        const int before = Profile().GetSoftCurrency();
        if (point.starts_with("RaceResult")) {
            // Added while the results are still open, since passing the point can move the current
            // race on.
            prizes +=
                CurrentRaceInfo().levelInfo.reward->GetRewardItemByType(Reward::Type::SoftCurrency)->currencyAmount;
        }
        PassPoint();
        // A point that cannot be passed would keep the loop going for ever.
        ASSERT_NE(Point(), point);
        // A fall from 500 to 420 adds 80; a rise from 420 to 900 is cut to 0, so income does not
        // hide what was spent elsewhere.
        spent += std::max(0, before - Profile().GetSoftCurrency());
    }
    const int before = Profile().GetSoftCurrency();
    Play("tap buy_soft_btn");
    // Coins from other sources are left out on the right. With 100 at the start, prizes of 900 and
    // 80 spent on the way, the bike may cost at most 920.
    EXPECT_LE(spent + before - Profile().GetSoftCurrency(), startCoins + prizes);
}

TEST_P(FirstTimeTutorialTest, TheLastMessageIsPutAwayBeforeTheTutorialEnds) {
    PlayTo("GarageStep4FtueTutorialPoint");
    Play("tap buy_soft_btn");
    // The widgets are fetched before the last tap, because the layout may not be found any more
    // once the tutorial is over.
    const WidgetPtr overlay = driver_->FindLayout("GarageStep4FtueTutorialLayout")->GetRoot();
    const WidgetPtr message = overlay->Require("garage_entry");
    const WidgetPtr sensor = overlay->Require("Sensor");
    ASSERT_TRUE(message->IsVisible() && sensor->IsEnabled());

    Play("tap continue_btn");
    EXPECT_EQ(Point(), "");
    EXPECT_FALSE(message->IsVisible());
    EXPECT_FALSE(sensor->IsEnabled());
}

TEST_P(FirstTimeTutorialTest, APointEndedFromOutsideLeavesTheScreensAlone) {
    // Ends the tutorial without the active point taking part: all four steps are marked as done,
    // and then no point is active.
    const auto endTutorial = [] {
        TutorialManager& tutorials = TutorialManager::GetInstance();
        for (const std::string_view key : {DoneKey::kBasicStep, DoneKey::kNitroStep,
                                           DoneKey::kEnsurePlayersKnowledgeStep, DoneKey::kBossAndBikePurchasingStep}) {
            tutorials.blackboard.SetBoolValue(key, true);
        }
        tutorials.SetActivePoint("");
    };

    // While it waits for its screen...
    PlayTo("GachaTutorialPoint");
    endTutorial();
    Play("tap Sensor; until ChestPrizePopUp; wait 5");
    EXPECT_TRUE(CanTap("forward_btn"));

    // ...and while it waits for a button; its screen is still put right as it goes.
    Start();
    // The new start is needed because the steps of the game before are all marked as done.
    PlayTo("CareerStep2FtueTutorialPoint");
    endTutorial();
    Play("freemium: tap race_btn; premium: tap race_btn_pre");
    EXPECT_EQ(Point(), "");
    EXPECT_TRUE(TopBar::GetInstance().backButton->IsVisible());
}

TEST_P(FirstTimeTutorialTest, TheUpgradeListScrollsOnceUnlessItIsGone) {
    constexpr std::string_view kScrolling = "ScrollSubsystemOnTimeoutTask:OnExecute";
    PlayTo("UpgradeStep2FtueTutorialPoint");
    EXPECT_EQ(Get<ScrollBox>("left")->GetScrollOffset(), 0);
    Play("wait 0.6");
    EXPECT_GT(Get<ScrollBox>("left")->GetScrollOffset(), 0);

    Play("restart");
    PlayTo("CareerStep3FtueTutorialPoint");
    // The upgrade list has been passed on the way here. The count must stay the same for another
    // second, longer than the 0.6 seconds after which the list had scrolled above, so a task left
    // over from it would be noticed.
    const int steps = CountLogged(kScrolling);
    Play("wait 1");
    EXPECT_EQ(CountLogged(kScrolling), steps);
}

}  // namespace
}  // namespace quartermile
