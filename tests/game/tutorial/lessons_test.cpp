/*
 * Plays the tutorial's driving lessons through the real controls and checks when they slow, freeze
 * and resume the race. A test goes to a tutorial point, runs frames until a tip appears, acts, and
 * then reads the tip, the gear and the time scale. A scale of 0 means that the lesson is waiting
 * for the player, so the race moves on only after the expected input.
 */
#include "game/tutorial/lessons/race_steering.h"
#include "host/engine/frame_clock.h"
#include "host/engine/sound_player.h"
#include "host/services/race_event.h"
#include "host/services/tutorial_point.h"
#include "support/first_steps_test.h"

namespace quartermile {
namespace {

class LessonTest : public FirstStepsTest {
protected:
    void StartAt(std::string_view point) {
        Start();
        PlayTo(point);
        // Some points begin with a scene before the race, which has to be skipped before any
        // driving can be tested.
        if (State() == "Prerace") Play("tap skip_btn");
    }

    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit of 3600 frames, a minute at 60 per second, turns an event that never comes into a
    // failure and not an endless loop.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == 3600) throw std::runtime_error("it did not happen within a minute");
            driver_->RunFrames(1);
        }
    }

    void RunUntilShown(std::string_view tip) {
        RunUntil([&] { return IsShown(tip); });
    }

    static float TimeScale() { return FrameClock::GetInstance().GetTimeScale(); }
    static GearBox& Gears() { return Race().player->bikeMechanic.gearBox; }
};
IN_BOTH_EDITIONS(LessonTest);

TEST_P(LessonTest, TheCountdownRunsOnlyWhileTheNeedleIsInTheZone) {
    Start();
    EXPECT_EQ(State(), "ActionPhase");
    EXPECT_GT(Race().enemy->position.x, 400);
    EXPECT_FALSE(IsShown("pause_btn"));
    Play("wait 10; back");
    EXPECT_EQ(State(), "ActionPhase");
    EXPECT_TRUE(IsShown("acceleration"));
    EXPECT_FALSE(Race().hasStarted);

    Play("hold acceleration_btn");
    RunUntilShown("acceleration_green");
    // The countdown is active only while the needle is in the green zone. Too high a needle stops
    // it, and so does too low a one once the throttle is released.
    EXPECT_TRUE(Race().countdown->IsActive());
    RunUntilShown("acceleration_red_high");
    EXPECT_FALSE(Race().countdown->IsActive());
    Play("release acceleration_btn");
    RunUntilShown("acceleration_red_low");
    EXPECT_FALSE(Race().countdown->IsActive());

    Play("drive");
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Text("tips"), Text("final"));
    Play("tap continue_btn");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_LT(Race().enemy->position.x, 400);
    EXPECT_EQ(driver_->FindLayout("StartingPhaseTutorialLayout"), nullptr);
}

TEST_P(LessonTest, ShiftingIsWaitedForAndRefusedWhenEarly) {
    StartAt("ShiftingPhaseTutorialPoint");
    RunUntilShown("tacho_zone");
    // The lesson first slows the race to a twentieth of its speed, and freezes it if the player
    // still has not shifted.
    EXPECT_FLOAT_EQ(TimeScale(), 0.05f);
    Play("wait 2.1");
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(SoundPlayer::GetInstance().IsPaused());

    // The first tap shifts to second gear and ends the freeze. The second comes too early, so the
    // gear stays at 2 and the red tip appears.
    Play("tap shift_up_btn; wait 0.4; tap shift_up_btn");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(SoundPlayer::GetInstance().IsPaused());
    EXPECT_EQ(Gears().currentGear, 2);
    EXPECT_TRUE(IsShown("tacho_zone_red"));

    RunUntilShown("tacho_zone_dont_forget");
    Play("wait 5");
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(IsShown("tacho_zone_red"));
    Play("tap shift_up_btn");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Gears().currentGear, 3);
    EXPECT_FALSE(IsShown("tacho_zone_dont_forget"));
}

TEST_P(LessonTest, NoReminderFreezesTheHighestGear) {
    StartAt("ShiftingPhaseTutorialPoint");
    RunUntilShown("tacho_zone");
    Play("tap shift_up_btn; wait 0.6");

    // The stand-in's needle never reaches the zone in its highest gear; another bike's may.
    Gears().currentGear = Gears().highestGear;
    BikeEngine& engine = Race().player->bikeMechanic.bikeEngine;
    // Puts the needle at its maximum by hand and updates the lesson directly, since a reminder
    // here would stop time for a shift that cannot be made.
    engine.currentRPM = engine.maxRPM;
    TutorialManager::GetInstance().GetActivePoint()->Update(1);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_P(LessonTest, TheFirstRaceIsWonByTheWorstRidingThatItAllows) {
    StartAt("ShiftingPhaseTutorialPoint");
    Play("drive badly");
    EXPECT_TRUE(Race().DidPlayerWin());
}

TEST_P(LessonTest, NitroComesBeforeShiftingAndIsOfferedAgainAfterAGoodShift) {
    StartAt("GamePlayStep2FtueTutorialPoint");
    EXPECT_THAT(Refusal("tap nitro_btn"), testing::HasSubstr("disabled"));
    RunUntilShown("nitro");
    Play("wait 1.1");
    EXPECT_EQ(TimeScale(), 0);
    // While the lesson waits for nitro the shift button is disabled, just as the nitro button was
    // before the tip.
    EXPECT_THAT(Refusal("tap shift_up_btn"), testing::HasSubstr("disabled"));

    Play("tap nitro_btn");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Text("tips"), "");
    // Waits for the needle to reach the zone, because only a good shift brings the second nitro
    // tip.
    RunUntil([] { return RpmGauge::Read().IsPast(0); });
    Play("tap shift_up_btn");
    EXPECT_TRUE(IsShown("nitro_2"));
    Play("tap nitro_btn; wait 0.4; tap shift_up_btn");
    EXPECT_EQ(Gears().currentGear, 3);
    EXPECT_FALSE(IsShown("nitro_2"));
}

TEST_P(LessonTest, EveryPauseOffersOnlyToResume) {
    Start();
    for (const char* point : {"ShiftingPhaseTutorialPoint", "GamePlayStep2FtueTutorialPoint",
                              "GamePlayStep3FtueTutorialPoint", "GamePlayStep4FtueTutorialPoint"}) {
        SCOPED_TRACE(point);
        PlayTo(point);
        if (State() == "Prerace") Play("tap skip_btn");
        for (const char* pause : {"tap pause_btn", "back"}) {
            Play(pause);
            EXPECT_EQ(Text("asc"), Text("resume_btn"));
            Play("tap resume_btn");
        }
    }
}

}  // namespace
}  // namespace quartermile
