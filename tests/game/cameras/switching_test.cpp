/*
 * Checks which camera films which part of a race and what switching leaves behind. Most tests
 * start the game with tuned keys, ride a whole race and compare the cameras, named in the order
 * they appeared, with an expected line; each frame's view is checked on the way. Others place the
 * bikes by hand around a trigger, pause, restart or leave the race, and then look at the current
 * camera, the time scale and the counts of tasks and listeners.
 */
#include <cmath>

#include "game/cameras/action_phase_camera.h"
#include "game/cameras/camera_test.h"
#include "game/cameras/level_triggers.h"
#include "headless/headless_game.h"
#include "headless/race/headless_race.h"
#include "host/engine/cameras/post_effects.h"
#include "host/engine/frame_clock.h"
#include "host/engine/gcc_false_warnings.h"
#include "host/engine/tasks.h"
#include "host/services/cheat_params.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

constexpr std::string_view kExperimental = R"("ActionPhaseCameraExperimentalEnable": true)";
/// Any race is a duel near its end.
constexpr std::string_view kAlwaysClose = R"("DuelCameraBikesDelta": 1000, "DuelTriggerBikeSpeedDelta": 1000)";
// Times of 0 and limits that coincide, which leave nothing to divide by when a share of the range
// is worked out. The text has no outer braces and no comma at its end, so more members can be
// joined to it.
constexpr std::string_view kEmptyRanges = R"(
    "CameraRailLength": 0, "CameraPitchDistance": [0, 0], "CameraMinYaw": 0, "CameraMaxYaw": 0,
    "CameraWiggleBikeSpeedLimits": [0, 0], "CameraWiggleFrequencyLimits": [0, 0], "ShiftingZoomInTime": 0,
    "ShiftingZoomOutTime": 0, "NitroBreakawayTime": 0, "NitroCatchTime": 0, "FinishCameraDistanceFromTrack": 0,
    "FinishCameraBlockSizeLeft": 0, "FinishCameraBlockSizeRight": 0, "FinishCameraBlockYawLimits": [-10, -10],
    "FinishCameraTrembleFadeoutTime": 0, "SlowmotionEnterZone": [0, 0], "SlowmotionExitZone": [0, 0],
    "ExperimentalCameraMinFrameTime": 0, "ExperimentalCameraMaxFrameTime": 0, "DuelTriggerDistance": -1)";

class CameraSwitchingTest : public CameraTest {
protected:
    static std::string Current() {
        const CameraPtr& camera = Director().GetCamera();
        // This has to come first: an empty slot would compare equal to no camera, and the last
        // line would call it "start".
        if (!camera) return "none";
        if (camera == Kept(Slot::Shifting)) return "shifting";
        if (camera == Kept(Slot::Duel)) return "duel";
        if (camera == Kept(Slot::Finish)) return "finish";
        return dynamic_cast<ActionPhaseCamera*>(camera.get()) ? "experimental" : "start";
    }

    static bool IsBlurred() { return PostEffectStack::GetInstance().GetEffect(PostEffectKind::MotionBlur)->enabled; }
    static float GetTimeScale() { return FrameClock::GetInstance().GetTimeScale(); }
    static void ForceFinish() { Cheats::CheatParams::GetInstance().Helper.ForcedFinish = true; }

    /// Rides a whole race, checks every frame's view, and names the cameras in their order.
    std::string FilmRace(std::string_view riding = "drive well") {
        std::string cameras;
        ListenerGroup listeners;
        // A name is added when it differs from the last one, so a camera that stays for many
        // frames is named once, and one that came back later would be named again.
        listeners.Add<LateUpdateEvent>(Hosted<HostEvents>(), [&] {
            QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
            if (!cameras.ends_with(Current())) cameras += (cameras.empty() ? "" : " ") + Current();
            QUARTERMILE_GCC_FALSE_WARNING_END
            const auto [position, turn, fov] = Director().GetView().value();
            // One number that is infinite or not a number spoils the whole sum, so a single check
            // covers the position, the turn and the field of view.
            ASSERT_TRUE(std::isfinite(Length(position) + turn.x + turn.y + turn.z + turn.w + fov)) << Current();
            slowestTime_ = std::min(slowestTime_, GetTimeScale());
        });
        EnterPrerace();
        EXPECT_TRUE(IsBlurred());
        Play(riding);
        return cameras;
    }

    void BuildLevelsWithoutTriggers() {
        // The triggers are removed while the level is being built, so this must be called after
        // the game has started and before the race is loaded.
        listeners_.Add<LevelBuildingEvent>(Hosted<HostEvents>(), [] {
            std::erase_if(SceneWorld::GetInstance().GetCurrentLevel().entities,
                          [](const SceneEntityPtr& entity) { return entity->name.ends_with("Trigger"); });
        });
    }

    float slowestTime_ = 1;
    ListenerGroup listeners_;
};

TEST_F(CameraSwitchingTest, TheShippedTuningShowsATightRaceAsADuelAndItsFinishInSlowMotion) {
    // The fixture's own SetUp does nothing, so the one of the base is called here, without tuned
    // keys.
    RaceTest::SetUp();
    FilmRace();
    const float playersTime = Race().playerRaceInfo.raceTime;

    RaceTest::SetUp();
    // The first ride gave the player's time. With the same time for the opponent both bikes reach
    // the line together, which is what a duel needs.
    Session().raceInfo->opponentInfo.bikeRatingInfo.time = playersTime;
    EXPECT_EQ(FilmRace(), "start shifting duel finish");
    EXPECT_LT(slowestTime_, 1);
    EXPECT_EQ(GetTimeScale(), 1);
    EXPECT_FALSE(IsBlurred());
}

TEST_F(CameraSwitchingTest, TheFinishCameraWaitsForAPlayerWhoIsFarBehind) {
    StartTuned();
    listeners_.Add<OpponentFinishedEvent>(Game::GetInstance(), [] { EXPECT_EQ(Current(), "shifting"); });
    EXPECT_EQ(FilmRace("drive badly"), "start shifting finish");
}

TEST_F(CameraSwitchingTest, ASwitchBringsTheExperimentalCamera) {
    StartTuned(kExperimental);
    EXPECT_EQ(FilmRace(), "start experimental finish");
    EXPECT_FALSE(IsBlurred());
}

TEST_F(CameraSwitchingTest, NoDuelFollowsAForcedFinish) {
    StartTuned(kAlwaysClose);
    // The finish is forced before the riding begins, so although the tuning makes any race close
    // enough, no duel is shown.
    listeners_.Add<IntroCinematicSkippedEvent>(Game::GetInstance(), [] { ForceFinish(); });
    EXPECT_EQ(FilmRace(), "start shifting finish");
}

TEST_F(CameraSwitchingTest, AFinishForcedInMidRaceKeepsItsCamera) {
    StartTuned(R"("DuelCameraBikesDelta": 1000, "DuelTriggerBikeSpeedDelta": 1000, "DuelTriggerDistance": -10)");
    listeners_.Add<RaceStartedEvent>(Game::GetInstance(), [] { ForceFinish(); });
    EXPECT_EQ(FilmRace(), "start shifting finish");
}

TEST_F(CameraSwitchingTest, ALevelWithoutTriggersKeepsTheShiftingCamera) {
    StartTuned(kAlwaysClose);
    BuildLevelsWithoutTriggers();
    // Neither the duel nor the finish camera comes without the triggers, however close the bikes
    // are.
    EXPECT_EQ(FilmRace(), "start shifting");
}

TEST_F(CameraSwitchingTest, EmptyRangesLeaveEveryPoseANumber) {
    StartTuned(kEmptyRanges);
    // Nitro is fitted so that the breakaway runs too, with its times of 0.
    FitNitro(Session().raceInfo->playerInfo);
    EXPECT_EQ(FilmRace(), "start shifting finish");
}

TEST_F(CameraSwitchingTest, EmptyRangesLeaveEveryExperimentalPoseANumber) {
    QUARTERMILE_GCC_FALSE_STRING_WARNING_BEGIN
    StartTuned(std::string(kEmptyRanges) + "," + std::string(kExperimental));
    QUARTERMILE_GCC_FALSE_WARNING_END
    EXPECT_EQ(FilmRace(), "start experimental finish");
}

TEST_F(CameraSwitchingTest, ADuelNeedsAllThreeConditionsAtOnce) {
    LoadRace();
    Play("tap skip_btn");
    SceneEntity& trigger = *FindTrigger(kFinishCameraTrigger);
    const float line = FindTrigger(kEndRaceTrigger)->position.y;
    EXPECT_FLOAT_EQ(trigger.GetBoundingBox().minPoint.y, line - 30);
    EXPECT_FLOAT_EQ(trigger.GetBoundingBox().maxPoint.y, line + 10);

    trigger.position.y = 420;
    const auto cameraAt = [](float playerY, float enemyY, float enemySpeed) {
        Place(Player(), playerY, 40);
        Place(Enemy(), enemyY, enemySpeed);
        TaskScheduler::GetInstance().RunFrame();
        return Current();
    };
    EXPECT_EQ(cameraAt(350, 350, 40), "shifting");
    // Each refused row breaks one condition: the player has not passed 350, the gap of 3.5 m is
    // too wide, or the speeds differ by 4. A gap of 3 m and a difference of 3.5 are accepted.
    EXPECT_EQ(cameraAt(351, 354.5f, 40), "shifting");
    EXPECT_EQ(cameraAt(351, 351, 44), "shifting");
    EXPECT_EQ(cameraAt(351, 354, 43.5f), "duel");
    // The conditions count for the start of a duel alone. Once shown, its camera stays although
    // the bikes are now 49 m apart.
    EXPECT_EQ(cameraAt(351, 400, 80), "duel");
}

TEST_F(CameraSwitchingTest, TheOpponentRidesOnTheSideThatGivesNoYawWhenLevel) {
    LoadRace();
    EXPECT_GT(Enemy().position.x, Player().position.x);
}

TEST_F(CameraSwitchingTest, ThePictureStandsStillWhileTheGameIsPaused) {
    StartTuned();
    EnterPrerace();
    Hosted<HeadlessGame>().SetPaused(true);
    const Vec3 position = Director().GetView()->position;
    Play("wait 0.5");
    EXPECT_EQ(Director().GetView()->position, position);
}

TEST_F(CameraSwitchingTest, ARestartUnderAnyCameraLeavesNothingOfTheOldRace) {
    StartTuned(kAlwaysClose);
    EnterActionPhase();
    const auto restart = [&] {
        GameLogic::EmitTrigger("restart_ActionPhase");
        Play("wait 1.5");
    };
    // The counts to compare with come from a race that was itself restarted, and at the same
    // moment after the restart as in the loop.
    restart();
    const Status fresh = driver_->GetStatus();

    // The distances stop the race under different cameras, the last one 10 m beyond the line.
    for (const float toFinish : {300.0f, 60.0f, 25.0f, 1.0f, -10.0f}) {
        SCOPED_TRACE(toFinish);
        const float y = Hosted<HeadlessRace>().GetTrackLength() - toFinish;
        while (Player().position.y < y) driver_->RunFrames(1);
        const std::weak_ptr<Racer> oldPlayer = Race().player;
        const CameraPtr oldCameras[]{Kept(Slot::Shifting), Kept(Slot::Duel), Kept(Slot::Finish)};
        restart();

        EXPECT_TRUE(oldPlayer.expired());
        // The old cameras are still held here while their racer is gone. Updating them must do no
        // harm, and the counts below must match even though these cameras have not been destroyed.
        for (const CameraPtr& camera : oldCameras) {
            camera->UpdateEffects();
            camera->Update();
        }
        EXPECT_EQ(Current(), "shifting");
        EXPECT_EQ(GetTimeScale(), 1);
        EXPECT_TRUE(IsBlurred());
        EXPECT_EQ(driver_->GetStatus().tasks, fresh.tasks);
        EXPECT_EQ(driver_->GetStatus().listeners, fresh.listeners);
    }
}

TEST_F(CameraSwitchingTest, AnExitInSlowMotionLeavesTheMenusWithoutCameraAndAtFullSpeed) {
    StartTuned();
    EnterActionPhase();
    while (GetTimeScale() == 1 && State() == "ActionPhase") driver_->RunFrames(1);
    // The loop also ends when the race is over, so it cannot run forever if time never slows; this
    // check then fails.
    ASSERT_EQ(Current(), "finish");

    GameLogic::EmitTrigger("to_GS_Career");
    Play("wait 1");
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(GetTimeScale(), 1);
}

}  // namespace
}  // namespace quartermile
