/*
 * Tests how the console's "drive" command rides a bike in a race. Each test first brings a race to
 * the phase it needs, then lets Play run the command while listeners record events or interfere
 * with the countdown, the controls and the clock. What the rider did is judged afterwards from the
 * state, the race info and the recorded events.
 */
#include "headless/host_events.h"
#include "host/engine/control_scheme.h"
#include "host/engine/frame_clock.h"
#include "host/engine/tasks.h"
#include "host/services/game.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

class RiderTest : public RaceTest {
protected:
    template <class Rule>
    void EveryFrame(Rule rule) {
        listeners_.Add<LateUpdateEvent>(Hosted<HostEvents>(), rule);
    }

    // Both ends of the zone count as inside: with a zone of 5000 to 6000, a needle at exactly 6000
    // still passes.
    static bool IsNeedleInZone() {
        const BikeEngine& engine = Race().player->bikeMechanic.bikeEngine;
        const Vec2 zone = engine.gearRpmZones.perfectZone;
        return engine.currentRPM >= zone.x && engine.currentRPM <= zone.y;
    }

    ListenerGroup listeners_;
};

TEST_F(RiderTest, NeedsARaceAndAKnownStyle) {
    EXPECT_THAT(Refusal("drive"), HasSubstr("no race"));
    EnterPrerace();
    EXPECT_THAT(Refusal("drive fast"), HasSubstr("well or badly"));
    EXPECT_EQ(State(), "Prerace");
}

TEST_F(RiderTest, RidingWellIsPerfectEvenOnTheFastestBike) {
    CurrentRaceInfo().playerInfo.bikeRatingInfo.time = 8;
    CurrentRaceInfo().playerInfo.nitroLevel = upgrades::Level::Level6;
    EnterPrerace();
    // The recorders attach to the race's player, so they come after the race is entered and before
    // the ride whose events they collect.
    const Recorder<GearBoxShiftBeginEvent> shifts(*Race().player);
    const Recorder<NitroActivatedEvent> nitro(*Race().player);
    Play("drive well");

    EXPECT_EQ(std::ssize(shifts.events), Race().player->bikeMechanic.gearBox.highestGear);
    for (const auto& shift : shifts.events) EXPECT_EQ(shift.quality, GearBox::ShiftQuality::Perfect) << shift.newGear;
    ASSERT_FALSE(nitro.events.empty());
    EXPECT_TRUE(nitro.events[0].extreme);
}

TEST_F(RiderTest, EvenABadRiderRevsWhenTheCountdownWaitsForIt) {
    EnterActionPhase();
    Countdown& countdown = *Race().countdown;
    // The countdown is switched off again in each frame that finds the needle outside the zone, so
    // it advances only for a rider who holds the revs there.
    EveryFrame([&] { IsNeedleInZone() ? countdown.Activate() : countdown.Deactivate(); });
    Play("drive badly");
    EXPECT_EQ(State(), "RaceOutcome");
    EXPECT_FALSE(Race().playerRaceInfo.hadBadStart);
}

TEST_F(RiderTest, PressesTheControlThatFrozenTimeWaitsFor) {
    FitNitro(CurrentRaceInfo().playerInfo);
    FrameClock& clock = FrameClock::GetInstance();
    std::string_view awaited;
    const auto freezeFor = [&](std::string_view control) {
        awaited = control;
        clock.SetTimeScale(0, 0);
    };
    listeners_.Add<ControlPulsedEvent>(Game::GetInstance(), [&](ControlPulsedEvent& event) {
        if (awaited.empty()) return;
        // While a control is awaited, a pulse of any other one is cancelled. The right one
        // restarts time and clears the name, after which pulses pass unchanged.
        event.buttonInfo.wasPulsed = event.buttonInfo.id == awaited;
        if (!event.buttonInfo.wasPulsed) return;
        clock.SetTimeScale(1, 20);
        awaited = {};
    });

    EnterActionPhase();
    RunToLaunch();
    Play("wait 2");
    for (const std::string_view control : {ControlId::kShiftUp, ControlId::kNitro}) {
        freezeFor(control);
        TaskGroup tasks;
        // The second freeze waits for a name that the rider's presses do not match, which makes
        // the command return in mid-race, so that the next control can be tried in the same race.
        tasks.Start<DelayedTask>(std::make_shared<CallTask>([&] { freezeFor("Continue"); }), 1.0f);
        const float before = Race().player->position.y;
        Play("drive badly");

        EXPECT_GT(Race().player->position.y, before) << control;
        EXPECT_EQ(State(), "ActionPhase") << "it gives up at a freeze that no control ends";
    }
}

}  // namespace
}  // namespace quartermile
