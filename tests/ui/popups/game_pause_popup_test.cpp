/*
 * Pauses a running race and checks what stands still, what a restart costs and where each way out
 * leads. Tests enter the action phase, open the pause popup by its button or by back, and then
 * follow its confirmation, help and refuel popups. Fuel is read around each step, because it is
 * taken when the confirmation opens and returned if the player declines. The last tests repeat the
 * main paths for star tasks and for both editions.
 */
#include "host/engine/frame_clock.h"
#include "host/services/cheat_params.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/tutorial_keys.h"
#include "support/fuel.h"
#include "support/race_test.h"
#include "support/star_task_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

int RaceFuel() { return CurrentRaceInfo().levelInfo.fuelNeeded; }

using PauseTest = RaceTest;

TEST_F(PauseTest, TheRaceStandsStillAndGoesOnAsItWas) {
    EnterActionPhase();
    RunToLaunch();
    Play("wait 1");
    // Half speed is set before the pause, so resuming must restore the earlier scale and not
    // simply 1.
    FrameClock::GetInstance().SetTimeScale(0.5f, 0);
    Recorder<EnteredGamePauseEvent> pauses(GameLogic::GetEventTarget());

    Play("tap pause_btn");
    ASSERT_EQ(pauses.events.size(), 1u);
    EXPECT_EQ(pauses.events[0].root, driver_->FindLayout("GamePausePopUp")->GetRoot());
    EXPECT_FALSE(IsShown("page_main_star_tasks"));
    const int kmh = std::stoi(Get<TextLabel>("speed")->GetText());
    Play("tap speed_switch; wait 5");
    // Switching units during the pause leaves the number as it was; the label is converted after
    // resuming.
    EXPECT_EQ(Get<TextLabel>("speed")->GetText(), std::to_string(kmh));

    Play("tap resume_btn");
    EXPECT_EQ(State(), "ActionPhase");
    EXPECT_EQ(FrameClock::GetInstance().GetTimeScale(), 0.5f);
    EXPECT_EQ(Text("speed_unit"), "mph");
    // 100 km/h would become about 62 mph. The margin of 2 covers rounding and the short ride after
    // resuming.
    EXPECT_NEAR(std::stoi(Text("speed")), kmh / 1.609, 2);
}

TEST_F(PauseTest, BackPausesLeavesTheHelpPageAndResumes) {
    EnterActionPhase();
    Play("back; tap help_btn");
    EXPECT_TRUE(IsShown("page_help"));
    EXPECT_FALSE(IsShown("page_main"));

    // The first back leaves the help page for the main page, and the second one resumes the race.
    Play("back");
    EXPECT_EQ(State(), "Pause");
    EXPECT_TRUE(IsShown("page_main"));
    EXPECT_TRUE(CanTap("help_btn"));
    EXPECT_FALSE(CanTap("pause/settings_btn"));

    Play("back");
    EXPECT_FALSE(Game::GetInstance().IsPaused());
}

TEST_F(PauseTest, ARaceThatHasPaidCannotBePaused) {
    EnterActionPhase();
    Recorder<PlayerFinishedEvent> finishes(Game::GetInstance());
    // One-second steps stop soon after the finish, while the action phase still lasts; a longer
    // wait could miss the moment in which pausing must be refused.
    for (int second = 0; second < 120 && finishes.events.empty(); ++second) Play("wait 1");
    ASSERT_EQ(State(), "ActionPhase");
    Play("back");
    EXPECT_NE(State(), "Pause");
}

TEST_F(PauseTest, ARestartTakesTheFuelOnceAndOnlyWhenConfirmed) {
    EnterActionPhase();
    const int full = Fuel();
    const int cost = RaceFuel();
    ASSERT_GT(cost, 0);

    Play("tap pause_btn");
    EXPECT_EQ(Text("replay_btn/price"), std::to_string(cost));
    Play("tap replay_btn");
    // The fuel is gone as soon as the question is asked, and yes takes no more. With 10 points and
    // a cost of 2 it reads 8 both times.
    EXPECT_EQ(Fuel(), full - cost);
    Play("tap yes_btn");
    EXPECT_EQ(State(), "Prerace");
    EXPECT_FALSE(Game::GetInstance().IsPaused());
    EXPECT_EQ(Fuel(), full - cost);

    Play("tap skip_btn; tap pause_btn");
    // The first restart has been paid for, so each round goes from full - cost to full - 2 * cost
    // and back. Restarting the game comes last because it also closes the pause popup that the
    // other rounds need.
    for (const char* wayOut : {"tap no_btn", "back", "restart"}) {
        Play("tap replay_btn");
        EXPECT_EQ(Fuel(), full - 2 * cost);
        Play(wayOut);
        EXPECT_EQ(Fuel(), full - cost) << wayOut;
    }
}

TEST_F(PauseTest, WithoutFuelTheRefuelPopupsTakeThePlaceOfTheConfirmation) {
    EnterActionPhase();
    // An empty tank brings up replay_red_btn in place of replay_btn; the added money pays for
    // either kind of refuelling.
    Profile().RemoveFuelPoints(Session().playerBikeId, Fuel());
    Profile().AddSoftCurrency(100'000);
    Profile().AddHardCurrency(1'000);

    Play("tap pause_btn; tap replay_red_btn");
    EXPECT_EQ(State(), "NeedsToRefuel");
    Play("tap start_refuel_btn");
    EXPECT_EQ(State(), "Pause");
    // Starting a refuel returns to the pause without any fuel yet, while refuel_now_btn below
    // fills the tank at once.
    EXPECT_EQ(Fuel(), 0);

    Play("tap replay_red_btn; tap refuel_now_btn");
    const int full = Fuel();
    Play("tap replay_red_btn; tap yes_btn");
    EXPECT_EQ(State(), "Prerace");
    EXPECT_EQ(Fuel(), full - RaceFuel());
}

TEST_F(PauseTest, NoRestartOnAnEmptyTankBeforeTheFuelLesson) {
    EnterActionPhase();
    Profile().RemoveFuelPoints(Session().playerBikeId, Fuel());
    TutorialManager::GetInstance().blackboard.SetBoolValue(DoneKey::kFueling, false);
    Play("tap pause_btn");
    EXPECT_THAT(Refusal("tap replay_red_btn"), HasSubstr("disabled"));
}

TEST_F(PauseTest, ATestRideCannotBeRestartedAndIsLeftForTheGarage) {
    Play("tap garage_btn; tap opened_btn_template_2; tap test_ride_btn; until GamePlay; tap pause_btn");
    EXPECT_THAT(Refusal("tap replay_btn"), HasSubstr("disabled"));
    Play("tap lobby_btn; tap yes_btn");
    EXPECT_EQ(State(), "Garage");
}

TEST_F(PauseTest, TheFuelCheatNeitherTakesNorGivesFuel) {
    options_.constants.VERSION_HAS_CHEATS = true;
    // The fixture was already set up before the constant changed, so it is set up again to start
    // with cheats.
    SetUp();
    EnterActionPhase();
    Profile().RemoveFuelPoints(Session().playerBikeId, Fuel());
    Cheats::CheatParams::GetInstance().RacesDontRequireFuel = true;

    // Both answers are tried: declining must not hand back fuel that was not taken, and accepting
    // must not go below zero.
    Play("tap pause_btn; tap replay_red_btn; tap no_btn; tap replay_red_btn; tap yes_btn");
    EXPECT_EQ(State(), "Prerace");
    EXPECT_EQ(Fuel(), 0);
}

using StarTaskPauseTest = StarTaskTest;

TEST_F(StarTaskPauseTest, TheObjectivesGoWithTheSettingsPageAndTheExitLeadsToTheTasks) {
    // The empty callback leaves the content as it is.
    StartWith([](Json&, Json&) {});
    OpenStarTasks();
    TapRace("body_task_1");
    Play("until GamePlay; tap pause_btn");
    EXPECT_THAT(Text("page_main_star_tasks"), testing::StartsWith("1) "));

    Play("tap help_btn");
    EXPECT_FALSE(IsShown("page_main_star_tasks"));
    Play("tap lobby_btn; tap yes_btn");
    EXPECT_EQ(State(), "StarTasks");
}

using PauseEditionTest = EditionTest;
IN_BOTH_EDITIONS(PauseEditionTest);

TEST_P(PauseEditionTest, ARaceCanBeRestartedAndLeft) {
    Start();
    // The two editions have different buttons for the same step, so the script prefixes such
    // commands with the edition. The wait lets the race begin, which makes the hasStarted check
    // after the restart meaningful.
    Play("tap career_btn; freemium: tap race_btn; premium: tap race_btn_pre; tap skip_btn; wait 6; tap pause_btn");
    EXPECT_EQ(IsShown("replay_btn"), IsFreemium());
    EXPECT_EQ(IsShown("replay_btn_pre"), !IsFreemium());
    Play("freemium: tap replay_btn; premium: tap replay_btn_pre; tap yes_btn; tap skip_btn");
    EXPECT_FALSE(Race().hasStarted);

    const int fuel = Fuel();
    Play("tap pause_btn; tap lobby_btn; tap no_btn");
    EXPECT_TRUE(Game::GetInstance().IsPaused());
    Play("tap lobby_btn; tap yes_btn");
    EXPECT_EQ(State(), "Career");
    EXPECT_FALSE(Game::GetInstance().IsPaused());
    // Leaving costs nothing beyond what the restart has already taken.
    EXPECT_EQ(Fuel(), fuel);
}

}  // namespace
}  // namespace quartermile
