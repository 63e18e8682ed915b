/*
 * Checks how the camera director blends, cuts and disposes of cameras, and how a trigger volume
 * reports a moving entity. Fixed cameras stand in for real ones: the director updates them, and
 * the tests compare the view it returns after each clock step. The trigger test needs no clock,
 * since it moves the entity by hand and updates the volume after each move.
 */
#include <numbers>

#include "host/engine/cameras/camera_director.h"
#include "host/engine/engine_test.h"
#include "host/engine/frame_clock.h"
#include "host/engine/scene/trigger_volume.h"
#include "support/near.h"

namespace quartermile {
namespace {

struct FixedCamera final : CustomCamera {
    FixedCamera(Vec3 position, Vec3 target, float fov) : pose(position, target) { fov_ = fov; }

    void Update() override { SetTransform(pose); }
    // Counts the calls, so that a second disposal would show up as well as a missing one.
    void Dispose() override { ++disposals; }

    CameraPose pose;
    int disposals = 0;
};

class CameraEngineTest : public EngineTest {
protected:
    CameraView Step(float seconds) {
        FrameClock::GetInstance().Advance(seconds);
        director_.Update();
        return director_.GetView().value();
    }

    CameraDirector& director_ = CameraDirector::GetInstance();
    const std::shared_ptr<FixedCamera> ahead_ = std::make_shared<FixedCamera>(Vec3{}, Vec3::Front(), 1.0f);
    const std::shared_ptr<FixedCamera> across_ = std::make_shared<FixedCamera>(Vec3{8, 0, 0}, Vec3{9, 0, 0}, 2.0f);
};

TEST_F(CameraEngineTest, BlendsWithEasingsThatAreSetAfterTheHandOver) {
    director_.SetCamera(ahead_, 5);
    EXPECT_EQ(Step(0.1f).fov, 1) << "there is nothing to blend from";

    director_.SetCamera(across_, 2);
    director_.positionInterpolation = Easing::QuadraticEaseIn;
    // Half the time eases to 0.5 * 0.5 = 0.25, so x is 8 * 0.25 = 2 and fov is 1 + 0.25. The
    // rotation does not follow this easing and stands at half its turn, 45 degrees.
    const CameraView halfway = Step(1);
    EXPECT_THAT(halfway.position, IsNear({2, 0, 0}));
    EXPECT_THAT(halfway.rotation * Vec3::Front(), IsNear(Vec3{1, 1, 0} * (1 / std::numbers::sqrt2_v<float>)));
    EXPECT_FLOAT_EQ(halfway.fov, 1.25f);

    director_.SetCamera(ahead_, 0);
    EXPECT_EQ(Step(0.1f).position, Vec3{}) << "a cut ends the blend";
}

TEST_F(CameraEngineTest, DisposesOfACameraOnceItIsNeitherCurrentNorKept) {
    director_.gameCamerasContainer.SetCamera(GameCamerasContainerSlot::Duel, ahead_);
    director_.SetCamera(ahead_, 0);
    director_.SetCamera(across_, 0);
    director_.SetCamera(across_, 0);
    // The Duel slot still keeps ahead_, and setting the current camera again does not count as
    // leaving it.
    EXPECT_EQ(ahead_->disposals + across_->disposals, 0);

    // Disposal happens within these calls, without an update, and although the fixture still holds
    // pointers to both cameras.
    director_.SetCamera(nullptr, 0);
    director_.gameCamerasContainer.SetCamera(GameCamerasContainerSlot::Duel, nullptr);
    EXPECT_EQ(ahead_->disposals, 1);
    EXPECT_EQ(across_->disposals, 1);
}

TEST_F(CameraEngineTest, ATriggerReportsEachEntryAndExitEvenWithinOneFrame) {
    TriggerVolume trigger;
    trigger.position = {0, 10, 0};
    // The size is the full extent, so the volume spans y from 9 to 11, and the faces count as
    // inside.
    trigger.size = {2, 2, 2};
    const auto bike = std::make_shared<SceneEntity>();
    trigger.Watch(bike);
    ListenerGroup listeners;
    listeners.Add<TriggerVolumeEvent>(trigger, [&](const auto& event) { trace_ += event.triggered ? "in " : "out "; });

    // The jump from y 13 to 0 passes through the volume, so the path counts and not just its ends.
    // The last path misses: at y = 9 its x is already 2.7, beyond the side at 1.
    const std::pair<Vec3, const char*> moves[]{
        {{0, 8.9f, 0}, ""}, {{0, 9, 0}, "in "},     {{0, 11, 0}, ""}, {{0, 12, 0}, "out "},
        {{0, 13, 0}, ""},   {{0, 0, 0}, "in out "}, {{3, 10, 0}, ""},
    };
    for (const auto& [position, expected] : moves) {
        bike->position = position;
        trigger.Update();
        EXPECT_EQ(TakeTrace(), expected) << position.y;
    }
}

}  // namespace
}  // namespace quartermile
