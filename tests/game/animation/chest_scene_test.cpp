/*
 * Opens chests in the running game and checks the staged scene: its decoration, light, camera,
 * burst of particles and the way it is cleared away. Stage generates a chest, stores it in the
 * session and triggers the state that shows it. Entity then finds parts of the scene in the first
 * prefab instance, which exists only while the scene is staged. Several tests hold such parts by
 * shared pointer, so that they can still be examined after the scene has gone.
 */
#include "host/engine/cameras/camera_director.h"
#include "host/engine/device_key.h"
#include "host/engine/project_database.h"
#include "host/engine/scene/prefab_instance.h"
#include "host/services/chest_generator.h"
#include "host/services/chest_scene_events.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/scene_world.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

class ChestSceneTest : public GameTest {
protected:
    ChestSceneTest() { Start(); }

    void Stage(std::string_view rule = "first_win") {
        // The chest has to be in the session before the trigger, as the scene is built from it.
        Session().generatedChest = ChestGenerator::GetInstance().GenerateChest(rule);
        GameLogic::EmitTrigger("to_GS_OpenChest");
        driver_->RunFrames(2);
    }

    template <class T>
    static std::shared_ptr<T> Entity(std::string_view name) {
        // Throws when nothing is staged, so call it between Stage and the end of the scene.
        return ProjectDatabase::GetInstance().GetInstances().at(0)->Require<T>(name);
    }
    static bool IsStaged() { return !ProjectDatabase::GetInstance().GetInstances().empty(); }
    static bool AreLevelLightsOn() { return SceneWorld::GetInstance().GetCurrentLevel().lightsEnabled; }

    /// As a tutorial does, past the popup's own buttons.
    void LeaveByTrigger() {
        GameLogic::EmitTrigger("to_GS_Upgrade");
        driver_->RunFrames(2);
    }
};

TEST_F(ChestSceneTest, EachTypeOfChestShowsItsOwnDecorationAlone) {
    const std::pair<const char*, std::string> looks[]{{"box_tutorial", "special"},
                                                      {"box_ultimate", "ultimate"},
                                                      {"box_special", "special"},
                                                      {"box_elite", "elite"},
                                                      {"race_small", "ledder"}};
    for (const auto& [rule, look] : looks) {
        Stage(rule);
        // Five decorations are checked for every rule, so a second visible one fails as well. No
        // rule here expects SJ, which must stay hidden throughout.
        for (const std::string each : {"ledder", "special", "elite", "ultimate", "SJ"}) {
            EXPECT_EQ(Entity<AnimatedEntity>("chest_deco_" + each)->visible, each == look) << rule << " " << each;
        }
        LeaveByTrigger();
    }
}

TEST_F(ChestSceneTest, TheChestFadesInWaitsForATapAndOpensWithABurst) {
    // Taken before the scene brings its own camera, to check at the end that this one is back.
    const CameraPtr menuCamera = CameraDirector::GetInstance().GetCamera();
    Stage();
    const auto light = Entity<LightEntity>("chest_light");
    const auto particles = Entity<ParticleEntity>("chest_particles");
    // A reference into the staged entity, so uniform must not be called once the scene has been
    // left.
    const std::vector<Material>& materials = Entity<AnimatedEntity>("chest_deco_ledder")->materials;
    const auto uniform = [&](std::size_t material, std::string_view name) {
        return materials[material].GetUniformFloat(materials[material].FindUniformIdxByName(name).value());
    };
    EXPECT_LT(uniform(0, "UserTime"), 0.1f);
    EXPECT_TRUE(light->enabled);
    EXPECT_FALSE(AreLevelLightsOn());
    EXPECT_EQ(CameraDirector::GetInstance().GetCamera(), Entity<CameraEntity>("chest_camera")->GetCamera());

    Play("wait 10");
    // After ten seconds the time does not read 10: it has stopped 0.001 past the fade's duration,
    // so the fade is complete.
    EXPECT_FLOAT_EQ(uniform(0, "UserTime"), uniform(0, "Duration") + 0.001f);
    EXPECT_FLOAT_EQ(uniform(1, "UserTime"), 1.001f);
    DeviceKeyEvent back;
    Game::GetInstance().Dispatch(back);
    // The scene takes the back key and stops the event, so it does not travel on to later
    // listeners.
    EXPECT_TRUE(back.IsStopped());

    // The burst is delayed: 0.3 seconds after the tap there is none yet, and after 0.6 it is
    // there.
    Play("tap Sensor; wait 0.3");
    EXPECT_FALSE(IsShown("m"));
    EXPECT_FALSE(particles->visible);
    Play("wait 0.3");
    EXPECT_TRUE(particles->visible);
    EXPECT_EQ(State(), "ChestScene");

    Play("until ChestPrizePopUp");
    EXPECT_EQ(CountLogged("[STATE] Trigger chest_scene_to_popup_cards"), 1);
    EXPECT_TRUE(IsStaged());

    Play("wait 5; tap garage_btn");
    EXPECT_EQ(State(), "Garage");
    EXPECT_FALSE(IsStaged());
    EXPECT_FALSE(light->enabled);
    EXPECT_TRUE(AreLevelLightsOn());
    EXPECT_EQ(CameraDirector::GetInstance().GetCamera(), menuCamera);
    EXPECT_EQ(CountLogged("[ChestScene] Destroy"), 1);
}

TEST_F(ChestSceneTest, TheDelayedBurstNeverComesAfterTheClipOrTheScene) {
    for (const bool hurried : {true, false}) {
        Stage();
        const auto particles = Entity<ParticleEntity>("chest_particles");
        Play("tap Sensor");
        // The second tap skips to the cards before the burst is due; the other pass leaves the
        // scene altogether. The wait that follows reaches past the moment of the burst, so one
        // that was not cancelled would show.
        if (hurried) {
            Play("tap Sensor; wait 0.1");
            EXPECT_EQ(State(), "ChestCards");
        } else {
            LeaveByTrigger();
        }
        Play("wait 0.6");
        EXPECT_FALSE(particles->visible) << hurried;
        LeaveByTrigger();
    }
}

TEST_F(ChestSceneTest, LeavingOnAnyFrameEndsTheSceneAndLeavesNothingBehind) {
    const auto liveObjects = [this] {
        const Status status = driver_->GetStatus();
        return std::tuple(status.listeners, status.tasks, status.widgets);
    };
    // Brings the game to the state in which each round of the loop ends, so that the counts can be
    // compared exactly.
    LeaveByTrigger();
    const auto before = liveObjects();

    // The opening, the reveal of two cards, and the delay after it.
    for (int frames = 0; frames < 260; ++frames) {
        // Set anew in each round, so that the last check proves that leaving clears it.
        Session().blackboard.SetBoolValue(kDailyChestKey, true);
        Stage("second_win");
        Play("tap Sensor");
        driver_->RunFrames(frames);
        LeaveByTrigger();

        ASSERT_EQ(liveObjects(), before) << frames;
        ASSERT_FALSE(IsStaged()) << frames;
        ASSERT_FALSE(Session().blackboard.GetBoolValue(kDailyChestKey)) << frames;
    }
    // A restart of the game in the middle of the opening has to work too.
    Stage();
    Play("tap Sensor; restart");
}

}  // namespace
}  // namespace quartermile
