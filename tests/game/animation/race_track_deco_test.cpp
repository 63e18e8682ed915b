/*
 * Sends decorations along paths beside the race track and checks their speed, their visibility and
 * that they are released. Each request is an event on the game that carries the entity, its path,
 * a speed and a kind of interpolation, and the frames run afterwards move the entity. The fixture
 * keeps its own pointer to the entity, so its state can be read after the drive has ended.
 */
#include "game/animation/race_track_deco.h"

#include "game/game_package.h"
#include "headless/headless_host.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

class RaceTrackDecoTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        EnterActionPhase();
        deco_->CreateModel();
    }

    void Spawn(std::vector<Vec3> path, float speed, SplineInterpolation type = SplineInterpolation::Linear) {
        Game::GetInstance().Dispatch(RaceTrackSpawnDecoEvent{{deco_, std::move(path), speed, type}});
    }

    SceneEntityPtr deco_ = std::make_shared<SceneEntity>();
};

TEST_F(RaceTrackDecoTest, DrivesItsPathAtItsSpeedAndIsHiddenAtTheEnd) {
    // 100 m at 20 m/s take 5 seconds. After 2 seconds 40 m are driven, which leaves y at 60; at
    // 4.9 seconds the decoration still shows, and at 5.1 it is hidden.
    Spawn({{0, 100, 0}, {0, 0, 0}}, 20);
    EXPECT_FALSE(deco_->visible);

    driver_->Wait(2);
    EXPECT_TRUE(deco_->visible);
    EXPECT_NEAR(deco_->position.y, 60, 0.01);
    EXPECT_FLOAT_EQ(deco_->direction.y, -1);

    driver_->Wait(2.9);
    EXPECT_TRUE(deco_->visible);
    driver_->Wait(0.2);
    EXPECT_FALSE(deco_->visible);
    EXPECT_EQ(deco_->position, Vec3{});
}

TEST_F(RaceTrackDecoTest, KeepsItsSpeedOnACurveWithUnevenKeys) {
    // The keys are 60, 15 and 40 m apart. Equal time for each stretch would make the speed jump,
    // so the way is summed frame by frame and must come to 20 m in every second.
    Spawn({{0, 0, 0}, {0, 60, 0}, {15, 60, 0}, {15, 20, 0}}, 20, SplineInterpolation::Hermite);
    driver_->RunFrames(1);
    for (int second = 0; second < 5; ++second) {
        float driven = 0;
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            const Vec3 before = deco_->position;
            driver_->RunFrames(1);
            driven += Length(deco_->position - before);
        }
        EXPECT_NEAR(driven, 20, 0.5) << "in second " << second;
    }
}

TEST_F(RaceTrackDecoTest, ARequestThatLeadsNowhereEndsHiddenAtOnce) {
    const int tasks = driver_->GetStatus().tasks;
    const Vec3 spot{1, 2, 3};
    // No point, one point, two equal points, then a speed of zero and a negative one. A division
    // by the length or the speed would leave values that are not finite, which the check below
    // catches.
    const std::pair<std::vector<Vec3>, float> requests[]{
        {{}, 20}, {{spot}, 20}, {{spot, spot}, 20}, {{spot, {}}, 0}, {{spot, {}}, -5}};
    for (const auto& [path, speed] : requests) {
        Spawn(path, speed, SplineInterpolation::Hermite);
        driver_->RunFrames(1);
        EXPECT_FALSE(deco_->visible);
        EXPECT_TRUE(std::isfinite(Length(deco_->position + deco_->direction)));
        EXPECT_EQ(driver_->GetStatus().tasks, tasks);
    }
}

TEST_F(RaceTrackDecoTest, NothingStartsWithoutAnEntityOrWithTheSwitchOff) {
    const int tasks = driver_->GetStatus().tasks;
    Game::GetInstance().Dispatch(RaceTrackSpawnDecoEvent{{nullptr, {{0, 0, 0}, {0, 100, 0}}, 1}});
    GamePackage::GetInstance().EnableTrafficCarSpawn = false;
    Spawn({{0, 0, 0}, {0, 100, 0}}, 1);
    EXPECT_EQ(driver_->GetStatus().tasks, tasks);
}

TEST_F(RaceTrackDecoTest, IsLetGoWhenItsLevelUnloads) {
    for (const int frames : {0, 10}) {
        // At 1 m/s this path takes 100 seconds, so the drive cannot end by itself here. It is cut
        // off once before its first frame and once on its way.
        Spawn({{0, 0, 0}, {0, 100, 0}}, 1);
        driver_->RunFrames(frames);
        const Vec3 position = deco_->position;
        GameLogic::EmitTrigger("restart_ActionPhase");
        driver_->RunFrames(5);

        EXPECT_FALSE(deco_->visible);
        // Unlike a finished drive, an interrupted one does not put the entity at the end of the
        // path.
        EXPECT_EQ(deco_->position, position);
        // The one owner left is the fixture.
        EXPECT_EQ(deco_.use_count(), 1);
    }
}

}  // namespace
}  // namespace quartermile
