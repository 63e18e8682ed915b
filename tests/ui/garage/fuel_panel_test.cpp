/*
 * Follows the garage's fuel panel through its empty, default, refuelling and full states as fuel
 * is burnt, orders are placed and time passes. The fixture starts the game and remembers the
 * player's bike and the size of its tank. Burn takes fuel straight from the profile while the
 * garage is open, and the short wait after it gives the panel time to follow.
 */
#include "host/engine/format.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "support/fuel.h"
#include "ui/garage/garage_test.h"

namespace quartermile {
namespace {

class FuelPanelTest : public GarageTest {
protected:
    void SetUp() override {
        Start();
        bike_ = Session().playerBikeId;
        tank_ = Profile().GetBike(bike_).fullFuelPoints;
    }

    void Burn(int points) {
        Profile().RemoveFuelPoints(bike_, points);
        Play("wait 0.05");
    }

    BikeId bike_;
    int tank_ = 0;
};

TEST_F(FuelPanelTest, IsShownForAnOwnedBikeOnceTheTutorialIsPassed) {
    Blackboard& tutorials = TutorialManager::GetInstance().blackboard;
    tutorials.SetBoolValue(DoneKey::kFueling, false);
    Enter();
    EXPECT_FALSE(IsShown("refuelling_panel"));
    // Set while the garage stays open, so the panel has to notice the change without being
    // reopened.
    tutorials.SetBoolValue(DoneKey::kFueling, true);
    Play("wait 0.05");
    EXPECT_TRUE(IsShown("full_state"));
    EXPECT_FALSE(CanTap("garage_tearing_btn"));

    Select("errand");
    EXPECT_FALSE(IsShown("refuelling_panel"));
    Select(bike_);
    Play("tap helmets_btn; wait 0.05");
    EXPECT_FALSE(IsShown("refuelling_panel"));
}

TEST_F(FuelPanelTest, FollowsOneRefuelToItsEndAndAnotherThatIsSkipped) {
    Enter();
    Burn(tank_);
    // Noted before the order is placed, because the remaining time shown during the refuel is
    // later compared with this full time.
    const RefuelInfo offer = Gasoline().GetEstimatedInfo(bike_);
    EXPECT_EQ(Text("empty_state/max_tearing_level"), Format("/%d", tank_));
    EXPECT_EQ(Text("empty_state/refuelling_time"), offer.time.ToString());
    EXPECT_EQ(Text("empty_state/price"), std::to_string(offer.refuelFullCost));
    EXPECT_TRUE(IsShown("info_empty"));

    // Exactly the price in coins and no gold: the first tap can start the refuel, while the tap
    // that would skip it has to end in the NotEnoughHardCurrency state.
    SetBalance({offer.refuelFullCost, 0});
    Play("tap garage_tearing_btn; wait 2");
    EXPECT_EQ(Profile().GetSoftCurrency(), 0);
    EXPECT_NE(Text("refuelling_state/refuelling_time"), offer.time.ToString());
    EXPECT_EQ(Text("refuelling_state/refuelling_time"), Text("info_refueling/refueling"));
    EXPECT_FALSE(IsShown("info_empty"));
    Play("tap garage_tearing_btn");
    EXPECT_EQ(State(), "NotEnoughHardCurrency");
    // The whole offered time passes outside the game, so the refuel has to be over on return.
    Play(Format("back; outside time %d; wait 0.05", offer.time.seconds));
    EXPECT_TRUE(IsShown("full_state"));

    Burn(1);
    EXPECT_EQ(Text("default_state/current_tearing_level"), std::to_string(tank_ - 1));
    SetBalance({Gasoline().GetBaseInfo(bike_).refuelFullCost, 0});
    Play("tap garage_tearing_btn; wait 0.05");
    // The skip cost is asked for once the refuel is running, and the balance is set to just that,
    // so the zero at the end shows that it was charged.
    SetBalance({0, Gasoline().GetCurrentInfo(bike_).skipRefuelCost});
    Play("tap garage_tearing_btn; wait 0.05");
    EXPECT_TRUE(IsShown("full_state"));
    EXPECT_EQ(Profile().GetHardCurrency(), 0);
}

TEST_F(FuelPanelTest, ARefuelStartsWhenItsOrderSucceeds) {
    Enter();
    Burn(1);
    // One coin is less than the refuel costs, so a tap brings up an offer to cover the rest.
    // Closing the offer must start nothing; accepting it must start the refuel.
    SetBalance({1, 1});
    Play("tap garage_tearing_btn; tap close_btn");
    EXPECT_FALSE(Gasoline().IsRefueling(bike_));

    Play("tap garage_tearing_btn; tap cover_btn");
    EXPECT_TRUE(IsShown("refuelling_state"));
    EXPECT_EQ(Profile().GetSoftCurrency(), 0);
}

TEST_F(FuelPanelTest, TheFreeButtonsStartAndSkip) {
    // Overrides of zero bring out the free buttons, and the empty balance below leaves nothing to
    // pay with.
    Session().blackboard.SetIntValue("OverridenStartRefuelCost", 0);
    Session().blackboard.SetIntValue("OverridenInstantRefuelCost", 0);
    SetBalance({0, 0});
    Enter();
    Burn(1);
    EXPECT_FALSE(IsShown("garage_tearing_btn"));
    Play("tap default_state/garage_tearing_free_btn; wait 0.05; tap refuelling_state/garage_tearing_free_btn");
    EXPECT_TRUE(Gasoline().IsTankFull(bike_));
}

}  // namespace
}  // namespace quartermile
