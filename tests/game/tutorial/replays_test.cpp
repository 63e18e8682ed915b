/*
 * Rides the replayable lessons and the career's extreme nitro lesson with scripted player
 * commands, and checks the active tutorial point, the widgets on screen and the speed of time. The
 * fixtures share helpers that read this state and ride a race to its results. The replay fixture
 * snapshots the saved profile once the list of lessons is open, and its tests compare against that
 * snapshot after a lesson has been left. The career fixture makes the lesson due again on a bike
 * without nitro, so a test has to fit nitro before entering a race can start it.
 */
#include <functional>
#include <stdexcept>

#include "host/engine/frame_clock.h"
#include "host/engine/localizer.h"
#include "host/engine/sound_player.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/situation_flags.h"
#include "host/services/tutorial_keys.h"
#include "support/race_test.h"
#include "support/saved_profile.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

class RiddenLessonTest : public EditionTest {
protected:
    std::string Point() const { return driver_->GetStatus().tutorial; }
    static float TimeScale() { return FrameClock::GetInstance().GetTimeScale(); }
    static int Gear() { return Race().player->bikeMechanic.gearBox.currentGear; }

    // Tests the condition before running a frame, so one that already holds advances nothing, and
    // otherwise stops on the very frame where it becomes true. The limit of 3600 frames turns an
    // event that never comes into a failure instead of an endless loop.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == 3600) throw std::runtime_error("it did not happen within a minute");
            driver_->RunFrames(1);
        }
    }

    // The race must already be entered. With "well" the command becomes "drive well; until
    // FinishPopUpCommon; wait 10", and the last wait lets the results settle before a caller reads
    // or taps them.
    void RideToResults(const std::string& style) { Play("drive " + style + "; until FinishPopUpCommon; wait 10"); }
};

class ReplayTest : public RiddenLessonTest {
protected:
    void SetUp() override {
        countsDailyTasks_ = true;
        Start();
        Play("tap settings_btn; tap tutorial_btn");
        // Taken only once the list of lessons is open, so anything saved on the way here belongs
        // to the snapshot and a later difference comes from the lesson.
        profileBefore_ = SavedProfile();
    }

    void ExpectNoTrace() {
        EXPECT_EQ(Point(), "");
        EXPECT_THAT(driver_->GetStatus().layouts, testing::Each(testing::Not(HasSubstr("Recollection"))));
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_FALSE(SoundPlayer::GetInstance().IsPaused());
        EXPECT_EQ(SavedProfile(), profileBefore_);
        // Both counts are added and compared with zero, so a single log line with either text
        // fails the check.
        EXPECT_EQ(CountLogged("[TUTORIAL]") + CountLogged("Recollection"), 0);
    }

    // Must be called while the results are still shown, because the two hidden widgets are checked
    // before the commands run. Afterwards the first lesson's button has to be tappable again,
    // which shows that the player is back at the list.
    void ExpectReturnBy(std::string_view commands) {
        for (const char* hidden : {"garage_btn", "level"}) EXPECT_FALSE(IsShown(hidden)) << hidden;
        Play(commands);
        EXPECT_TRUE(CanTap("tutorial_1_btn"));
        ExpectNoTrace();
    }

    std::string profileBefore_;
};
IN_BOTH_EDITIONS(ReplayTest);

TEST_P(ReplayTest, TheBasicLessonRunsFromTheLaunchToTheResultsAsOftenAsAsked) {
    // The second pass begins where the first one ended, without a new start, so it also proves
    // that a finished lesson can be asked for again.
    for (const char* style : {"well", "badly"}) {
        Play("tap tutorial_1_btn; wait 10");
        EXPECT_TRUE(IsShown("acceleration"));
        EXPECT_FALSE(Race().hasStarted);
        Play("drive; tap continue_btn");
        EXPECT_TRUE(IsShown("acceleration_start"));
        RideToResults(style);
        ExpectReturnBy("tap forward_btn");
    }
}

TEST_P(ReplayTest, RacingAgainFromItsResultsEndsTheBasicLessonAndIsStillFree) {
    Play("tap tutorial_1_btn; drive; tap continue_btn");
    RideToResults("well");
    Play("back; tap restart_btn; until GamePlay");
    EXPECT_FALSE(IsShown("tips"));
    RideToResults("well");
    Play("tap forward_btn");
    EXPECT_EQ(State(), "Settings");
    ExpectNoTrace();
}

TEST_P(ReplayTest, TheNitroLessonLendsNitroAndLetsTheRiderShiftAtOnce) {
    Play("tap tutorial_2_btn");
    RunUntil([] { return TimeScale() == 0; });
    EXPECT_TRUE(IsShown("nitro"));
    EXPECT_TRUE(CanTap("shift_up_btn"));
    Play("tap nitro_btn");
    EXPECT_TRUE(Race().player->isNitroActive);
    // The first attempt is abandoned with its nitro burning, so the win below belongs to a second
    // run of the same lesson.
    Play("tap pause_btn; tap lobby_btn; tap yes_btn; tap settings_btn; tap tutorial_btn; tap tutorial_2_btn");

    RideToResults("well");
    ASSERT_TRUE(Race().DidPlayerWin());
    EXPECT_FALSE(IsShown("mistake"));
    EXPECT_FALSE(IsShown("restart_btn"));
    ExpectReturnBy("tap forward_btn");
}

TEST_P(ReplayTest, ALostNitroLessonNamesTheMistakeBeforeItLetsGo) {
    // Without the held throttle the launch itself is the mistake, and bad_start is named. Holding
    // it for 2.8 makes the launch good, so the bad riding that follows is blamed on the shifts and
    // bad_shift is named instead.
    for (const bool launchesWell : {false, true}) {
        Play("tap tutorial_2_btn");
        if (launchesWell) Play("hold acceleration_btn; wait 2.8; release acceleration_btn");
        RideToResults("badly");
        EXPECT_EQ(IsShown("bad_start"), !launchesWell);
        EXPECT_EQ(IsShown("bad_shift"), launchesWell);
        EXPECT_FALSE(IsShown("forward_btn"));
        Play("tap ok_btn");
        EXPECT_FALSE(IsShown("mistake"));
        ExpectReturnBy("tap forward_btn");
    }
}

TEST_P(ReplayTest, TheExtremeNitroLessonEndsWithItsTipOverTheResults) {
    for (const char* wayOut : {"tap forward_btn", "back"}) {
        Play("tap tutorial_3_btn; tap continue_btn");
        // The recorder listens to the player of this race, so it has to be made after the lesson
        // has loaded the race and before the ride that fires the nitro.
        Recorder<NitroActivatedEvent> nitro(*Race().player);
        RideToResults("well");
        ASSERT_FALSE(nitro.events.empty());
        EXPECT_TRUE(nitro.events.front().extreme);
        EXPECT_EQ(Text("tips"), Localize("STR_EXTREME_NITRO_SUMMARY"));
        EXPECT_FALSE(IsShown("restart_btn"));
        ExpectReturnBy(wayOut);
    }
}

TEST_P(ReplayTest, LeavingTheRaceEndsAReplayAtEveryPoint) {
    // Each entry pairs a point's ID with the commands that reach it from the list of lessons. A
    // later point is reached through an earlier one: in the first lesson, continue_btn and a wait
    // of 30 lead from the starting phase to the shifting phase.
    const std::pair<const char*, const char*> ways[]{
        {"RecollectionStartingPhaseTutorialPoint", "tap tutorial_1_btn; drive"},
        {"RecollectionShiftingPhaseTutorialPoint", "tap tutorial_1_btn; drive; tap continue_btn; wait 30"},
        {"RecollectionShiftingRacePoint", "tap tutorial_2_btn; wait 10"},
        {"RecollectionExtremeNitroTutorialPoint", "tap tutorial_3_btn"},
        {"RecollectionExtremeNitroFinishTutorialPoint",
         "tap tutorial_3_btn; tap continue_btn; wait 30; tap shift_up_btn; wait 1; tap nitro_btn"},
    };
    for (const auto& [point, way] : ways) {
        SCOPED_TRACE(point);
        Play(way);
        ASSERT_EQ(Point(), point);
        Play("back");
        // The pause menu's whole text must be these two labels, so an additional restart button
        // would fail here.
        EXPECT_EQ(Text("asc"), Text("resume_btn") + " " + Text("lobby_btn"));
        Play("tap lobby_btn; tap yes_btn");
        EXPECT_EQ(State(), "Lobby");
        ExpectNoTrace();
        // Restores the list of lessons, from which the commands of the next entry start.
        Play("tap settings_btn; tap tutorial_btn");
    }

    // An ordinary race after the abandoned replays must show no tips, offer the garage button that
    // replays hide, and pay coins again.
    SetUpEvenRace();
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    Play("until GamePlay");
    EXPECT_FALSE(IsShown("tips"));
    RideToResults("well");
    EXPECT_TRUE(IsShown("garage_btn"));
    EXPECT_NE(Text("coins_total"), "0");
}

/// A player on the first boss's bike, who has every lesson but this one behind them.
class ExtremeNitroTest : public RiddenLessonTest {
protected:
    void SetUp() override {
        Start();
        TutorialManager::GetInstance().blackboard.Erase(DoneKey::kExtremeNitro);
        // A copy of the current bike with another ID, so the new bike keeps the rest of its state.
        // It has to be in the profile before the session can equip it.
        ObtainedBike bike = Profile().GetBike(Session().playerBikeId);
        bike.bikeId = "burr";
        Profile().AddBike(bike);
        Session().EquipBike("burr");
    }

    // Upgrades whichever bike is equipped at the moment, so a test that changes bikes has to call
    // it again.
    static void FitNitro() { Profile().UpgradeBikeSubsystem(Session().playerBikeId, upgrades::Subsystem::Nitro); }
    static bool IsPassed() { return IsTutorialPassed(DoneKey::kExtremeNitro); }

    void EnterCareerRace() {
        if (State() == "Lobby") Play("tap career_btn");
        Play(IsFreemium() ? "tap race_btn; until GamePlay" : "tap race_btn_pre; until GamePlay");
    }

    void LeaveRace() { Play("back; tap lobby_btn; tap yes_btn"); }
    void ExpectTip(std::string_view key) const { EXPECT_EQ(Text("tips"), Localize(key)); }
};
IN_BOTH_EDITIONS(ExtremeNitroTest);

TEST_P(ExtremeNitroTest, OnlyAPerfectShiftAndTheNitroAfterItGoThrough) {
    FitNitro();
    EnterCareerRace();
    Recorder<NitroActivatedEvent> nitro(*Race().player);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Play("taps"), "continue_btn\tCONTINUE\n");
    Play("tap continue_btn");
    RunUntil([] { return Race().hasStarted; });

    // Both taps come too early and change nothing but the tip: the gear is still 1 further down,
    // and no nitro event is recorded.
    Play("tap shift_up_btn");
    ExpectTip("STR_EXTREME_NITRO_SHIFT_EARLY");
    Play("tap nitro_btn");
    ExpectTip("STR_EXTREME_NITRO_SHIFT_FIRST");
    Play("wait 1.1");
    EXPECT_EQ(Text("tips"), "");

    // Time first slows to a twentieth and then stops. Waiting for any value below 1 catches the
    // slow stage before the stop.
    RunUntil([] { return TimeScale() < 1; });
    EXPECT_FLOAT_EQ(TimeScale(), 0.05f);
    RunUntil([] { return TimeScale() == 0; });
    Play("tap nitro_btn");
    EXPECT_EQ(Gear(), 1);
    Play("tap shift_up_btn; tap nitro_btn");
    EXPECT_EQ(TimeScale(), 1);

    Play("wait 2.4; tap shift_down_btn");
    EXPECT_FLOAT_EQ(TimeScale(), 0.05f);
    ExpectTip("STR_EXTREME_NITRO_FIRE");
    Play("wait 60");
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Gear(), 2);
    EXPECT_TRUE(nitro.events.empty());

    Play("tap nitro_btn");
    // This is the fourth tap on nitro_btn but the first event, so the three earlier taps fired
    // nothing.
    ASSERT_EQ(nitro.events.size(), 1u);
    EXPECT_TRUE(nitro.events.front().extreme);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Text("tips"), "");
}

TEST_P(ExtremeNitroTest, AWinPassesItForGoodAndOffersItsReplay) {
    Play("tap settings_btn; tap tutorial_btn");
    EXPECT_FALSE(IsShown("tutorial_3_btn"));
    Play("back; back");

    FitNitro();
    EnterCareerRace();
    Play("tap continue_btn; drive; until FinishPopUpCommon");
    EXPECT_TRUE(IsPassed());
    ExpectTip("STR_EXTREME_NITRO_SUMMARY");
    Play("back");
    EXPECT_EQ(Point(), "");
    EXPECT_FALSE(IsShown("tips"));

    Play("restart");
    EnterCareerRace();
    EXPECT_EQ(Point(), "");
    LeaveRace();
    Play("tap settings_btn; tap tutorial_btn");
    EXPECT_TRUE(CanTap("tutorial_3_btn"));
}

TEST_P(ExtremeNitroTest, ItBeginsAgainAfterAnExitARestartOrALoss) {
    FitNitro();
    EnterCareerRace();
    LeaveRace();
    EXPECT_EQ(Point(), "");
    EXPECT_FALSE(IsShown("tips"));
    EXPECT_EQ(TimeScale(), 1);

    EnterCareerRace();
    Play("tap continue_btn; wait 30; back");
    // The restarted race gets a rival who cannot be beaten.
    CurrentRaceInfo().opponentInfo.bikeRatingInfo.time = 8;
    Play(IsFreemium() ? "tap replay_btn; tap yes_btn" : "tap replay_btn_pre; tap yes_btn");
    // The point ends as soon as the restart is confirmed and begins anew with the next race, where
    // continue_btn is needed again.
    EXPECT_EQ(Point(), "");
    EXPECT_EQ(CountLogged("[TUTORIAL][EXTREME NITRO] Action phase gonna restart"), 1);

    Play("until GamePlay; tap continue_btn");
    RideToResults("well");
    ASSERT_FALSE(Race().DidPlayerWin());
    EXPECT_FALSE(IsPassed());
    Play("tap restart_btn");
    EXPECT_EQ(Point(), "");
    Play("until GamePlay");
    EXPECT_EQ(Point(), "ExtremeNitroTutorialPoint");
}

TEST_P(ExtremeNitroTest, ItDoesNotBeginInMidRaceWhenAnotherPointEnds) {
    FitNitro();
    // The short visit to the trails leaves their point waiting, so it is still active when the
    // race begins. Once it is dismissed in mid-race, the nitro lesson is due but must not take its
    // place.
    TutorialManager::GetInstance().blackboard.Erase(DoneKey::kTrails);
    Play("tap garage_btn; tap trails_btn; wait 0.1; tap back_btn");
    EnterCareerRace();
    Play("wait 5; tap continue_btn; wait 0.1");
    EXPECT_EQ(Point(), "");
}

class ExtremeNitroFuelTest : public ExtremeNitroTest {};
INSTANTIATE_TEST_SUITE_P(, ExtremeNitroFuelTest, testing::Values(Edition::Freemium), NameOfEdition);

TEST_P(ExtremeNitroFuelTest, ItEndsWhenTheFuelPopupLeadsFromThePauseToTheGarage) {
    FitNitro();
    EnterCareerRace();
    // Removes exactly what the tank holds while the race is running, so that asking for a replay
    // leads to the fuel popup.
    Profile().RemoveFuelPoints("burr", Profile().GetBike("burr").currentFuelPoints);
    Play("back; tap replay_red_btn; tap garage_btn");
    EXPECT_EQ(State(), "Garage");
    EXPECT_EQ(Point(), "");
    EXPECT_FALSE(IsShown("tips"));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_P(ExtremeNitroTest, ItNeedsItsBikeWithNitroInARealRace) {
    const auto startsLesson = [this] {
        EnterCareerRace();
        // Read before the race is left, because leaving it ends the point and the result would
        // always be false.
        const bool started = !Point().empty();
        LeaveRace();
        return started;
    };
    EXPECT_FALSE(startsLesson());
    FitNitro();
    EXPECT_TRUE(startsLesson());

    CurrentRaceInfo().gameMode = GameModeType::TestRide;
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    Play("until GamePlay");
    EXPECT_EQ(Point(), "");
    LeaveRace();
    Play("back");

    Session().EquipBike("pipit");
    // This bike gets nitro as well, so its refusal can only be due to the bike itself.
    FitNitro();
    EXPECT_FALSE(startsLesson());

    Session().EquipBike("burr");
    Session().raceInfo.reset();
    // The right bike is equipped and the flag is raised by hand, but there is no race info, and
    // that alone must keep the point from beginning.
    TutorialManager::GetInstance().blackboard.SetBoolValue(SituationFlag::kEnteredActionPhase, true);
    Play("wait 0.1");
    EXPECT_EQ(Point(), "");
}

}  // namespace
}  // namespace quartermile
