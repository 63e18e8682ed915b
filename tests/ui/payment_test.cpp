/*
 * Checks the ways of paying: a transaction of several items, starting and skipping a refuel, and
 * the popup that offers to cover missing soft currency with hard. The tests set exact balances
 * first and create their recorders afterwards, since a recorder would otherwise hear those changes
 * too. They then compare balances, the texts on screen and the recorded events. A refund or a
 * covered shortfall must not show up as earnings.
 */
#include "headless/screens/not_enough_popups.h"
#include "host/engine/format.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "support/game_test.h"
#include "ui/popups/not_enough_currency_popup.h"
#include "ui/refueling.h"
#include "ui/script_transaction.h"

namespace quartermile {
namespace {

using enum ScriptTransactionItemType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

auto Order(bool succeeded) { return Field(&SoftCurrencyOrderProcessedEvent::succeeded, succeeded); }

class PaymentTest : public GameTest {
protected:
    PaymentTest() { Start(); }

    // Takes away whatever the profile holds before adding, so the result is exact whatever a new
    // game starts with.
    static void SetBalances(int soft, int hard, int market = 0) {
        PlayerProfile& profile = Profile();
        profile.RemoveSoftCurrency(profile.GetSoftCurrency());
        profile.RemoveHardCurrency(profile.GetHardCurrency());
        profile.RemoveBlackMarketCurrency(profile.GetBlackMarketCurrency());
        profile.AddSoftCurrency(soft);
        profile.AddHardCurrency(hard);
        profile.AddBlackMarketCurrency(market);
    }

    static std::vector<int> Balances() {
        return {Profile().GetSoftCurrency(), Profile().GetHardCurrency(), Profile().GetBlackMarketCurrency()};
    }

    // The using enum above makes plain UpgradeCard mean the enumerator in this scope, so the type
    // needs its namespace.
    static quartermile::UpgradeCard Cards(int count) { return {.bikeId = {}, .count = count}; }

    static int Earned(const Recorder<CurrencyAmountChangedEvent>& changes) {
        int earned = 0;
        // Only gains count: changes of -500 and +500 would give 500, not 0, so a refund reported
        // as income cannot hide behind the payment.
        for (const CurrencyAmountChangedEvent& change : changes.events) earned += std::max(change.amountDelta, 0);
        return earned;
    }

    // The cost is that of the whole order, not of what is missing: with 700 in hand, Ask(1001)
    // leaves a shortfall of 301.
    void Ask(int cost) {
        ThrowNotEnoughSoftCurrencyPopUp(cost);
        Play("until NotEnoughSoftCurrencyPopUp");
    }
};

TEST_F(PaymentTest, ATransactionTakesEveryItem) {
    SetBalances(500, 20, 7);
    Profile().AddBikeUpgradeCards(Cards(3));

    // An order of nothing succeeds, and so does an item that costs 0, as the hard currency below
    // does.
    EXPECT_TRUE(ScriptTransaction({}).Perform());
    EXPECT_TRUE(
        ScriptTransaction({{SoftCurrency, 500}, {HardCurrency, 0}, {BlackMarketCurrency, 2}, {UpgradeCard, Cards(2)}})
            .Perform());
    EXPECT_THAT(Balances(), ElementsAre(0, 20, 5));
    EXPECT_EQ(Profile().GetUpgradeCardsCount(Cards(0)), 1);
}

TEST_F(PaymentTest, AFailedTransactionGivesBackExactlyWhatItTookAndEarnsNothing) {
    SetBalances(500, 10, 7);
    Profile().AddBikeUpgradeCards(Cards(1));
    const Recorder<CurrencyAmountChangedEvent> changes(Game::GetInstance());

    // The soft currency can be paid, but 4 cards of 1 and 20 hard of 10 cannot. The whole order
    // fails, and the 500 must still be there.
    EXPECT_FALSE(
        ScriptTransaction({{SoftCurrency, 500}, {UpgradeCard, Cards(4)}, {HardCurrency, 20}, {BlackMarketCurrency, 2}})
            .Perform());
    EXPECT_THAT(Balances(), ElementsAre(500, 10, 7));
    EXPECT_EQ(Profile().GetUpgradeCardsCount(Cards(0)), 1);
    EXPECT_EQ(Earned(changes), 0);
}

TEST_F(PaymentTest, ARefuelStartsAndIsSkippedOnlyWhenPaidFor) {
    const BikeId bike = Session().playerBikeId;
    const int tank = Profile().GetBike(bike).fullFuelPoints;
    const GasolineManager& gasoline = GasolineManager::GetInstance();
    Profile().RemoveFuelPoints(bike, tank);

    // One coin short and with no hard currency, so the single coin added below decides whether the
    // refuel starts.
    SetBalances(gasoline.GetBaseInfo(bike).refuelFullCost - 1, 0);
    EXPECT_FALSE(RefuelAction::PerformTransaction::StartRefueling(bike));
    EXPECT_FALSE(gasoline.IsRefueling(bike));

    Profile().AddSoftCurrency(1);
    EXPECT_TRUE(RefuelAction::PerformTransaction::StartRefueling(bike));
    // There is no hard currency yet, and a refused skip must leave the refuel running.
    EXPECT_FALSE(RefuelAction::PerformTransaction::SkipRefueling(bike));
    EXPECT_TRUE(gasoline.IsRefueling(bike));
    EXPECT_EQ(Text("soft_balance"), "0");
    EXPECT_EQ(Text("tearing_points"), Format("0/%d", tank));

    // Read while the refuel runs, as the cost of skipping belongs to its current state.
    Profile().AddHardCurrency(gasoline.GetCurrentInfo(bike).skipRefuelCost);
    EXPECT_TRUE(RefuelAction::PerformTransaction::SkipRefueling(bike));
    EXPECT_FALSE(gasoline.IsRefueling(bike));
    EXPECT_EQ(Text("hard_balance"), "0");
    EXPECT_EQ(Text("tearing_points"), Format("%d/%d", tank, tank));
}

TEST_F(PaymentTest, CoveringTheShortfallPaysTheWholeOrderAndEarnsNothing) {
    // 301 is the shortfall of the order below, 1001 less 700. One more hard coin than its price is
    // given, so that exactly 1 must be left.
    const int price = Hosted<NotEnoughPopups>().GetHardPrice(301);
    ASSERT_GT(price, 0);
    SetBalances(700, price + 1);
    const Recorder<SoftCurrencyOrderProcessedEvent> orders(Game::GetInstance());
    const Recorder<CurrencyAmountChangedEvent> changes(Game::GetInstance());

    Ask(1001);
    Play("tap cover_btn");

    EXPECT_EQ(State(), "Lobby");
    EXPECT_THAT(orders.events, ElementsAre(Order(true)));
    EXPECT_THAT(Balances(), ElementsAre(0, 1, 0));
    EXPECT_EQ(Text("soft_balance"), "0");
    // The covered 301 goes straight into the order and is not reported as a gain of soft currency.
    EXPECT_EQ(Earned(changes), 0);
}

TEST_F(PaymentTest, EveryOtherWayOutFailsTheOrderOnce) {
    SetBalances(700, 0);
    // With no hard currency, covering does not pay but leads further on, so it takes two steps
    // back to reach the lobby. A new recorder for each way shows that the order fails once, not
    // twice.
    for (const std::string_view way : {"tap close_btn", "back", "tap cover_btn; back; back", "restart"}) {
        SCOPED_TRACE(way);
        const Recorder<SoftCurrencyOrderProcessedEvent> orders(Game::GetInstance());
        Ask(1001);
        Play(way);
        EXPECT_EQ(State(), "Lobby");
        EXPECT_THAT(orders.events, ElementsAre(Order(false)));
        EXPECT_THAT(Balances(), ElementsAre(700, 0, 0));
    }
}

TEST_F(PaymentTest, ThereIsNoOfferWithoutAnOrderAShortfallOrHardCurrencyInTheEdition) {
    // Plenty of hard currency, so in the first two cases a missing offer cannot be put down to a
    // lack of it.
    SetBalances(700, 1000);
    const Recorder<SoftCurrencyOrderProcessedEvent> orders(Game::GetInstance());
    // Opens the popup by its trigger alone, without an order, so closing it has no result to
    // report.
    GameLogic::EmitTrigger("to_notEnoughSC_popup");
    Play("until NotEnoughSoftCurrencyPopUp");
    EXPECT_FALSE(IsShown("cover_btn"));
    Play("back");
    EXPECT_THAT(orders.events, IsEmpty());

    Ask(700);
    EXPECT_FALSE(IsShown("cover_btn"));

    Start(Edition::Premium);
    // The new start has its own balance, so the cost is set one above it to make sure of a
    // shortfall.
    Ask(Profile().GetSoftCurrency() + 1);
    EXPECT_FALSE(IsShown("cover_btn"));
}

}  // namespace
}  // namespace quartermile
