/*
 * Rides the bike model frame by frame, without a game around it, and checks race times, shift
 * verdicts and nitro. Launched revs a bike and starts it; Ridden goes on from there, shifting and
 * firing nitro as a Plan says until there is a result. Tests that need a certain moment take a
 * launched bike and advance it themselves. The last test holds the opponent's rider against the
 * same model.
 */
#include "headless/race/bike_physics.h"

#include <gtest/gtest.h>

#include "headless/race/opponent_rider.h"

namespace quartermile {
namespace {

using Quality = GearBox::ShiftQuality;
using upgrades::Level;

constexpr float kFrame = 1.0f / 60;
// Twice the top engine speed, so a plan with this shiftRpm stays in first gear to the end.
constexpr float kNever = 2 * BikePhysics::kMaxRpm;

// The defaults are the fastest launch and shift among those compared below, so a test names only
// what it does differently.
struct Plan {
    float launchRpm = 6800;
    float shiftRpm = 8500;
    Level nitroLevel = Level::Level0;
    /// Seconds from each shift to the press of the nitro button.
    float nitroDelay = 0;
    float length = kQuarterMile;
};

// Revs in whole frames, so the bike starts at the first step at or above launchRpm. With 0 it
// starts without any throttle.
BikePhysics Launched(const Plan& plan, float pace = 1) {
    BikePhysics bike(pace, plan.nitroLevel, plan.length);
    while (bike.GetRpm() < plan.launchRpm) bike.Rev(true, kFrame);
    bike.Launch();
    return bike;
}

BikePhysics Ridden(const Plan& plan, float pace = 1) {
    BikePhysics bike = Launched(plan, pace);
    std::optional<float> nitroTime;
    while (!bike.GetResult()) {
        // Shift gives no value when it refuses, so the press is repeated on each frame until it is
        // taken. Each shift that is taken sets the nitro time anew.
        if (bike.GetRpm() >= plan.shiftRpm && bike.Shift(+1)) nitroTime = bike.GetRaceTime() + plan.nitroDelay;
        // The time is cleared only once the nitro fires; a refused press is tried again on the
        // next frame.
        if (nitroTime && bike.GetRaceTime() >= *nitroTime && bike.FireNitro()) nitroTime.reset();
        bike.Advance(kFrame);
    }
    return bike;
}

float TimeOf(const Plan& plan) { return Ridden(plan).GetRaceTime(); }

// Waits for the end of a shift even when the engine is already fast enough; with an rpm of 0 that
// is all it waits for.
void AdvanceTo(BikePhysics& bike, float rpm) {
    while (bike.IsShifting() || bike.GetRpm() < rpm) bike.Advance(kFrame);
}

TEST(BikePhysicsTest, EveryBetterChoiceGivesABetterTime) {
    // Each row gets worse from left to right: launching too low, launching too high, shifting too
    // early, shifting too late or not at all, and nitro that is weaker, late or absent.
    const std::vector<std::vector<Plan>> fastestFirst{
        {{}, {.launchRpm = 5500}, {.launchRpm = 0}},
        {{}, {.launchRpm = 8000}, {.launchRpm = 9000}},
        {{}, {.shiftRpm = 7500}, {.shiftRpm = 6500}},
        {{}, {.shiftRpm = 9200}, {.shiftRpm = 9900}, {.shiftRpm = kNever}},
        {{.nitroLevel = Level::Level6},
         {.nitroLevel = Level::Level1},
         {.nitroLevel = Level::Level1, .nitroDelay = 1.1f},
         {}},
    };
    for (std::size_t row = 0; row < fastestFirst.size(); ++row) {
        const std::vector<Plan>& plans = fastestFirst[row];
        for (std::size_t i = 1; i < plans.size(); ++i) {
            EXPECT_LT(TimeOf(plans[i - 1]), TimeOf(plans[i])) << "row " << row << ", plan " << i;
        }
    }
}

TEST(BikePhysicsTest, AZoneIncludesItsBounds) {
    // The good zone surrounds the perfect one, so a speed of 20 lies in both and must be judged
    // Perfect.
    const GearRpmZones zones{.goodZone = {10, 40}, .perfectZone = {20, 30}};
    const std::pair<float, Quality> cases[] = {{9, Quality::Early},    {10, Quality::Good}, {20, Quality::Perfect},
                                               {30, Quality::Perfect}, {40, Quality::Good}, {41, Quality::Late}};
    for (const auto& [rpm, quality] : cases) EXPECT_EQ(JudgeRpm(rpm, zones), quality) << rpm;
}

TEST(BikePhysicsTest, RefusesShiftsOutsideTheRaceAndTheGearBox) {
    // Covers the two ends of a race: before the launch and after the finish.
    EXPECT_FALSE(BikePhysics(1, Level::Level0, kQuarterMile).Shift(+1));
    EXPECT_FALSE(Ridden({}).Shift(-1));

    BikePhysics bike = Launched({});
    EXPECT_FALSE(bike.Shift(-1));
    for (int gear = 2; gear <= BikePhysics::kTopGear; ++gear) {
        EXPECT_TRUE(bike.Shift(+1));
        EXPECT_FALSE(bike.Shift(-1)) << "during a shift";
        // The shift has to be over before the next pass, or the next shift up would be refused
        // too.
        AdvanceTo(bike, 0);
    }
    EXPECT_FALSE(bike.Shift(+1));
    EXPECT_EQ(bike.Shift(-1), Quality::Early);
}

TEST(BikePhysicsTest, NitroIsEarnedByGoodShiftsAndExtremeRightAfterAPerfectOne) {
    // The default plan has no nitro level, so even its launch leaves nothing to fire.
    EXPECT_FALSE(Launched({}).FireNitro());

    BikePhysics bike = Launched({.nitroLevel = Level::Level1});
    ASSERT_TRUE(bike.FireNitro());
    EXPECT_FALSE(bike.IsNitroExtreme()) << "a launch does not count";
    EXPECT_FALSE(bike.FireNitro());
    while (bike.IsNitroBurning()) bike.Advance(kFrame);
    EXPECT_FALSE(bike.FireNitro());

    ASSERT_EQ(bike.Shift(+1), Quality::Perfect);
    // The copy shares the perfect shift, so the two bikes differ only in their wait: 0.7 seconds
    // is soon enough for extreme nitro, 1.1 is not.
    BikePhysics tooLate = bike;
    bike.Advance(0.7f);
    tooLate.Advance(1.1f);
    ASSERT_TRUE(bike.FireNitro() && tooLate.FireNitro());
    EXPECT_TRUE(bike.IsNitroExtreme());
    EXPECT_FALSE(tooLate.IsNitroExtreme());
}

TEST(BikePhysicsTest, TheNeedleNeverAsksForAShiftInTopGear) {
    // Ten times the usual length and the strongest nitro let the bike come close to its highest
    // speed in top gear.
    const BikePhysics bike = Ridden({.nitroLevel = Level::Level6, .length = 10 * kQuarterMile});
    ASSERT_EQ(bike.GetGear(), BikePhysics::kTopGear);
    EXPECT_LT(bike.GetRpm(), bike.GetZones().goodZone.x);
}

TEST(BikePhysicsTest, RollsOnPastTheLineWithItsResultUnchanged) {
    BikePhysics bike = Ridden({.shiftRpm = kNever});
    const RacerResult result = *bike.GetResult();
    // Ten seconds of frames beyond the finish. The result was copied before them, so the checks
    // compare with the state at the line.
    for (int frame = 0; frame < 600; ++frame) bike.Advance(kFrame);

    EXPECT_GT(bike.GetDistance(), kQuarterMile + 100);
    EXPECT_LT(bike.GetSpeed(), result.finishSpeed);
    EXPECT_EQ(bike.GetResult()->raceTime, result.raceTime);
    EXPECT_EQ(bike.GetResult()->finishSpeed, result.finishSpeed);
    EXPECT_FALSE(result.timeTo100KmH) << "first gear ends below 100 km/h";
}

TEST(OpponentRiderTest, RidesTheTimeOfItsRatingAndLosesNarrowlyToPerfectRiding) {
    for (const float time : {8.5f, 12.0f, 16.0f}) {
        for (const Level nitro : {Level::Level0, Level::Level6}) {
            const Plan goodLaunch{.launchRpm = 5500, .nitroLevel = nitro};
            // The pace is worked out so that a ride from this lower launch takes the rated time,
            // with nitro or without.
            EXPECT_NEAR(RideToFinish(Launched(goodLaunch, PaceForQuarterMileTime(time, nitro))).raceTime, time, 0.05);
        }
        // The default plan at the same pace must win by more than 0.1 seconds but less than 5
        // percent of the time, which is 0.6 seconds for a time of 12.
        const float lead = time - Ridden({}, PaceForQuarterMileTime(time, Level::Level0)).GetRaceTime();
        EXPECT_GT(lead, 0.1);
        EXPECT_LT(lead, 0.05 * time);
    }
}

}  // namespace
}  // namespace quartermile
