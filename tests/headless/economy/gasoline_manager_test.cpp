/*
 * Checks how a bike's fuel is spent, topped up and refilled over time, through the profile that
 * holds the points and the gasoline manager that runs the refuels. The fixture starts a game and
 * remembers the session's bike. The refuel tests empty its tank, begin a refuel with AddBike and
 * read the time or price that is left.
 */
#include "host/services/gasoline_manager.h"

#include "headless/headless_host.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "support/fuel.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class GasolineManagerTest : public GameTest {
protected:
    GasolineManagerTest() {
        Start();
        bike_ = Session().playerBikeId;
    }

    int Fuel() const { return Profile().GetBike(bike_).currentFuelPoints; }
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    void EmptyTheTank() const { ASSERT_TRUE(Profile().RemoveFuelPoints(bike_, Fuel())); }

    BikeId bike_;
};

TEST_F(GasolineManagerTest, FuelIsTakenWholeOrNotAtAllAndStopsAtAFullTank) {
    const int tank = Fuel();
    EXPECT_FALSE(Profile().RemoveFuelPoints(bike_, tank + 1));
    EXPECT_FALSE(Profile().RemoveFuelPoints(GameData::GetInstance().GetBikes().back().bikeId, 1));
    EXPECT_TRUE(Gasoline().IsTankFull(bike_));

    EmptyTheTank();
    EXPECT_TRUE(Gasoline().IsTankEmpty(bike_));
    Profile().AddFuelPoints(bike_, tank + 1);
    EXPECT_EQ(Fuel(), tank);
}

TEST_F(GasolineManagerTest, ThePremiumEditionUsesNoFuel) {
    // The constructor has already started a game; this starts another in the premium edition,
    // while bike_ keeps the id from the first.
    Start(Edition::Premium);
    EXPECT_TRUE(Profile().RemoveFuelPoints(bike_, Fuel() + 1));
    EXPECT_TRUE(Gasoline().IsTankFull(bike_));
}

TEST_F(GasolineManagerTest, ARefuelRunsOnOverARestartAndFinishesOnce) {
    EmptyTheTank();
    const RefuelInfo estimate = Gasoline().GetEstimatedInfo(bike_);
    const Recorder<BikeRefuelStartedEvent> starts(Gasoline());
    Gasoline().AddBike(bike_);
    // Leaves 5 seconds of the refuel. The second AddBike must neither begin it again nor announce
    // it.
    driver_->GetHost().SkipTime(estimate.time.seconds - 5);
    Gasoline().AddBike(bike_);
    EXPECT_THAT(starts.events, ElementsAre(FieldsAre(bike_)));

    driver_->Restart();
    EXPECT_EQ(Gasoline().GetCurrentInfo(bike_).time.seconds, 5);
    EXPECT_EQ(Gasoline().GetCurrentInfo(bike_).skipRefuelCost, 1);
    EXPECT_EQ(Fuel(), 0);

    const Recorder<BikeRefuelFinishedEvent> finishes(Gasoline());
    // Six seconds carry the refuel past the 5 that are left.
    driver_->Wait(6);
    EXPECT_THAT(finishes.events, ElementsAre(FieldsAre(bike_)));
    EXPECT_TRUE(Gasoline().IsTankFull(bike_));
    EXPECT_FALSE(Gasoline().IsRefueling(bike_));
}

TEST_F(GasolineManagerTest, AClockSetBackDoesNotProlongARefuel) {
    EmptyTheTank();
    Gasoline().AddBike(bike_);
    const int seconds = Gasoline().GetCurrentInfo(bike_).time.seconds;

    // A remaining time taken from the bare clock would grow by these million seconds.
    driver_->GetHost().SkipTime(-1e6);
    driver_->Restart();
    EXPECT_EQ(Gasoline().GetCurrentInfo(bike_).time.seconds, seconds);
}

TEST_F(GasolineManagerTest, AnOverriddenPriceHoldsForOneRefuel) {
    Session().blackboard.SetIntValue("OverridenStartRefuelCost", 0);
    Session().blackboard.SetIntValue("OverridenInstantRefuelCost", 0);
    // The overrides are set once, before the loop: the first pass uses them up and is free, the
    // second must cost something again.
    for (const bool isFree : {true, false}) {
        EmptyTheTank();
        EXPECT_EQ(Gasoline().GetBaseInfo(bike_).refuelFullCost == 0, isFree);
        Gasoline().AddBike(bike_);
        EXPECT_EQ(Gasoline().GetCurrentInfo(bike_).skipRefuelCost == 0, isFree);
        Gasoline().RefuelToFullTank(bike_);
        EXPECT_FALSE(Gasoline().IsRefueling(bike_));
    }
}

}  // namespace
}  // namespace quartermile
