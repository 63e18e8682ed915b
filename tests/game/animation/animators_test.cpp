/*
 * Runs whole races and parts of them without a screen and checks which clips the bikes and riders
 * play, how the wheels turn, and what a dodge, a pause or a restart does to them. A test either
 * drives the game with Play or dispatches single events on a racer or its dodge behaviour, then
 * runs frames until a clip appears. ClipLog gathers the clip names in order, and the tests match
 * that text against patterns. The racers belong to the current race, so they are looked up anew
 * after each restart.
 */
#include <cmath>

#include "game/animation/animator_registry.h"
#include "game/cameras/effects/tremble_effect.h"
#include "headless/headless_game.h"
#include "headless/headless_host.h"
#include "headless/host_events.h"
#include "host/engine/cameras/camera_director.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// Sees the base layer alone; what another layer plays does not show here or in a ClipLog.
std::string ClipOf(const RacerAnimator& animator) { return animator.GetBaseLayer().GetCurrentState()->entry.name; }

// The node must exist, as the result of the search is not checked. The answer refers into the
// model, so a caller that compares two frames has to copy it first.
const Mat4& TransformOf(const SceneModel& model, std::string_view node) {
    return model.FindNodeByName(node)->transform;
}

/// The clips that an animator plays from now on, each followed by a space.
class ClipLog {
public:
    // The event reports changes, so the clip that already plays is put in by hand. The listener
    // keeps a pointer to this object, which therefore has to stay where it was made.
    explicit ClipLog(const RacerAnimator& animator) : text(ClipOf(animator) + " ") {
        listeners_.Add<ClipStateChangedEvent>(animator.GetBaseLayer(), [this](const ClipStateChangedEvent& event) {
            text += event.animData->name + " ";
        });
    }

    std::string text;

private:
    // Declared after the text so that it is destroyed first, and no listener is left to write into
    // a dead string.
    ListenerGroup listeners_;
};

/// A camera that does nothing but tremble.
class TremblingCamera final : public CustomCamera {
public:
    // The effect is added by the member's initializer, which runs before this body. With the force
    // at zero, any force seen later was put there by the game.
    TremblingCamera() { tremble->force = 0; }
    void Update() override {}

    const std::shared_ptr<TrembleEffect> tremble = AddEffect<TrembleEffect>();
};

/// The opponent rides the bike that lacks the optional clips.
class AnimatorsTest : public RaceTest {
protected:
    // The opponent's bike is set before the prerace is entered, so that the racers are made with
    // it.
    void SetUp() override {
        RaceTest::SetUp();
        CurrentRaceInfo().opponentInfo.SetBikeInfo("errand", LevelHelper::GetMinLevels());
        EnterPrerace();
    }

    // Looked up at every call, as a restart brings new racers and a reference kept from before it
    // would dangle.
    static Racer& Player() { return *Race().player; }
    static Racer& Enemy() { return *Race().enemy; }
    static BikeAnimator& BikeOf(const Racer& racer) { return *GetBikeAnimator(racer); }
    static CharacterAnimator& RiderOf(const Racer& racer) { return *GetCharacterAnimator(racer); }

    /// Answers with the seconds that it took.
    float RunUntilClip(const RacerAnimator& animator, std::string_view clip) {
        int frames = 0;
        // The clip is tested before a frame is run, so one that already plays costs 0 seconds.
        // After 30 seconds the wait gives up, and the check below fails without ending the test.
        for (; ClipOf(animator) != clip && frames < 30 * kFramesPerSecond; ++frames) driver_->RunFrames(1);
        EXPECT_EQ(ClipOf(animator), clip);
        return static_cast<float>(frames) / kFramesPerSecond;
    }

    /// Launches without the throttle, so without a wheelie, far from the first car.
    void Cruise() {
        Play("tap skip_btn");
        RunUntilClip(BikeOf(Player()), "idle");
    }

    void Restart() {
        GameLogic::EmitTrigger("restart_ActionPhase");
        driver_->RunFrames(1);
    }

    // Goes straight to the player's dodge behaviour, so a test can have a dodge without a traffic
    // car near.
    static void SignalDodge(DodgeStage stage, DodgeSide side = DodgeSide::Left) {
        BikeOf(Player()).GetDodgeBehaviour()->Dispatch(TrafficDodgeStateChangedEvent{stage, side});
    }
};

TEST_F(AnimatorsTest, AWholeRaceTakesBikesAndRidersThroughTheirGraphs) {
    const ClipLog bike(BikeOf(Player()));
    const ClipLog rider(RiderOf(Player()));
    const ClipLog enemyBike(BikeOf(Enemy()));
    const ClipLog enemyRider(RiderOf(Enemy()));
    Recorder<RaceTrackSpawnDecoEvent> decorations(Game::GetInstance());
    Play("until GamePlay; drive well");

    // The whole log has to match, and each name ends with a space, so an extra clip between two
    // listed ones fails the test. The throttle part is a repeated choice, as the revs before the
    // start may open and close the throttle any number of times.
    const std::string start =
        "prerace_cinematic start_player start_throttle (start_free |start_throttle )+"
        "start wheelie_start wheelie_idle wheelie_end idle .*";
    EXPECT_THAT(bike.text, MatchesRegex(start + "dodge_enter_right dodge_idle_right dodge_exit_right idle "
                                                "reaction_rotate_left idle "
                                                "dodge_enter_left dodge_idle_left dodge_exit_left idle "));
    EXPECT_THAT(rider.text, MatchesRegex(start + "shift idle .*"));
    EXPECT_THAT(rider.text, HasSubstr("reaction_chase_me_player"));
    // The bike has clips for a dodge, whereas the rider's log must not name one.
    EXPECT_THAT(rider.text, Not(HasSubstr("dodge")));

    // The opponent's pattern goes from start right to idle, so it also proves that this bike does
    // no wheelie.
    EXPECT_THAT(enemyBike.text, MatchesRegex("start_enemy start_throttle (start_free start_throttle )+(start_free )?"
                                             "start idle dodge_enter_left dodge_idle_left dodge_exit_left idle "));
    EXPECT_THAT(enemyRider.text, MatchesRegex("start_enemy .* start idle (shift idle )+"));
    EXPECT_FALSE(decorations.events.empty());
}

TEST_F(AnimatorsTest, OnEveryBikeTheRiderStaysSeatedAndNoCarIsHit) {
    for (const BikeData& bike : GameData::GetInstance().GetBikes()) {
        SCOPED_TRACE(bike.bikeId);
        RaceInfo& race = SetUpEvenRace();
        race.playerInfo.SetBikeInfo(bike.bikeId, LevelHelper::GetMaxLevels());
        race.opponentInfo.SetBikeInfo(bike.bikeId, LevelHelper::GetMinLevels());
        Restart();

        // Lives for one bike, so its listeners are gone before the next restart replaces the
        // racers that they point to.
        ListenerGroup listeners;
        int carsPassed = 0;
        for (const Racer* racer : {&Player(), &Enemy()}) {
            TrafficDodgeBehaviour* dodge = BikeOf(*racer).GetDodgeBehaviour().get();
            listeners.Add<TrafficCarPassedEvent>(*dodge, [&carsPassed, racer, dodge] {
                ++carsPassed;
                EXPECT_THAT(ClipOf(BikeOf(*racer)), StartsWith("dodge_idle"));
                // A negative track offset means left; zero counts as right.
                EXPECT_EQ(dodge->GetDodgeSide(), dodge->GetTrackOffset() < 0 ? DodgeSide::Left : DodgeSide::Right);
            });
            listeners.Add<LateUpdateEvent>(Hosted<HostEvents>(), [racer] {
                const SceneModel& rider = racer->characterModel;
                const Vec3 seat = rider.GetAbsolutePosition(*rider.FindNodeByName("Driver"));
                // Looked at in every late update, so a single frame with the rider off the seat is
                // enough to fail. The assertion leaves this listener, not the test.
                ASSERT_LT(Length(seat - racer->GetCenterOfMassPos()), 0.7f) << ClipOf(BikeOf(*racer));
            });
        }
        Play("drive well");
        // Both racers add to the same counter.
        EXPECT_GE(carsPassed, 2);
    }
}

TEST_F(AnimatorsTest, TheOpponentBeginsItsBurnoutLaterAndEachRiderWithItsBike) {
    Play("tap skip_btn");
    EXPECT_LT(RunUntilClip(BikeOf(Player()), "start_throttle"), 0.05f);
    EXPECT_EQ(ClipOf(RiderOf(Player())), "start_throttle");

    // Counted from the moment when the player's burnout was seen, so the opponent may follow 0.25
    // to 0.75 seconds later.
    EXPECT_NEAR(RunUntilClip(BikeOf(Enemy()), "start_throttle"), 0.5f, 0.25f);
    EXPECT_EQ(ClipOf(RiderOf(Enemy())), "start_throttle");

    Play("wait 1.5");
    EXPECT_EQ(ClipOf(BikeOf(Player())), "start_free") << "the throttle is closed";
}

TEST_F(AnimatorsTest, TheWheelsSpinByRpmBeforeTheStartAndByDistanceAfterIt) {
    const auto turnInOneFrame = [this](const Racer& racer, std::string_view wheel) {
        const Mat4 before = TransformOf(racer.bikeModel, wheel);
        driver_->RunFrames(1);
        // The inverse of the old transform leaves just the turn made in this frame. Applied to the
        // front vector, it gives a spoke whose angle in the y-z plane is that turn, with its sign.
        // The angle is unambiguous up to half a turn per frame.
        const Vec3 spoke = (before.Inverse() * TransformOf(racer.bikeModel, wheel)).GetRotation() * Vec3::Front();
        return std::atan2(spoke.z, spoke.y);
    };
    constexpr std::string_view kFront = "bone_wheel_F_rotation";
    constexpr std::string_view kBack = "bone_wheel_B_rotation";

    EXPECT_NEAR(turnInOneFrame(Player(), kBack), 0, 1e-4);
    EXPECT_NEAR(turnInOneFrame(Enemy(), kBack), 0, 1e-4);

    Play("tap skip_btn; hold acceleration_btn; wait 1");
    const float spin = turnInOneFrame(Player(), kBack);
    // The spin grows linearly from 0.15 radians per frame at a normalized rpm of 0.3 to 0.6 at 1.
    // The opponent's 0.375 below is the middle of that range, which is an rpm of 0.65.
    EXPECT_NEAR(spin, 0.15 + 0.45 * (Player().GetNormRpm() - 0.3) / 0.7, 1e-4);
    EXPECT_NEAR(turnInOneFrame(Player(), kFront), 0, 1e-4);
    EXPECT_NEAR(turnInOneFrame(Enemy(), kBack), 0.375, 1e-4);

    RunUntilClip(BikeOf(Player()), "idle");
    for (const auto& [wheel, id] : {std::pair{kFront, RacerWheelId::Front}, {kBack, RacerWheelId::Back}}) {
        const float from = Player().position.y;
        const float angle = turnInOneFrame(Player(), wheel);
        // A wheel that rolls without slipping turns by distance over radius: 0.15 m on a radius of
        // 0.3 m is 0.5 radians. The position is taken before the frame that turns the wheel.
        EXPECT_NEAR(angle, (Player().position.y - from) / Player().GetWheelRadius(id), 1e-4);
    }
}

TEST_F(AnimatorsTest, AShiftIsShownOnlyByARiderWhoIsFreeAtThatMoment) {
    Cruise();
    RunUntilClip(RiderOf(Player()), "reaction_going_tight_player");
    const ClipLog rider(RiderOf(Player()));
    // This shift comes during a reaction and is shown.
    Player().Dispatch(GearBoxShiftBeginEvent{1, 2});
    RunUntilClip(RiderOf(Player()), "idle");

    SignalDodge(DodgeStage::TurnBack);
    driver_->RunFrames(1);
    SignalDodge(DodgeStage::Exit);
    // This one comes while the rider is still in reaction_rotate_left and must be dropped, not
    // kept for later. The two frames after idle give a late shift the chance to appear in the log.
    Player().Dispatch(GearBoxShiftBeginEvent{2, 3});
    RunUntilClip(RiderOf(Player()), "idle");
    driver_->RunFrames(2);

    EXPECT_THAT(rider.text, MatchesRegex("reaction_going_tight_player shift idle reaction_rotate_left idle "
                                         "(reaction_losing_player )?"));
}

TEST_F(AnimatorsTest, ADodgeCutsAWheelieShortAndOnlyThePlayersLandingsAndCarsShakeTheCamera) {
    Cruise();
    const auto camera = std::make_shared<TremblingCamera>();
    CameraDirector::GetInstance().SetCamera(camera, 0);
    const auto dodge = BikeOf(Player()).GetDodgeBehaviour();
    const ClipLog bike(BikeOf(Player()));

    Player().isNitroActive = true;
    // Updated here directly, so that the effect sees the nitro flag before a frame can change it.
    BikeOf(Player()).wheelieEffect->Update();
    driver_->RunFrames(1);
    EXPECT_TRUE(dodge->locked);

    SignalDodge(DodgeStage::Enter, DodgeSide::Right);
    // A car that the opponent passes must leave the player's camera still, which the zero force
    // below confirms.
    BikeOf(Enemy()).GetDodgeBehaviour()->Dispatch(TrafficCarPassedEvent{});
    driver_->RunFrames(3);
    EXPECT_TRUE(dodge->locked);
    EXPECT_EQ(camera->tremble->force, 0);

    // The dodge has to wait for wheelie_end and idle. By the time it is shown the lock is off and
    // the landing has shaken the camera.
    RunUntilClip(BikeOf(Player()), "dodge_enter_right");
    EXPECT_EQ(bike.text, "idle wheelie_start wheelie_end idle dodge_enter_right ");
    EXPECT_FALSE(dodge->locked);
    EXPECT_GT(camera->tremble->force, 0);

    // Lets the landing's tremble die out, so that the force measured at the end can come from the
    // passed car alone.
    Play("wait 0.4");
    EXPECT_EQ(camera->tremble->force, 0);
    dodge->Dispatch(TrafficCarPassedEvent{});
    driver_->RunFrames(1);
    EXPECT_GT(camera->tremble->force, 0);
}

TEST_F(AnimatorsTest, APauseHoldsThePoses) {
    Play("tap skip_btn; wait 1");
    Hosted<HeadlessGame>().SetPaused(true);
    // The opponent's rear wheel is spinning at this moment, so a pose that went on during the
    // pause would show.
    const Mat4 wheel = TransformOf(Enemy().bikeModel, "bone_wheel_B_rotation");
    const Mat4 rider = TransformOf(Enemy().characterModel, "Driver");
    Play("wait 0.3");

    EXPECT_EQ(TransformOf(Enemy().bikeModel, "bone_wheel_B_rotation"), wheel);
    EXPECT_EQ(TransformOf(Enemy().characterModel, "Driver"), rider);
}

TEST_F(AnimatorsTest, AnExitOrARestartAtAnyMomentLeavesNothingOfTheOldRace) {
    const auto exitAndRaceAgain = [this] {
        GameLogic::EmitTrigger("to_GS_Career");
        driver_->RunFrames(1);
        EnterActionPhase();
    };
    // One full round before the counts are taken, so that whatever is created once and then kept
    // is already part of them.
    exitAndRaceAgain();
    Restart();
    const Status fresh = driver_->GetStatus();

    // The steps grow with the time: 0, 1, 2, 3, 4, 6, 8, 11, 14, 18 and so on. The first moments
    // of a race are thus tried frame by frame and the later ones more coarsely.
    for (int frames = 0; frames < 14 * kFramesPerSecond; frames += 1 + frames / 4) {
        driver_->RunFrames(frames);
        // The old player is kept alive on purpose, so that its animators can be asked for and
        // found gone. The enemy is held weakly, which shows whether anything else still owns it.
        const std::shared_ptr<Racer> old = Race().player;
        const std::weak_ptr<Racer> oldEnemy = Race().enemy;
        // Odd frame counts also leave for the career and come back, so both ways out of a race are
        // covered.
        if (frames % 2 == 1) exitAndRaceAgain();
        Restart();

        EXPECT_EQ(GetBikeAnimator(*old), nullptr);
        EXPECT_EQ(GetCharacterAnimator(*old), nullptr);
        EXPECT_TRUE(oldEnemy.expired()) << frames;
        EXPECT_EQ(driver_->GetStatus().listeners, fresh.listeners) << frames;
        EXPECT_EQ(driver_->GetStatus().tasks, fresh.tasks) << frames;
    }
}

}  // namespace
}  // namespace quartermile
