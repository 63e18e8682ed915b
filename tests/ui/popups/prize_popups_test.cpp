/*
 * Plays out what follows a race or an opened chest and checks which prize pop-ups come up, in what
 * order, and what each of them shows. A test starts a game, lets the fixture win a race with a
 * reward list of its own or put a chest into the session, and then steers the screens with Play
 * scripts. Results are read back from the current state, the widgets, the session and the profile.
 * Times in the scripts are tied to the animations, so a changed animation length can break a check
 * without any change in the logic.
 */
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/format.h"
#include "host/services/chest_scene_events.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/global_params.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/tutorial_point.h"
#include "support/payout_test.h"
#include "support/prize_screens.h"

namespace quartermile {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

const Reward kChest{.type = Reward::Type::Chest, .cardsRule = "first_win"};
// The amount has four digits, so its pop-up has to show a thousands separator: "1,250".
const Reward kGold{.type = Reward::Type::HardCurrency, .currencyAmount = 1250};
const Reward kCard{.type = Reward::Type::UpgradeCard, .card = {.count = 3}};

Reward Blueprints(const BikeId& bike, int count) {
    return {.type = Reward::Type::Blueprint, .blueprint = {bike, count}};
}

// The blueprint cost comes from the game data, so the tests state their counts relative to it
// ("one short", "two over") and hold when the cost is rebalanced.
int Need(std::string_view bike) { return GameData::GetInstance().GetBlueprintCostForBike(bike); }

class PrizePopUpsTest : public PayoutTest {
protected:
    // Stops on whatever follows the results: the first prize screen if the reward has one,
    // otherwise the career, as with a reward of soft currency alone.
    void WinAndGoOn(TrackType type, std::vector<Reward> reward) {
        Win(type, std::move(reward));
        Play("back");
    }

    /// Up to the first frame of the cards of a chest opened in the menus; the n-th has a count of n.
    void OpenChestOf(int cards) {
        Session().generatedChest = std::make_shared<Chest>();
        for (int count = 1; count <= cards; ++count)
            Session().generatedChest->bikeUpgradeCards.push_back({.count = count});
        // The chest has to be complete in the session before this trigger, as the trigger itself
        // carries no cards.
        GameLogic::EmitTrigger("to_GS_OpenChest");
        Play("until ChestSceneLayout; tap Sensor; until ChestPrizePopUp");
    }

    int CardsInLine() const { return Get("asc")->GetChildCount(); }
    std::string CardPath(int index) const { return Get("asc")->GetChild(index)->GetId(); }
    // Follows the first child twice below the card, so it depends on the nesting of the card's
    // layout. Nothing here checks the index; the tests assert CardsInLine() before they ask for a
    // card's alpha.
    float AlphaOf(int index) const { return Get("asc")->GetChild(index)->GetChild(0)->GetChild(0)->GetColor().alpha; }
    // Counts by searching the text that the "show" command returns. The search resumes one
    // character after each hit, so each occurrence is counted once, and a text without the name
    // gives 0.
    int ParticlesShown() {
        const std::string shown = Play("show");
        int count = 0;
        for (auto at = shown.find("reveal_particle"); at != shown.npos; at = shown.find("reveal_particle", at + 1))
            ++count;
        return count;
    }
    // The delay is read from the parameters rather than written down here; the extra 0.1 s takes
    // the clock past its end.
    void WaitOutSkipDelay() { driver_->Wait(GlobalParams::GetInstance().GetFloatParam("GachaSkipDelay") + 0.1); }
};

TEST_F(PrizePopUpsTest, TheResultsLeadThroughEachPrizeThatWasPaid) {
    struct Case {
        TrackType type;
        std::vector<Reward> reward;
        std::vector<std::string> road;
    };
    // The expected screens follow an order of their own, not that of the reward list: the
    // blueprint is listed first but shown last, after the chest, the card and the gold. Soft
    // currency has no screen, so a normal race that pays only this has an empty road, and a boss
    // race has just its verdict.
    const Reward blueprint = Blueprints("flint", 1);
    const Case cases[]{
        {TrackType::Normal, {SoftCurrencyReward(5)}, {}},
        {TrackType::Boss, {SoftCurrencyReward(5)}, {"BossVerdict"}},
        {TrackType::Boss, {blueprint, kGold}, {"BossVerdict", "HardCurrencyPrize", "BlueprintPrize"}},
        {TrackType::Normal,
         {blueprint, kGold, kCard, kChest},
         {"ChestScene", "ChestCards", "CardPrize", "HardCurrencyPrize", "BlueprintPrize"}},
        // A side job pays one item of its list with each win.
        {TrackType::SideJob, {kGold, blueprint, kChest}, {"HardCurrencyPrize"}},
    };
    for (const Case& each : cases) {
        Start();
        WinAndGoOn(each.type, each.reward);
        EXPECT_EQ(PassPrizeScreens(*driver_), each.road);
        EXPECT_EQ(State(), "Career");
    }
}

TEST_F(PrizePopUpsTest, NeitherALostRaceNorOneLeftByTheGarageOwesAPopUp) {
    Start();
    Win(TrackType::Normal, {kGold, kChest});
    // The garage button leaves the results before any prize is shown. The lost race after it must
    // then lead straight to the career, which shows both that the win's gold and chest are not
    // still queued and that a loss queues none of its own.
    Play("wait 10; tap garage_btn");
    Lose(TrackType::Boss, {kGold, kChest});
    Play("back");
    EXPECT_EQ(State(), "Career");
}

TEST_F(PrizePopUpsTest, ASideJobsChestLooksLikeOne) {
    Start();
    const int racesBeforeChest = Profile().GetSideJob(0).racesForPriceCount;
    HostedProfile().SetSeasonTally(0, {.sideJobWins = racesBeforeChest});
    // The item paid is the one at the index of the wins so far. With a count of 3, the list is
    // gold at 0, 1 and 2 and the chest at 3, and the tally of 3 set above makes this win pay the
    // chest.
    std::vector reward(static_cast<std::size_t>(racesBeforeChest), kGold);
    reward.push_back(kChest);
    WinAndGoOn(TrackType::SideJob, reward);
    EXPECT_EQ(Session().chestType, Chest::Type::SideJob);
    EXPECT_THAT(PassPrizeScreens(*driver_), testing::ElementsAre("ChestScene", "ChestCards"));
}

TEST_F(PrizePopUpsTest, TheChestRevealsACardASecondAndATapShowsTheRest) {
    Start();
    OpenChestOf(5);
    // At 1.25 s the second card has joined the line but is still transparent. Half a second later
    // it is about three quarters opaque, and the tolerance of 0.1 absorbs the rounding to whole
    // frames.
    Play("wait 1.25");
    ASSERT_EQ(CardsInLine(), 2);
    EXPECT_EQ(AlphaOf(0), 1);
    EXPECT_EQ(AlphaOf(1), 0);
    Play("wait 0.5");
    EXPECT_NEAR(AlphaOf(1), 0.75f, 0.1f);
    EXPECT_EQ(ParticlesShown(), 1);
    // Back is pressed in the middle of the reveal: it must not bring up the forward button early.
    Play("back");
    EXPECT_FALSE(IsShown("forward_btn"));

    Play("tap Sensor; tap Sensor");
    ASSERT_EQ(CardsInLine(), 5);
    for (int i = 0; i < 5; ++i) {
        // As the n-th card has a count of n, the texts x1 to x5 also prove that hurrying the
        // reveal keeps the cards in order.
        EXPECT_EQ(Text(CardPath(i) + "/number"), Format("x%d", i + 1));
        EXPECT_EQ(AlphaOf(i), 1);
    }
    EXPECT_EQ(ParticlesShown(), 0);
    // With all cards out, the forward button is still disabled until GachaSkipDelay has passed, so
    // a player who taps quickly does not leave by accident.
    EXPECT_THAT(Refusal("tap forward_btn"), HasSubstr("disabled"));

    WaitOutSkipDelay();
    Play("tap " + CardPath(4) + "/card_btn");
    EXPECT_EQ(State(), "CardInfo");
    // The count of 5 identifies the fifth card, the one that was tapped.
    EXPECT_EQ(Session().selectedUpgradeCard->count, 5);
    // Records from here on, with the card's details open. Closing the details returns to the cards
    // and must not count as leaving the chest; the next back does, and must send the event exactly
    // once.
    const Recorder<ChestSceneLeaveEvent> left(Game::GetInstance());
    Play("back");
    EXPECT_EQ(State(), "ChestCards");
    EXPECT_THAT(left.events, IsEmpty());

    Play("back");
    EXPECT_EQ(left.events.size(), 1u);
    EXPECT_EQ(State(), "Shop");
    EXPECT_TRUE(IsShown("shop_grid_2")) << "the shop opens on its boxes";
}

TEST_F(PrizePopUpsTest, AnEmptyDailyChestOffersItsButtonsAtOnceAndLeadsToTheLobby) {
    Start();
    Play("tap top_bar_garage_btn");
    // The flag decides where the chest leads: to the lobby here, while the chest without it in the
    // test above ends in the shop. Leaving also has to clear the flag, or a later chest would pass
    // for a daily one.
    Session().blackboard.SetBoolValue(kDailyChestKey, true);
    OpenChestOf(0);
    WaitOutSkipDelay();
    Play("tap forward_btn");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_FALSE(Session().blackboard.GetBoolValue(kDailyChestKey));
}

TEST_F(PrizePopUpsTest, ACardAndGoldAreShownWithoutTheGarageAndPaidOnlyByTheRace) {
    Start();
    // Read before the race, so that the comparison at the end covers everything paid since. If the
    // pop-up paid as well as the race, the balance would be 2,500 higher instead of 1,250, and the
    // cards would be 6 instead of 3.
    const int gold = Profile().GetHardCurrency();
    WinAndGoOn(TrackType::Normal, {kCard, kGold});
    Play("wait 0.3; tap card_btn; tap close_btn");
    EXPECT_EQ(Text("asc/number"), "x3");
    EXPECT_FALSE(IsShown("garage_btn"));

    Play("tap forward_btn");
    EXPECT_EQ(Text("hc_prize/quantity"), "1,250");
    EXPECT_FALSE(IsShown("garage_btn"));
    Play("tap forward_btn");
    EXPECT_EQ(Profile().GetHardCurrency(), gold + kGold.currencyAmount);
    EXPECT_EQ(Profile().GetUpgradeCardsCount(kCard.card), 3);
}

TEST_F(PrizePopUpsTest, AnIncompleteBikeShowsItsCountAndUnlocksNothing) {
    Start();
    WinAndGoOn(TrackType::Normal, {Blueprints("flint", 1)});
    Play("wait 3");
    EXPECT_EQ(State(), "BlueprintPrize");
    EXPECT_EQ(Text("bp_quantity"), Format("1/%d", Need("flint")));
    Play("tap garage_btn");
    EXPECT_EQ(State(), "Garage");
    // The button opens the garage all the same, but a bike that is still short of blueprints must
    // not become the selected one there.
    EXPECT_NE(Session().menuSelectedBikeId, "flint");
}

TEST_F(PrizePopUpsTest, BackDoesNotGoForwardWhileATutorialLeadsThePlayer) {
    struct Point final : TutorialPoint {
        using TutorialPoint::TutorialPoint;
        std::string_view GetID() const override { return "Point"; }
        // The point allows the back button itself, so the press that has no effect below is
        // stopped by the active tutorial and not by a disabled button.
        void Init() override { AllowHardwareBackButton(); }
        void Destroy() override {}
    };
    Start();
    WinAndGoOn(TrackType::Normal, {Blueprints("flint", 1)});
    TutorialManager& tutorials = TutorialManager::GetInstance();
    Point point(tutorials);
    tutorials.SetTutorialPointActive(point);
    Play("back");
    EXPECT_EQ(State(), "BlueprintPrize");

    // The same press is repeated with nothing changed but the active point, and now it goes on.
    tutorials.SetActivePoint("");
    Play("back");
    EXPECT_EQ(State(), "Career");
}

TEST_F(PrizePopUpsTest, ABossWinLeadsThroughTheBlueprintToTheNewBike) {
    Start();
    WinAndGoOn(TrackType::Boss, {Blueprints("burr", Need("burr") + 2)});
    Play("tap continue_btn; wait 0.8");
    // Two blueprints more than needed are paid, but the shown count stops at the need: with a need
    // of 10, the prize of 12 reads "10/10", not "12/10".
    EXPECT_EQ(Text("bp_quantity"), Format("%d/%d", Need("burr"), Need("burr")));
    // At 0.8 s the count is enlarged by the pulse that belongs to a completing prize. For a prize
    // that completes nothing, the scale stays at 1.
    EXPECT_FLOAT_EQ(Get<TransformBox>("bp_info/quantity")->GetScale().x, 1.7f);

    // The bike appears about 2 s into this screen: its body is hidden at 1.9 s and its name is up
    // at 2.1 s. By then the outer effect has ended while the inner one still runs, and that too is
    // over 2 s later.
    Play("until NewBikeUnlocked; wait 1.9");
    EXPECT_FALSE(IsShown("body"));
    Play("wait 0.2");
    EXPECT_EQ(Text("bike_full_name"), GameData::GetInstance().GetBikeDisplayForBikeId("burr").fullName);
    EXPECT_FALSE(IsShown("appear_ps"));
    EXPECT_TRUE(IsShown("appear_ps_inside"));
    Play("wait 2");
    EXPECT_FALSE(IsShown("appear_ps_inside"));

    // The session forgets the unlocked bike before the tap, so the dealer button can only take
    // "burr" from the screen itself.
    Session().ResetLastUnlockedBikeId();
    Play("tap dealer_btn");
    EXPECT_EQ(State(), "Garage");
    EXPECT_EQ(Session().menuSelectedBikeId, "burr");
}

TEST_F(PrizePopUpsTest, OnlyThePrizeThatCompletesABikeAnnouncesItHoweverItIsHurried) {
    Start();
    // Burr completes with this prize, and a spare of thistle comes after it.
    Profile().AddBlueprint({"thistle", Need("thistle")});
    WinAndGoOn(TrackType::Normal, {Blueprints("burr", Need("burr")), Blueprints("thistle", 1)});
    // Tapped at once, without waiting for the pulse: the hurry may shorten the animation but must
    // not skip the announcement.
    Play("tap forward_btn");
    EXPECT_EQ(State(), "NewBike");
    EXPECT_EQ(Get<TextLabel>("bike_full_name")->GetText(),
              GameData::GetInstance().GetBikeDisplayForBikeId("burr").fullName);
    // The second pop-up is for a bike that was complete before the race. Five seconds are enough
    // for a pulse to lead on to the new bike, so still being on the blueprint shows that none was
    // started.
    Play("tap close_btn; wait 5");
    EXPECT_EQ(State(), "BlueprintPrize");
    Play("back");
    EXPECT_EQ(State(), "Career");

    struct Case {
        const char* bike;
        int held;
        const char* why;
    };
    // Each case adds one blueprint to those held. The first two bikes are past their need before
    // the race, so the prize is a spare. The third goes from one short to complete, but the player
    // owns that bike, so there is nothing to unlock.
    for (const Case& each : {Case{"burr", Need("burr"), "unlocked by an earlier prize"},
                             Case{"thistle", Need("thistle") + 3, "unlocked, with spares"},
                             Case{"flint", Need("flint") - 1, "owned already"}}) {
        SCOPED_TRACE(each.why);
        Start();
        // Done in each case, though it matters only to the one for "flint".
        Profile().AddBike({.bikeId = "flint"});
        Profile().AddBlueprint({each.bike, each.held});
        WinAndGoOn(TrackType::Normal, {Blueprints(each.bike, 1)});
        Play("wait 5");
        EXPECT_EQ(State(), "BlueprintPrize");
        EXPECT_FLOAT_EQ(Get<TransformBox>("bp_info/quantity")->GetScale().x, 1.0f);
        Play("tap forward_btn");
        EXPECT_EQ(State(), "Career");
    }
}

TEST_F(PrizePopUpsTest, TwoItemsOfOneBikeThatTogetherCompleteItAnnounceIt) {
    Start();
    // With a need of 10, the player holds 8, then 9 after the first item and 11 after the second.
    // Taking only the item of one off the final 11 leaves 10, as if the bike had been complete
    // before the race, so the two items have to be judged together.
    Profile().AddBlueprint({"flint", Need("flint") - 2});
    WinAndGoOn(TrackType::Normal, {Blueprints("flint", 1), Blueprints("flint", 2)});
    Play("wait 5");
    EXPECT_EQ(State(), "NewBike");
    EXPECT_EQ(Get<TextLabel>("bike_full_name")->GetText(),
              GameData::GetInstance().GetBikeDisplayForBikeId("flint").fullName);
}

TEST_F(PrizePopUpsTest, ABikeOfTheAbsentContentPackIsOfferedAsADownload) {
    // The options have to be set before Start, which builds the game with them.
    options_.constants.USE_DLC_MANAGER = true;
    options_.constants.dlcPreinstalled = false;
    Start(Edition::Premium);
    WinAndGoOn(TrackType::Normal, {Blueprints("flint", Need("flint"))});
    EXPECT_FALSE(IsShown("garage_btn"));
    EXPECT_THAT(Text("dlc_content/TextArea"), HasSubstr("182.5"));

    Play("until NewBikeUnlocked");
    // The new bike is still shown without the pack, but the way to the dealer is missing until it
    // has been downloaded.
    EXPECT_TRUE(IsShown("body"));
    EXPECT_FALSE(IsShown("dealer_btn"));
    Play("tap new_bike_unlocked/download_btn; tap start_download_btn");
    EXPECT_FALSE(IsShown("dlc_content"));
    // The download returns to the blueprint pop-up's road, so the new bike is awaited a second
    // time, now with its dealer button.
    Play("until NewBikeUnlocked; tap dealer_btn");
    EXPECT_EQ(Session().menuSelectedBikeId, "flint");
}

TEST_F(PrizePopUpsTest, LeavingOnAnyFrameOfAnAnimationLeavesNothingBehind) {
    Start();
    WinAndGoOn(TrackType::Normal, {kCard, kGold, Blueprints("burr", Need("burr"))});
    // Enters a pop-up by its trigger, lets it run, and sums up the game as its state and its
    // numbers of listeners, tasks and widgets. Something left over from an earlier screen shows up
    // as a higher number.
    const auto show = [this](const char* trigger, int frames) {
        GameLogic::EmitTrigger(trigger);
        driver_->RunFrames(frames);
        const Status status = driver_->GetStatus();
        return std::tuple(status.state, status.listeners, status.tasks, status.widgets);
    };
    // The baseline is the gold pop-up after 1200 frames, when its own animation has settled.
    const auto atRest = show("show_hard_currency_prize", 1200);

    // The card's reveal; then the pulse, and the new bike's appearance over it.
    for (const auto& [trigger, length] : {std::pair{"show_card_prize", 65}, {"show_blueprint_prize", 345}}) {
        // Leaves after 1, 2, 3 and so on up to 64 frames of the card and 344 of the blueprint, so
        // that each step of the animations is cut off once. Two frames after the switch, the
        // numbers must equal the baseline; the assert stops at the first frame count that fails
        // and names it.
        for (int frames = 1; frames < length; ++frames) {
            show(trigger, frames);
            ASSERT_EQ(show("show_hard_currency_prize", 2), atRest) << trigger << " " << frames;
        }
    }
}

TEST_F(PrizePopUpsTest, AChestsCardsMakeTheSameRaceFaster) {
    for (const Edition edition : {Edition::Freemium, Edition::Premium}) {
        Start(edition);
        Win(TrackType::Normal, {kChest});
        // A copy of the time, as the second ride is read through the same Race() call.
        const float stockTime = Race().playerRaceInfo.raceTime;
        Play("back; tap Sensor; until ChestPrizePopUp; wait 5; tap garage_btn; tap upgrade_available_btn");
        Play("tap upgrade_info_1_/upgrade_btn");

        const BikeId bike = Session().playerBikeId;
        // The current race still holds the upgrades the bike had when it was set up. They are
        // refreshed from the profile before the ride; without this the race would be ridden with
        // stock parts and the times would not differ.
        CurrentRaceInfo().playerInfo.SetBikeInfo(bike, Profile().GetBike(bike).bikeUpgrades);
        Ride();
        EXPECT_LT(Race().playerRaceInfo.raceTime, stockTime);
    }
}

}  // namespace
}  // namespace quartermile
