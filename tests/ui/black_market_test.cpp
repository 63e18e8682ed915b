/*
 * Drives the black market through scripted taps and slides, in both editions, and compares what
 * the widgets show with what the profile, the session and the market services report. A test puts
 * cards and tokens into the profile, opens the screen by a trigger, then plays commands. Expected
 * prices come from the market data rather than from written numbers, so they follow the content.
 * The screen and the tests share one profile, and some tests change it while the screen is open to
 * see whether the screen trusts stale tiles.
 */
#include "ui/black_market.h"

#include <random>

#include "headless/states/state_machine.h"
#include "host/engine/localizer.h"
#include "host/engine/sound_player.h"
#include "host/services/black_market_manager.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using upgrades::Subsystem;

const MarketData& Prices() { return BlackMarketManager::GetInstance().GetMarketData(); }
// Returns a copy, so a test can keep the offers from before a refresh and compare them with the
// later ones.
std::vector<UpgradeCard> Offers() { return BlackMarketManager::GetInstance().GetOfferManager().GetOffers(); }
int Tokens() { return Profile().GetBlackMarketCurrency(); }
UpgradeCard Cards(Subsystem subsystem, int count) { return {subsystem, Card::Rarity::Special, {}, count}; }

class BlackMarketTest : public EditionTest {
protected:
    // A test that must prepare the profile may call Start() first, and the running game is then
    // kept. Cards and tokens go in before the trigger, so the screen finds them when it opens. The
    // two frames give the trigger time to take effect before widgets are read.
    void OpenMarketWith(const std::vector<UpgradeCard>& cards, int tokens = 0) {
        if (!driver_) Start();
        for (const UpgradeCard& card : cards) Profile().AddBikeUpgradeCards(card);
        Profile().AddBlackMarketCurrency(tokens);
        GameLogic::EmitTrigger("Trigger.ToBlackMarket");
        driver_->RunFrames(2);
    }

    float Knob() const { return Get<SliderBar>("Slider")->GetValue(); }
    std::string ChosenCount() const { return Text("bottom/v/Label"); }
};
IN_BOTH_EDITIONS(BlackMarketTest);

TEST_P(BlackMarketTest, AnEmptyEntryGetsNoTileButKeepsItsIndex) {
    Start();
    const UpgradeCard legendary{Subsystem::Body, Card::Rarity::BikeSpecific, Profile().GetBikeIds()[0], 1};
    for (const Subsystem subsystem : {Subsystem::Engine, Subsystem::Nitro}) {
        Profile().AddBikeUpgradeCards(Cards(subsystem, 2));
    }
    // Adding and then removing both Nitro cards leaves an entry with count zero between Engine and
    // the legendary card. Tiles are named by the index of their entry, so grid/0 and grid/2 exist
    // while grid/1 does not.
    Profile().RemoveBikeUpgradeCards(Cards(Subsystem::Nitro, 2));
    OpenMarketWith({legendary});

    EXPECT_FALSE(IsShown("no_cards") || IsShown("grid/1"));
    EXPECT_EQ(Text("grid/0/number"), "x2");
    EXPECT_EQ(Text("grid/2/price"), std::to_string(Prices().GetCardSellCost(legendary)));
    EXPECT_EQ(Text("grid/2/bike_name"), GameData::GetInstance().GetBikeDisplayForBikeId(legendary.bikeId).fullName);

    Play("tap grid/2/card_btn; tap sell_btn");
    EXPECT_EQ(Profile().GetUpgradeCardsCount(legendary), 0);
    // The count is of copies, not of entries: the two Engine cards are what remains after the
    // sale.
    EXPECT_EQ(Profile().GetBikeUpgradeCardsCount(), 2);
}

TEST_P(BlackMarketTest, OneTapIsOnePurchaseAndTheOffStateStillTries) {
    Start();
    // Offer tiles are numbered from 1, so index 1 is the tile right/2.
    const UpgradeCard offer = Offers()[1];
    const int price = Prices().GetCardBuyCost(offer);
    // One token short of three purchases. At a price of 10 the player gets 29: two purchases leave
    // 9, the third is refused, and one token more makes it exactly affordable.
    OpenMarketWith({}, 3 * price - 1);
    EXPECT_TRUE(IsShown("no_cards"));
    // Taken while the screen is open and nothing has been bought; the same number at the end shows
    // that the purchases left no task running.
    const int tasks = driver_->GetStatus().tasks;

    std::vector<std::string> shownAtEvent;
    ListenerGroup listeners;
    // The label is read inside the handler, so the list holds what the grid showed at the moment
    // of each event. The tile must therefore be up to date before this listener is called, not
    // some frames later.
    listeners.Add<UpgradeCardBoughtEvent>(Game::GetInstance(), [&] { shownAtEvent.push_back(Text("grid/0/number")); });

    Play("tap right/2/buy_card_btn_on; tap right/2/buy_card_btn_on; tap right/2/buy_card_btn_off");
    EXPECT_EQ(State(), "NotEnoughMarketCurrency");
    EXPECT_EQ(Tokens(), price - 1);

    Profile().AddBlackMarketCurrency(1);
    // The tokens now equal the price, but the button tapped is still the off one. It has to
    // attempt a purchase like the other, or the player would be stuck with enough tokens.
    Play("tap close_btn; tap right/2/buy_card_btn_off; wait 0.1");
    EXPECT_EQ(Text("bm_currency"), "0");
    EXPECT_EQ(Profile().GetUpgradeCardsCount(offer), 3);
    EXPECT_THAT(shownAtEvent, testing::ElementsAre("x1", "x2", "x3"));
    EXPECT_EQ(driver_->GetStatus().tasks, tasks);
}

TEST_P(BlackMarketTest, OffersRenewedByTimeAreShownAtOnce) {
    OpenMarketWith({});
    Play("outside time 1000000; wait 2; tap right/3/card_btn");
    EXPECT_EQ(State(), "CardInfo");
    // Offers() is read after the jump in time, so the tapped tile must carry a card of the renewed
    // set. Index 2 is the tile right/3.
    EXPECT_EQ(Session().selectedUpgradeCard, Offers()[2]);
    EXPECT_EQ(Text("top/timer"), BlackMarketManager::GetInstance().GetRefreshTimeAsString());
}

TEST_P(BlackMarketTest, ARefreshIsPaidInTheCurrencyOfTheEdition) {
    OpenMarketWith({});
    const auto add = [](int amount) {
        IsFreemium() ? Profile().AddHardCurrency(amount) : Profile().AddSoftCurrency(amount);
    };
    // Both balances are emptied, so the amounts added below are all the player has and the
    // currency of the other edition cannot pay.
    Profile().RemoveHardCurrency(Profile().GetHardCurrency());
    Profile().RemoveSoftCurrency(Profile().GetSoftCurrency());
    const std::vector<UpgradeCard> offers = Offers();
    // Listens from before the refused attempt, so the single event expected at the end also proves
    // that the refusal raised none.
    const Recorder<BlackMarketRefreshByPlayerEvent> refreshes(Game::GetInstance());

    add(Prices().GetRefreshCost() - 1);
    Play("tap refresh_btn; tap refresh_popup_btn");
    EXPECT_EQ(State(), IsFreemium() ? "NotEnoughHardCurrency" : "NotEnoughSoftCurrency");
    EXPECT_EQ(Offers(), offers);

    add(1);
    Play("back; tap refresh_popup_btn");
    EXPECT_EQ(State(), "BlackMarket");
    EXPECT_EQ(Text(IsFreemium() ? "hard_balance" : "soft_balance"), "0");
    EXPECT_NE(Offers(), offers);
    EXPECT_EQ(refreshes.events.size(), 1u);
}

TEST_P(BlackMarketTest, TheCountFollowsTheButtonsAndTheKnobSnapsToIt) {
    const UpgradeCard held = Cards(Subsystem::Engine, 5);
    OpenMarketWith({held});
    Play("tap grid/0/card_btn");
    EXPECT_FALSE(CanTap("minus_1"));

    // The count starts at 1, which is why minus_1 was closed. Four steps reach all 5 copies and
    // close plus_1, and one step back gives 4.
    Play("tap plus_1; tap plus_1; tap plus_1; tap plus_1");
    EXPECT_FALSE(CanTap("plus_1"));
    Play("tap minus_1");
    EXPECT_EQ(Text("sell_price"), std::to_string(4 * Prices().GetCardSellCost(held)));

    // The knob's place is a share of the 5 copies, rounded down: 0.5 gives 2.5, so 2 cards. At 0.1
    // it is half a card, less than one, and the count stays at 2. The knob then rests at 2 / 5 =
    // 0.4.
    Play("slide Slider 0.5; slide Slider 0.1");
    EXPECT_EQ(ChosenCount(), "2");
    EXPECT_FLOAT_EQ(Knob(), 0.4f);
    EXPECT_EQ(std::ranges::count(SoundPlayer::GetInstance().GetPlayed(), "sfx_ui_click"), 1);
}

TEST_P(BlackMarketTest, SellingStopsWithTheLastCopy) {
    OpenMarketWith({Cards(Subsystem::Engine, 5)});
    const int unitPrice = Prices().GetCardSellCost(Cards(Subsystem::Engine, 1));
    const Recorder<UpgradeCardSoldEvent> sales(Game::GetInstance());

    Play("tap grid/0/card_btn");
    EXPECT_EQ(Text("cards/number"), "x5");
    // 0.7 of 5 copies is 3.5, which sells 3. Only 2 copies remain, so the chosen count has to drop
    // from 3 to 2.
    Play("slide Slider 0.7; tap sell_btn");
    ASSERT_EQ(sales.events.size(), 1u);
    EXPECT_EQ(sales.events[0].card, Cards(Subsystem::Engine, 3));
    EXPECT_EQ(sales.events[0].amount, 3 * unitPrice);
    EXPECT_EQ(ChosenCount(), "2");
    EXPECT_EQ(Text("cards/number"), "x2");

    // Sells the last 2 copies. With none left the slider has nothing to choose from, so it must
    // return to 0 even when pushed to its end.
    Play("tap sell_btn; slide Slider 1");
    EXPECT_FALSE(CanTap("sell_btn") || CanTap("minus_1") || CanTap("plus_1"));
    EXPECT_EQ(Knob(), 0);
    EXPECT_EQ(Text("cards/number"), "x0");

    Play("tap close_btn");
    EXPECT_TRUE(IsShown("no_cards"));
    EXPECT_EQ(Text("bm_currency"), std::to_string(5 * unitPrice));
}

TEST_P(BlackMarketTest, CardsThatWentBehindTheScreensBackAreNotPaidFor) {
    OpenMarketWith({Cards(Subsystem::Engine, 1), Cards(Subsystem::Nitro, 1)});

    // The card leaves the profile after the grid was built, so its tile is still there to tap. The
    // card's screen must then open with zero copies and nothing to sell.
    Profile().RemoveBikeUpgradeCards(Cards(Subsystem::Engine, 1));
    Play("tap grid/0/card_btn");
    EXPECT_FALSE(CanTap("sell_btn") || CanTap("minus_1") || CanTap("plus_1"));
    EXPECT_EQ(Knob(), 0);

    Play("back; tap grid/1/card_btn");
    // Here the card goes while its own screen is already open, so the stock has to be checked
    // again at the moment of the sale.
    Profile().RemoveBikeUpgradeCards(Cards(Subsystem::Nitro, 1));
    Play("tap sell_btn");
    EXPECT_EQ(Tokens(), 0);
}

TEST_P(BlackMarketTest, ArabicPutsTheSignsLast) {
    OpenMarketWith({Cards(Subsystem::Engine, 2)});
    // Set before the tap, so the card's screen is opened under the new locale.
    Localizer::GetInstance().SetLocale("AR");
    Play("tap grid/0/card_btn");
    EXPECT_EQ(Text("plus_1"), "1+");
    EXPECT_EQ(Text("minus_1"), "1-");
}

TEST_P(BlackMarketTest, ATutorialCanLeaveOnlyTheFirstCardToTap) {
    OpenMarketWith({Cards(Subsystem::Engine, 1), Cards(Subsystem::Nitro, 1)});
    const auto market = LayoutCast<BlackMarketLayout>(Hosted<StateMachine>().GetScreenLayout());
    // One of each kind that must be blocked: a further held card, an offer's card, an offer's buy
    // button and the refresh. The buy button is the off one because the market was opened without
    // tokens.
    const std::string_view others[] = {"grid/1/card_btn", "right/1/card_btn", "right/3/buy_card_btn_off",
                                       "refresh_btn"};

    market->DisableOffersAndCardsExceptFirst();
    EXPECT_TRUE(CanTap("grid/0/card_btn"));
    for (const std::string_view path : others) EXPECT_FALSE(CanTap(path)) << path;

    market->EnableOffersAndCards();
    for (const std::string_view path : others) EXPECT_TRUE(CanTap(path)) << path;
}

TEST_P(BlackMarketTest, RandomTradingAddsUpExactlyAndOutlastsARestart) {
    OpenMarketWith({Cards(Subsystem::Engine, 7), Cards(Subsystem::Nitro, 1)}, 500);
    // What a restart must not change, and trading changes only by the market's margin on each card bought.
    const auto worth = [] {
        int sum = Tokens();
        for (const UpgradeCard& card : Profile().GetBikeUpgradeCards())
            sum += card.count * Prices().GetCardSellCost(card);
        return sum;
    };
    int expected = worth();
    const Recorder<UpgradeCardSoldEvent> sales(Game::GetInstance());
    ListenerGroup listeners;
    // A sale swaps cards for their sell cost and leaves the worth as it was. A purchase lowers it
    // by the margin: a card bought for 10 that sells for 4 costs 6. Only this listener changes the
    // expected value.
    listeners.Add<UpgradeCardBoughtEvent>(Game::GetInstance(), [&](const UpgradeCardBoughtEvent& event) {
        expected -= Prices().GetCardBuyCost(event.card) - Prices().GetCardSellCost(event.card);
    });

    const std::string_view commands[] = {"tap grid/0/card_btn",
                                         "tap grid/1/card_btn",
                                         "tap grid/2/card_btn",
                                         "tap grid/3/card_btn",
                                         "tap right/1/buy_card_btn_on",
                                         "tap right/2/buy_card_btn_on",
                                         "tap sell_btn",
                                         "tap plus_1",
                                         "tap right/1/buy_card_btn_off",
                                         "tap minus_1",
                                         "slide Slider 1",
                                         "tap close_btn"};
    // The fixed seed makes each run play the same commands, so a reported step can be reached
    // again.
    std::minstd_rand random(1);
    for (int step = 0; step < 400; ++step) {
        // Random picks often name a widget that is not there, such as sell_btn while no card is
        // open. Such a command is not an error here, so the result is dropped and only the worth
        // is checked.
        Refusal(commands[random() % std::size(commands)]);
        ASSERT_EQ(worth(), expected) << "step " << step;
    }
    // Shows that the run really traded; the sum would also hold if no command had had an effect.
    EXPECT_GT(sales.events.size(), 3u);

    Play("restart");
    EXPECT_EQ(worth(), expected);
}

}  // namespace
}  // namespace quartermile
