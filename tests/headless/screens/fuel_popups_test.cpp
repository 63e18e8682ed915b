/*
 * Taps through the popups that start a refuel and skip it, beginning with an empty tank. The top
 * bar's button first offers the refuel; while that runs the same button leads to the skip, and
 * with a full tank it gives a notice instead. Costs and balances are read before the tap that
 * pays, so that the balance afterwards can be worked out.
 */
#include "host/engine/format.h"
#include "host/services/game_logic.h"
#include "support/career_test.h"

namespace quartermile {
namespace {

using testing::StartsWith;

class FuelPopupsTest : public CareerTest {
protected:
    FuelPopupsTest() { EmptyTank(); }
};

TEST_F(FuelPopupsTest, TheTopBarLeadsToARefuelAndThenToItsSkipEachAtTheShownPrice) {
    const int soft = Profile().GetSoftCurrency();
    const int hard = Profile().GetHardCurrency();
    const int startCost = Gasoline().GetBaseInfo(Bike()).refuelFullCost;
    Play("tap tearing_btn");
    EXPECT_EQ(Text("start_refuel_btn/price"), std::to_string(startCost));
    Play("tap start_refuel_btn");
    EXPECT_EQ(Text("soft_balance"), std::to_string(soft - startCost));

    Play("tap tearing_btn; outside time 400");
    // Read after the 400 seconds outside and before the skip: the time left and its price belong
    // to this moment.
    const RefuelInfo left = Gasoline().GetCurrentInfo(Bike());
    EXPECT_EQ(Text("refuelling_time"), left.time.ToString());
    EXPECT_EQ(Text("refuel_now_btn/price"), std::to_string(left.skipRefuelCost));
    Play("tap refuel_now_btn");
    EXPECT_EQ(Text("hard_balance"), std::to_string(hard - left.skipRefuelCost));
    EXPECT_TRUE(Gasoline().IsTankFull(Bike()));
    EXPECT_THAT(Text("tearing_points"), StartsWith(Format("%d/", Fuel())));

    Play("tap tearing_btn");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_THAT(driver_->GetWorld().notices, testing::ElementsAre("The tank is full."));
}

TEST_F(FuelPopupsTest, TheNoticeClosesWhenTheRefuelEnds) {
    // The refuel ends during the day outside; the short wait then lets the game run on and close
    // the notice.
    Play("tap tearing_btn; tap start_refuel_btn; tap tearing_btn; outside time 86400; wait 0.1");
    EXPECT_EQ(State(), "Lobby");
}

TEST_F(FuelPopupsTest, APlayerShortOfCurrencyGetsNothingUntilTheShortfallIsCovered) {
    // Leaves 1 coin. Covering the shortfall later spends that coin too, so the soft balance ends
    // at 0.
    Profile().RemoveSoftCurrency(Profile().GetSoftCurrency() - 1);
    Play("tap tearing_btn; tap start_refuel_btn; back");
    EXPECT_EQ(State(), "NeedsToRefuel");
    EXPECT_FALSE(Gasoline().IsRefueling(Bike()));

    Play("tap start_refuel_btn; tap cover_btn");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_EQ(Profile().GetSoftCurrency(), 0);

    Profile().RemoveHardCurrency(Profile().GetHardCurrency());
    Play("tap tearing_btn; tap refuel_now_btn");
    EXPECT_EQ(State(), "NotEnoughHardCurrency");
    EXPECT_TRUE(Gasoline().IsRefueling(Bike()));
}

TEST_F(FuelPopupsTest, AFreeRefuelForcedOnToItsNoticeClosesBothPopupsAtTheEnd) {
    const Status before = driver_->GetStatus();
    Session().blackboard.SetIntValue("OverridenStartRefuelCost", 0);
    Session().blackboard.SetIntValue("OverridenInstantRefuelCost", 0);
    Play("tap tearing_btn");
    ListenerGroup guide;
    // Listens to the same release that the popup's own button acts on, so one tap both starts the
    // refuel and forces the move to its notice.
    guide.Add<ButtonBoxReleasedEvent>(*Get("start_refuel_btn"),
                                      [] { GameLogic::EmitTrigger("to_GS_Popup_BikeIsRefueling_Forcibly"); });

    Play("tap start_refuel_btn");
    EXPECT_EQ(Text("refuel_now_btn/price"), "FREE");
    Play("tap refuel_now_btn");
    EXPECT_EQ(State(), "Lobby");
    EXPECT_TRUE(Gasoline().IsTankFull(Bike()));
    EXPECT_EQ(Profile().GetSoftCurrency(), before.soft);
    EXPECT_EQ(Profile().GetHardCurrency(), before.hard);
}

}  // namespace
}  // namespace quartermile
