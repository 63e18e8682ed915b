/*
 * Plays races in the headless game and checks which events are sent, to which targets and in what
 * order. Listeners added through Note write names into one shared list, so that the order shows
 * across several targets. The fixture's helpers bring a race to a certain phase, and script
 * commands do the rest. Some tests hold the countdown, freeze time or change an event on its way,
 * to keep the race at a chosen moment.
 */
#include "headless/race/headless_race.h"

#include "host/engine/frame_clock.h"
#include "host/engine/sound_player.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "support/prize_screens.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

using testing::ElementsAre;

class HeadlessRaceTest : public RaceTest {
protected:
    /// Writes `name` into `heard_` whenever the target hears an `E`.
    template <class E>
    void Note(EventTarget& target, std::string name) {
        // The name is moved in and then kept by the listener, because the argument is gone by the
        // time an event arrives.
        listeners_.Add<E>(target, [this, name] { heard_.push_back(name); });
    }

    // Hears each finish on two targets, so the list also shows that the rewards learn of it before
    // the listeners on Game.
    void NoteFinish() {
        Note<PlayerFinishedEvent>(Game::GetInstance(), "player");
        Note<OpponentFinishedEvent>(Game::GetInstance(), "opponent");
        Note<PlayerFinishedEvent>(Hosted<RewardEvents>(), "rewards: player");
        Note<OpponentFinishedEvent>(Hosted<RewardEvents>(), "rewards: opponent");
        Note<RaceDecidedEvent>(Hosted<HostEvents>(), "decided");
    }

    std::vector<std::string> heard_;
    // Declared after heard_ and therefore destroyed before it, since the listeners write to that
    // list.
    ListenerGroup listeners_;
};

TEST_F(HeadlessRaceTest, TheIntroEndsByItselfByATapOrAtOnceForALesson) {
    Note<IntroCinematicSkippedEvent>(Game::GetInstance(), "skipped");
    Note<StartCameraFinishedEvent>(Game::GetInstance(), "camera");
    EnterPrerace();
    Play("until GamePlay");
    EXPECT_THAT(heard_, ElementsAre("camera"));

    Play("drive; until FinishPopUpCommon; back");
    PassPrizeScreens(*driver_);
    EXPECT_EQ(heard_.size(), 1u) << "the start camera ends once a race";
    // Forgets the first race, whose camera ended by itself, so that the next check sees only the
    // second one.
    heard_.clear();
    EnterActionPhase();
    // This time the intro is cut short by a tap, so the skip is heard before the end of the
    // camera.
    EXPECT_THAT(heard_, ElementsAre("skipped", "camera"));

    // A new game begins here, so the even race is set up once more before it is entered.
    Start();
    SetUpEvenRace();
    // Takes the event by reference, because the game reads skipPrerace back from it and then goes
    // straight to the action phase. The log proves that the prerace layout did not appear in
    // between.
    listeners_.Add<EnteredPreraceEvent>(GameLogic::GetEventTarget(),
                                        [](EnteredPreraceEvent& event) { event.skipPrerace = true; });
    EnterPrerace();
    EXPECT_EQ(State(), "ActionPhase");
    EXPECT_EQ(CountLogged("LOG: PreRaceInfoLayout here!"), 0);
}

TEST_F(HeadlessRaceTest, TheCountdownTicksLaunchesAndThenFinishes) {
    EnterPrerace();
    listeners_.Add<CountdownTickedEvent>(*Race().countdown, [this](const CountdownTickedEvent& event) {
        heard_.push_back(std::to_string(event.second));
    });
    Note<CountdownStateChangedEvent>(Game::GetInstance(), "state");
    Note<RaceStartedEvent>(Game::GetInstance(), "started");
    // The launch is heard as the beginning of a gear shift, both on the player's racer and among
    // the rewards.
    Note<GearBoxShiftBeginEvent>(*Race().player, "launch");
    Note<GearBoxShiftBeginEvent>(Hosted<RewardEvents>(), "rewards: launch");
    const Recorder<CountdownStateChangedEvent> states(*Race().countdown);
    Play("tap skip_btn");
    RunToLaunch();
    // The countdown has already finished, so this must do nothing; a second run would add names to
    // the list.
    Race().countdown->Activate();

    EXPECT_THAT(heard_, ElementsAre("state", "0", "1", "2", "3", "started", "rewards: launch", "launch", "state"));
    EXPECT_EQ(states.events.front().state, CountdownState::Activated);
    EXPECT_EQ(states.events.back().state, CountdownState::Finished);
}

TEST_F(HeadlessRaceTest, TheNeedleFollowsTheThrottleWhileTheCountdownIsHeld) {
    EnterActionPhase();
    // With the countdown held, the engine can be revved and left to slow down for as long as the
    // checks need.
    Race().countdown->Deactivate();
    Play("wait 10; hold acceleration_btn; wait 2.9");
    EXPECT_EQ(Text("shift_light"), "RPM: perfect");
    // The needle sinks slowly: one second after the release it is still in the perfect zone, after
    // four it is below.
    Play("release acceleration_btn; wait 1");
    EXPECT_EQ(Text("shift_light"), "RPM: perfect");
    Play("wait 3");
    EXPECT_EQ(Text("shift_light"), "RPM: too low");
    EXPECT_FALSE(Race().hasStarted);

    // The countdown goes on and launches the bike into first gear, even with the engine speed too
    // low.
    Race().countdown->Activate();
    Play("wait 4");
    EXPECT_EQ(Text("gear"), "1");
}

TEST_F(HeadlessRaceTest, ACancelledPressDoesNothingAndOthersWorkInFrozenTime) {
    FitNitro(CurrentRaceInfo().playerInfo);
    EnterActionPhase();
    const BikeMechanic& bike = Race().player->bikeMechanic;
    // Clearing wasPulsed in the event cancels the press before it reaches the bike. The listener
    // works on every button, so it holds for the throttle, the shift and the nitro alike.
    const auto cancel = [](ControlPulsedEvent& event) { event.buttonInfo.wasPulsed = false; };
    listeners_.Add<ControlPulsedEvent>(Game::GetInstance(), cancel);
    const float idle = bike.bikeEngine.currentRPM;
    Play("hold acceleration_btn; wait 1");
    EXPECT_EQ(bike.bikeEngine.currentRPM, idle);

    RunToLaunch();
    RunToPerfectZone();
    // At time scale 0 the bike keeps its place and its engine speed in the perfect zone, while the
    // script still plays its taps.
    FrameClock::GetInstance().SetTimeScale(0, 0);
    const Vec3 frozenAt = Race().player->position;
    const Recorder<NitroActivatedEvent> nitro(Hosted<RewardEvents>());
    Play("tap shift_up_btn; tap nitro_btn");
    EXPECT_EQ(bike.gearBox.currentGear, 1);
    EXPECT_TRUE(nitro.events.empty());

    listeners_.Clear();
    // With the listener gone, the same buttons work. The 5 seconds are no race time at scale 0, so
    // the nitro still follows the perfect shift at once and is extreme.
    Play("tap shift_up_btn; wait 5; tap nitro_btn");
    EXPECT_EQ(bike.gearBox.currentGear, 2);
    ASSERT_EQ(nitro.events.size(), 1u);
    EXPECT_TRUE(nitro.events[0].extreme);
    EXPECT_EQ(Race().player->position, frozenAt);
}

TEST_F(HeadlessRaceTest, AWinnerKnowsTheOpponentsTimeBeforeTheOpponentFinishes) {
    FitNitro(CurrentRaceInfo().opponentInfo);
    EnterPrerace();
    NoteFinish();
    float announced = 0;
    // Reads the opponent's time at the moment of the decision, while the opponent is still riding.
    // Later it must finish with exactly this time.
    listeners_.Add<RaceDecidedEvent>(Hosted<HostEvents>(), [&] { announced = Race().enemy->ratingInfo.time; });
    const Recorder<OpponentFinishedEvent> opponent(Game::GetInstance());
    const Recorder<NitroActivatedEvent> opponentsNitro(*Race().enemy);
    const Recorder<NitroActivatedEvent> rewardedNitro(Hosted<RewardEvents>());
    Play("drive well; until FinishPopUpCommon");

    // This has to be an ASSERT, since the lines below read the first recorded finish of the
    // opponent.
    ASSERT_THAT(heard_, ElementsAre("decided", "rewards: player", "player", "rewards: opponent", "opponent"));
    EXPECT_TRUE(Race().DidPlayerWin());
    EXPECT_FALSE(Race().playerRaceInfo.hadBadStart);
    EXPECT_FALSE(opponent.events[0].raceInfo.isWinner);
    EXPECT_EQ(opponent.events[0].raceInfo.raceTime, announced);
    EXPECT_NEAR(announced, CurrentRaceInfo().opponentInfo.bikeRatingInfo.time, 0.05);
    EXPECT_EQ(opponentsNitro.events.size(), 1u);
    // The opponent fires its nitro once, but that is heard only on its own target and must not be
    // passed to the rewards.
    EXPECT_TRUE(rewardedNitro.events.empty());
}

TEST_F(HeadlessRaceTest, APlayerWhoTouchesNothingFinishesSecond) {
    EnterPrerace();
    NoteFinish();
    const Recorder<OpponentFinishedEvent> opponent(Game::GetInstance());
    Play("until FinishPopUpCommon");

    // When the opponent wins, its finish comes before the decision; in the race won by the player
    // the decision is heard first.
    ASSERT_THAT(heard_, ElementsAre("rewards: opponent", "opponent", "decided", "rewards: player", "player"));
    EXPECT_TRUE(opponent.events[0].raceInfo.isWinner);
    EXPECT_FALSE(Race().DidPlayerWin());
    EXPECT_TRUE(Race().playerRaceInfo.hadBadStart);
}

TEST_F(HeadlessRaceTest, AnOpponentFarBehindIsCountedBeforeTheLevelGoes) {
    // So slow an opponent is still on the track when the finish pop-up appears.
    CurrentRaceInfo().opponentInfo.bikeRatingInfo.time = 100;
    const Recorder<OpponentFinishedEvent> opponent(Hosted<RewardEvents>());
    EnterPrerace();
    Play("drive; until FinishPopUpCommon");
    ASSERT_TRUE(opponent.events.empty());
    Play("back");
    // Leaving the race must still send the opponent's finish, with a time close to its rating of
    // 100 although nobody waited that long.
    PassPrizeScreens(*driver_);

    ASSERT_EQ(opponent.events.size(), 1u);
    EXPECT_NEAR(opponent.events[0].raceInfo.raceTime, 100, 1);
}

TEST_F(HeadlessRaceTest, AHalfMileEndsAtItsOwnLine) {
    Session().currentTrack->length = TrackLength::HalfMile;
    float line = 0;
    // The bike rolls on after the finish, so its position is taken inside the event.
    listeners_.Add<PlayerFinishedEvent>(Game::GetInstance(), [&] { line = Race().player->position.y; });
    EnterPrerace();
    Play("drive");

    // The tolerance leaves room for the last frame, which can carry the bike a little past the
    // line.
    EXPECT_NEAR(line, 2 * kQuarterMile, 2);
    EXPECT_TRUE(Race().DidPlayerWin());
}

TEST_F(HeadlessRaceTest, ARestartBuildsTheRaceAnewAtNormalSpeed) {
    EnterActionPhase();
    RunToLaunch();
    // Time and sound are stopped as in a pause, and the restart has to set both going again.
    FrameClock::GetInstance().SetTimeScale(0, 0);
    SoundPlayer::GetInstance().PauseAll();
    // The id is copied because the racer itself is replaced by the restart.
    const int oldRacer = Race().player->id;
    NoteFinish();
    Note<ActionPhaseIsGonnaRestartEvent>(Game::GetInstance(), "restart");
    Note<ScreenDetachedEvent>(Game::GetInstance(), "screen gone");
    Note<LevelUnloadEvent>(Game::GetInstance(), "unload");
    Note<BikeUnloadEvent>(*Race().player, "bike");
    Note<BikeUnloadEvent>(*Race().enemy, "bike");
    Note<LevelLoadedEvent>(Game::GetInstance(), "loaded");
    Note<ScreenAttachedEvent>(Game::GetInstance(), "screen");
    GameLogic::EmitTrigger("restart_ActionPhase");
    // The trigger takes effect during the next frame, which is enough for the whole change from
    // the old race to the new one.
    driver_->RunFrames(1);

    // The old screen goes before the level, and the new level is loaded before its screen appears.
    // No finish is in the list, so an abandoned race does not count as ridden.
    EXPECT_THAT(heard_, ElementsAre("restart", "screen gone", "unload", "bike", "bike", "loaded", "screen"));
    EXPECT_NE(Race().player->id, oldRacer);
    EXPECT_EQ(Text("gear"), "N");
    EXPECT_EQ(FrameClock::GetInstance().GetTimeScale(), 1);
    EXPECT_FALSE(SoundPlayer::GetInstance().IsPaused());
    Play("drive");
    // The new race must report one finish; a part left over from the old race could add a second.
    EXPECT_EQ(CountLogged("[ACTION PHASE][RESULT] Player finished"), 1);
}

}  // namespace
}  // namespace quartermile
