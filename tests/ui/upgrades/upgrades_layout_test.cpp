/*
 * Plays the upgrade screen and the inventory and checks cards, money, levels and rating against
 * what the widgets show. The fixture starts a game at once. Tests then hand out cards and coins in
 * exact amounts, open the screen and tap a row, so that any wrong charge shows up as a leftover or
 * a shortage. Prices and needed cards refer to the next level, which means they change with each
 * upgrade and must be read before the tap they are compared with.
 */
#include <nlohmann/json.hpp>

#include "headless/content/data_reader.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/cheat_params.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/purchase_events.h"
#include "host/services/scene_world.h"
#include "host/services/upgrades_helper.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::HasSubstr;
using upgrades::Level;
using enum upgrades::Subsystem;

class UpgradesTest : public GameTest {
protected:
    // Each test body begins with a running game. A test that needs other options has to set them
    // and call Start again.
    UpgradesTest() { Start(); }

    // The garage shows one of two buttons for the upgrades, and either leads to the same screen.
    // It goes through the top bar, so it can also be called again from other screens.
    void Open() {
        Play("tap top_bar_garage_btn");
        Play(IsShown("upgrade_full_btn") ? "tap upgrade_full_btn" : "tap upgrade_available_btn");
    }

    // Rows are named by the number of their subsystem, so paths follow the enum and not the order
    // on the screen.
    static std::string In(upgrades::Subsystem row, std::string_view path) {
        return Format("upgrade_info_%u_/%s", row, path);
    }
    void TapUpgrade(upgrades::Subsystem row) { Play("tap " + In(row, "upgrade_btn")); }

    static upgrades::UpgradePrice Price(upgrades::Subsystem subsystem) {
        return UpgradesHelper::GetInstance().GetSubsystemUpgradePrice(subsystem);
    }
    /// Gives the cards of the next level, and `extra` more; answers with what the level needs.
    static UpgradeCard GiveCards(upgrades::Subsystem subsystem, int extra = 0) {
        // A negative `extra` leaves the row short of cards. The return value leaves `extra` out,
        // so callers can use it to look up the count of that card and compare it with the surplus.
        const UpgradeCard needed = GetRequiredCards(Price(subsystem), subsystem, Session().playerBikeId);
        UpgradeCard given = needed;
        given.count += extra;
        Profile().AddBikeUpgradeCards(given);
        return needed;
    }
    static void SetSoftCurrency(int amount) {
        // A failed ASSERT ends only this helper and not the calling test, though it still marks
        // the test as failed.
        ASSERT_TRUE(Profile().RemoveSoftCurrency(Profile().GetSoftCurrency()));
        Profile().AddSoftCurrency(amount);
    }
    // Works on the profile directly, without the screen, to reach a high level quickly.
    static void Raise(upgrades::Subsystem subsystem, int levels) {
        while (levels-- > 0) Profile().UpgradeBikeSubsystem(Session().playerBikeId, subsystem);
    }
    static Level LevelOf(upgrades::Subsystem subsystem) {
        return Profile().GetBike(Session().playerBikeId).bikeUpgrades[subsystem];
    }
};

TEST_F(UpgradesTest, OneTapPaysForOneLevelAndShowsTheNext) {
    // Cards and coins would allow more than one upgrade, so exactly 50 cards and 49 prices left
    // over prove that one tap buys one level.
    const UpgradeCard cards = GiveCards(Gearbox, 50);
    const int price = Price(Gearbox).sc;
    SetSoftCurrency(50 * price);
    const int oldRating = Session().playerBikeRating.rating;
    Open();
    EXPECT_EQ(Text(In(Gearbox, "price")), std::to_string(price));
    // Read before the tap, because the row then moves on to the next level's figures. stoi accepts
    // a leading plus sign, so "+12" gives 12.
    const int promised = std::stoi(Text(In(Gearbox, "upgrade_rank")));
    const std::string promisedFigure = Text(In(Gearbox, "upgrade_num"));

    const Recorder<SubsystemUpgradedEvent> upgraded(Game::GetInstance());
    TapUpgrade(Gearbox);

    ASSERT_EQ(upgraded.events.size(), 1u);
    EXPECT_EQ(upgraded.events[0].subsystem, Gearbox);
    EXPECT_EQ(upgraded.events[0].newLevel, Level::Level1);
    EXPECT_EQ(upgraded.events[0].bike, Session().playerBikeId);
    EXPECT_EQ(Profile().GetSoftCurrency(), 49 * price);
    EXPECT_EQ(Profile().GetUpgradeCardsCount(cards), 50);
    EXPECT_GT(promised, 0);
    EXPECT_EQ(Session().playerBikeRating.rating, oldRating + promised);
    EXPECT_EQ(Text("cur_rank"), std::to_string(oldRating + promised));
    EXPECT_EQ(Text(In(Gearbox, "num")), promisedFigure);
    // Price is asked again here and now answers for the second level, so the label sets the 50
    // remaining cards against the new need.
    EXPECT_EQ(Text(In(Gearbox, "progress/Label")), Format("50/%d", Price(Gearbox).count));
    EXPECT_EQ(Get(In(Gearbox, "cards"))->GetChildCount(), 1);
    EXPECT_TRUE(IsShown(In(Gearbox, "1/state_on")));
    EXPECT_TRUE(IsShown(In(Gearbox, "2/state_off")));
    EXPECT_EQ(SceneWorld::GetInstance().GetCurrentLevel().movingLightEffectsShown, 1);

    Play("restart");
    EXPECT_EQ(LevelOf(Gearbox), Level::Level1);
}

TEST_F(UpgradesTest, OfTheRowsThatHaveTheirCardsThoseWithTheGreatestGainAreRecommended) {
    // The engine has the greatest gain but gets no cards, so it must not be recommended.
    for (const upgrades::Subsystem subsystem : {Nitro, Gearbox, Body}) GiveCards(subsystem);
    // Enough for the nitro and body upgrades and no more. The gearbox is recommended at the end
    // with the purse spent, which shows that the label depends on cards and not on money.
    SetSoftCurrency(Price(Nitro).sc + Price(Body).sc);
    Open();
    const auto gain = [this](upgrades::Subsystem row) { return std::stoi(Text(In(row, "upgrade_rank"))); };
    const auto recommended = [this] {
        std::vector<upgrades::Subsystem> rows(upgrades::kSubsystems.begin(), upgrades::kSubsystems.end());
        // The rows keep the order of kSubsystems, and the ElementsAre checks below rely on it.
        std::erase_if(rows, [this](upgrades::Subsystem row) { return !IsShown(In(row, "best_label")); });
        return rows;
    };
    // These assertions pin the shipped figures that the test is built on: a tie between nitro and
    // body, with the engine above and the gearbox below.
    ASSERT_GT(gain(Engine), gain(Nitro));
    ASSERT_EQ(gain(Nitro), gain(Body));
    ASSERT_GT(gain(Body), gain(Gearbox));

    EXPECT_THAT(recommended(), testing::ElementsAre(Nitro, Body));
    TapUpgrade(Nitro);
    TapUpgrade(Body);
    EXPECT_THAT(recommended(), testing::ElementsAre(Gearbox));
}

TEST_F(UpgradesTest, ALevelWithoutASoftPriceTakesOnlyItsCards) {
    const TemporaryFolder content;
    content.CopyShippedContent();
    Json prices = Json::parse(content.Read("data/upgrades.json"));
    // In each subsystem the first level costs nothing at all, and the second has no soft price but
    // asks for 1 hard currency.
    for (Json& levels : prices) {
        levels[0]["soft"] = 0;
        levels[1].update({{"soft", 0}, {"hard", 1}});
    }
    content.Write("data/upgrades.json", prices.dump());
    // The constructor has already started a game with the shipped content, so the edited folder
    // takes effect only through the second Start.
    options_.contentDirectory = content.GetPath();
    Start();
    const int soft = Profile().GetSoftCurrency();
    const int hard = Profile().GetHardCurrency();

    // The passes match levels 1 and 2 in this order. Only the first is labelled free, because the
    // second names a hard price, yet neither may charge anything but cards.
    for (const bool isCalledFree : {true, false}) {
        const UpgradeCard cards = GiveCards(Engine);
        Open();
        EXPECT_EQ(IsShown(In(Engine, "free")), isCalledFree);
        EXPECT_FALSE(IsShown(In(Engine, "price")));
        TapUpgrade(Engine);
        EXPECT_EQ(Profile().GetUpgradeCardsCount(cards), 0);
    }
    EXPECT_EQ(LevelOf(Engine), Level::Level2);
    EXPECT_EQ(Profile().GetSoftCurrency(), soft);
    EXPECT_EQ(Profile().GetHardCurrency(), hard);
}

TEST_F(UpgradesTest, ARowShortOfCardsTellsWhereToGetThem) {
    GiveCards(Engine);
    // One card short is enough to swap the upgrade button for the one that tells where to get
    // cards.
    GiveCards(Nitro, -1);
    Open();
    EXPECT_FALSE(IsShown(In(Engine, "get_cards_btn")));
    EXPECT_FALSE(IsShown(In(Nitro, "upgrade_btn")));

    Play("tap " + In(Nitro, "get_cards_btn"));
    // The popup lies over the upgrade screen, so both layouts are listed at the same time.
    EXPECT_THAT(driver_->GetStatus().layouts, testing::IsSupersetOf({"UpgradesLayout", "GetCardsPopUp"}));
    Play("tap races_btn; until CareerLayout");

    Open();
    Play("tap " + In(Nitro, "get_cards_btn") + "; tap boxes_btn");
    EXPECT_EQ(State(), "Shop");
}

TEST_F(UpgradesTest, AFailedOrderTakesNothingAndAResumedOneIsPaidOnce) {
    const UpgradeCard cards = GiveCards(Engine, 20);
    // One coin short, so the tap leads to an offer to cover the gap instead of an upgrade.
    const int purse = Price(Engine).sc - 1;
    SetSoftCurrency(purse);
    Open();

    TapUpgrade(Engine);
    Play("tap close_btn");
    EXPECT_EQ(LevelOf(Engine), Level::Level0);
    EXPECT_EQ(Profile().GetSoftCurrency(), purse);
    EXPECT_EQ(Profile().GetUpgradeCardsCount(cards), cards.count + 20);

    // Accepting the offer adds the missing coin and carries on with the waiting upgrade. With a
    // price of 100 the purse goes from 99 to 100 and then to 0, and only one set of cards is
    // taken.
    TapUpgrade(Engine);
    Play("tap cover_btn");
    EXPECT_EQ(LevelOf(Engine), Level::Level1);
    EXPECT_EQ(Profile().GetSoftCurrency(), 0);
    EXPECT_EQ(Profile().GetUpgradeCardsCount(cards), 20);
}

TEST_F(UpgradesTest, AnOrderThatNoUpgradeWaitsForRaisesNothing) {
    GiveCards(Engine, 20);
    SetSoftCurrency(Price(Engine).sc + 2);
    Open();
    // Orders a single coin and settles it as a success, with no tap on the upgrade screen behind
    // it.
    const auto settleAnotherOrder = [] {
        Profile().OrderSoftCurrency(1);
        HostedProfile().SettleOrder(true);
    };

    settleAnotherOrder();
    EXPECT_EQ(LevelOf(Engine), Level::Level0);
    // The purse covers this upgrade outright, so it leaves nothing waiting for an order. The one
    // settled next must not raise the level again.
    TapUpgrade(Engine);
    settleAnotherOrder();
    EXPECT_EQ(LevelOf(Engine), Level::Level1);
}

TEST_F(UpgradesTest, TheLastLevelTakesTheBikesOwnCardAndLeavesARowWithoutButtons) {
    // Six is the last level. Every other row is finished, so whether anything is available depends
    // on the body's cards alone.
    for (const upgrades::Subsystem subsystem : upgrades::kSubsystems) Raise(subsystem, subsystem == Body ? 5 : 6);
    EXPECT_FALSE(UpgradesHelper::GetInstance().HasAvailableUpgrades(Session().playerBikeId));
    const UpgradeCard cards = GiveCards(Body);
    // The last level asks for a card tied to this very bike, so the card names the bike it belongs
    // to.
    ASSERT_EQ(cards.bikeId, Session().playerBikeId);
    EXPECT_TRUE(UpgradesHelper::GetInstance().HasAvailableUpgrades(Session().playerBikeId));
    SetSoftCurrency(Price(Body).sc);
    Open();
    TapUpgrade(Body);

    EXPECT_EQ(Profile().GetUpgradeCardsCount(cards), 0);
    EXPECT_EQ(Text(In(Body, "upgraded/heading")), "BODY 6/6");
    EXPECT_FALSE(IsShown(In(Body, "default")));
    // With all rows at their last level the current rating equals the highest possible one, and
    // the bar is full.
    EXPECT_EQ(Text("cur_rank"), Text("total_rank"));
    EXPECT_EQ(Get<ProgressBar>("right/current")->GetValue(), 1);
}

TEST_F(UpgradesTest, TheDeveloperSwitchesAreReadAtEachVisit) {
    Cheats::CheatParams& switches = Cheats::CheatParams::GetInstance();
    const int price = Price(Wheels).sc;
    SetSoftCurrency(price);
    switches.FreeUpgrades = true;
    Open();
    // Both switches change after the screen has opened and must not matter until the next visit.
    // The intake is still upgraded for free, without cards, and the purse keeps its full amount.
    switches.FreeUpgrades = false;
    switches.WithoutCheckEnoughCardsToUpgrade = true;
    TapUpgrade(Intake);
    EXPECT_EQ(LevelOf(Intake), Level::Level1);
    EXPECT_EQ(Profile().GetSoftCurrency(), price);

    // The second visit picks up the new values: the wheels need no cards, but their price is
    // charged and empties the purse.
    Open();
    TapUpgrade(Wheels);
    EXPECT_EQ(LevelOf(Wheels), Level::Level1);
    EXPECT_EQ(Profile().GetSoftCurrency(), 0);
}

TEST_F(UpgradesTest, ArabicTurnsTheGainTheArrowAndTheCardsHeaderRound) {
    // Set before the screen opens, so that its texts and pictures are built for Arabic from the
    // start.
    Localizer::GetInstance().SetLocale("AR");
    Open();
    EXPECT_THAT(Text(In(Engine, "upgrade_rank")), testing::EndsWith("+"));
    EXPECT_THAT(Play("show"), HasSubstr("mov_icon_upgrade_progress_ar"));
    Play("tap " + In(Engine, "card_btn"));
    EXPECT_EQ(Get<AutoSizeBox>("card_info/header")->GetUndersizeMode(), UndersizeMode::AlignBottomRight);
}

TEST_F(UpgradesTest, ARowsCardIsDescribedWithoutACount) {
    // At level 5 the next card is the one for the sixth and last level, which is why it is
    // described as legendary.
    Raise(Nitro, 5);
    Open();
    Play("tap " + In(Nitro, "card_btn"));

    EXPECT_EQ(Text("card_info/header"), "NITRO LEGENDARY");
    EXPECT_EQ(Get<TextLabel>("card_rarity")->GetStyle(), "roboto_1_8_regular_card_legendary");
    EXPECT_EQ(Text("card_description"), Localize("STR_NITRO_DESCRIPTION"));
    EXPECT_EQ(Text("card_info/bike_name"),
              GameData::GetInstance().GetBikeDisplayForBikeId(Session().playerBikeId).fullName);
    EXPECT_FALSE(IsShown("card_info/number"));
    EXPECT_THAT(Refusal("tap card_info/card_btn"), HasSubstr("read-only"));
}

TEST_F(UpgradesTest, TheInventoryOpensKeptChestsOneByOne) {
    // Cards given and taken away again leave a count of zero, and such a card must not take up a
    // place in the inventory grid.
    const UpgradeCard spent = GiveCards(Body);
    Profile().RemoveBikeUpgradeCards(spent);
    const UpgradeCard first{Engine, Card::Rarity::Special, {}, 7};
    HostedProfile().AddChest({"gift", {first}, {{"thistle", 1}}});
    // Adds a second chest behind the gift. The unknown chest after it is refused and adds nothing,
    // so the quantity is 2.
    Play("outside chest race_small");
    EXPECT_THAT(Refusal("outside chest none"), HasSubstr("no chest rule"));
    Play("tap inventory_btn");
    EXPECT_EQ(Get("cards_scroll/grid")->GetChildCount(), 0);
    EXPECT_EQ(Text("inventory_chest_clone/quantity/Label"), "2");

    Play("tap open_chest_btn");
    // The chest that came first is opened first, which the 7 engine cards and the blueprint show.
    EXPECT_EQ(Text("inventory_chest_clone/quantity/Label"), "1");
    EXPECT_EQ(Text("cards_scroll/number"), "x7");
    EXPECT_EQ(Profile().GetBlueprint("thistle").count, 1);
    Play("tap card_btn");
    EXPECT_EQ(Text("card_info/header"), "ENGINE SPECIAL");

    Play("back; tap open_chest_btn");
    // More than 7 cards in total means that the second chest brought its own. With none left, the
    // empty sign replaces the button.
    EXPECT_GT(Profile().GetBikeUpgradeCardsCount(), first.count);
    EXPECT_TRUE(IsShown("empty_item"));
    EXPECT_FALSE(IsShown("open_chest_btn"));
}

}  // namespace
}  // namespace quartermile
