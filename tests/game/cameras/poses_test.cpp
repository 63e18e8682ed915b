/*
 * Checks where the shifting, finish, duel and action phase cameras stand, where they look and how
 * wide their view is. Bikes are placed by hand, one update of a chosen length is filmed, and the
 * view is compared with numbers worked out from the tuning of the fixture. Cameras remember
 * angles, zooms and the age of a shot, so the filmed steps within a test build on each other and
 * their order matters.
 */
#include <numbers>
#include <set>

#include "game/cameras/action_phase_camera.h"
#include "game/cameras/camera_test.h"
#include "game/cameras/effects/brownian_motion_effect.h"
#include "game/cameras/finish_camera.h"
#include "headless/race/headless_race.h"

namespace quartermile {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Id = ScriptCameraEffectId;

constexpr float kBaseFov = std::numbers::pi_v<float> / 4;

class ShiftingCameraTest : public CameraTest {
protected:
    void Ride(std::string_view keys = "") {
        LoadRace(keys);
        Director().SetCamera(Kept(Slot::Shifting), 0);
        Place(Player(), 100);
        Place(Enemy(), 100);
    }

    static std::vector<int> ChainIds() {
        std::vector<int> ids;
        for (const auto& effect : Kept(Slot::Shifting)->GetEffects()) ids.push_back(effect->GetId());
        return ids;
    }
};

TEST_F(ShiftingCameraTest, ClimbsWithTheGapAndSlidesAfterTheOpponent) {
    Ride();
    // The speed counts for the height: tests that leave the bike at Place's default speed of 0
    // expect the level camera at 1, while the heights here start from 2.
    Player().speed = Player().maxSpeed / 2;
    Place(Enemy(), 104);

    // A gap of 4 m pitches by 30 degrees. The yaw of 45 degrees acts from the next frame.
    EXPECT_THAT(Film(0.1f), LooksFrom({-10, 100, 7}, {0, 100, 2}));
    // The target is 3 m on, which leaves a gap of 1 m: 10 sin 7.5 = 1.305. The rail is halfway: 10 tan 22.5 = 4.142.
    EXPECT_THAT(Film(0.1f), LooksFrom({-10, 107.142f, 3.305f}, {0, 103, 2}));
    // The rail has now gone the whole way: 103 + 10 tan 45 = 113. Target and gap are as before, so
    // the height stays.
    EXPECT_THAT(Film(0.1f), LooksFrom({-10, 113, 3.305f}, {0, 103, 2}));

    // Both limits hold: 10 tan 30 = 5.774 and 10 sin 60 = 8.660.
    Place(Enemy(), 20);
    Film(0.1f);
    EXPECT_THAT(Film(0.2f), LooksFrom({-10, 92.226f, 10.660f}, {0, 98, 2}));
}

TEST_F(ShiftingCameraTest, NitroWidensTheViewOnceHoweverOftenItIsFired) {
    Ride();
    Enemy().Dispatch(NitroActivatedEvent{});
    EXPECT_FLOAT_EQ(Film(0.5f).fov, kBaseFov);

    Player().Dispatch(NitroActivatedEvent{});
    // sin(3.14 / 6) squared is 0.24977.
    EXPECT_NEAR(Film(0.5f).fov, kBaseFov + 0.2f * 0.24977f, 1e-5f);
    // Fired in the middle of a zoom, this must not start it again. One second later the zoom is
    // 1.5 s old, at its peak of 0.2; begun anew it would be at only three quarters of that.
    Player().Dispatch(NitroActivatedEvent{.extreme = true});
    EXPECT_NEAR(Film(1).fov, kBaseFov + 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(Film(1.5f).fov, kBaseFov);
}

TEST_F(ShiftingCameraTest, WigglesMoreWithSpeed) {
    Ride(R"("CameraWiggleRadiusLimits": [1, 3])");
    const auto wiggle = Kept(Slot::Shifting)->GetEffectById<BrownianMotionEffect>(Id::BrownianMotion);
    // Each Vec3 holds a speed, an interval and a radius. A speed of 15 is a quarter of the way
    // between the limits: 0.4 - 0.25 * 0.2 = 0.35 and 1 + 0.25 * 2 = 1.5.
    for (const auto& [speed, interval, radius] : {Vec3{5, 0.4f, 1}, Vec3{15, 0.35f, 1.5f}, Vec3{50, 0.2f, 3}}) {
        Player().speed = speed;
        Film();
        EXPECT_THAT(wiggle->deltaOffsetRange, IsNear({0, radius, radius}));
        EXPECT_FLOAT_EQ(wiggle->delayerIntervalsRange.x, interval);
        EXPECT_FLOAT_EQ(wiggle->delayerIntervalsRange.y, interval);
    }
}

TEST_F(ShiftingCameraTest, ZoomsOnAShift) {
    Ride();
    EXPECT_THAT(ChainIds(), ElementsAre(Id::EnemyFollow, Id::TrafficDodgeReaction, CameraModifier::kNoId,
                                        Id::NitroBreakaway, Id::BrownianMotion, Id::Tremble));
    Player().Dispatch(GearBoxShiftBeginEvent{1, 2});
    EXPECT_THAT(Film(0.5f).position, IsNear({-8, 100, 1}));
    EXPECT_THAT(Film(1).position, IsNear({-10, 100, 1}));
}

TEST_F(ShiftingCameraTest, CanDoWithoutTheZoom) {
    Ride(R"("ShiftingCameraZoomEnabled": false)");
    Player().Dispatch(GearBoxShiftBeginEvent{1, 2});
    EXPECT_THAT(Film(0.5f).position, IsNear({-10, 100, 1}));
}

using ClosingCamerasTest = CameraTest;

TEST_F(ClosingCamerasTest, TheFinishCameraWaitsTurnsZoomsAndTremblesOnce) {
    LoadRace();
    const auto camera = Director().gameCamerasContainer.GetCamera<FinishCamera>(Slot::Finish);
    camera->SetupSlowmotion(true);
    Director().SetCamera(camera, 0);
    const Vec3 stand{Player().position.x - 8, Hosted<HeadlessRace>().GetTrackLength() - 2, 3};
    const auto filmAt = [&](float past) {
        Player().position.y = stand.y + past;
        return Film();
    };
    // Counted once the camera is in place, so that a later difference comes from the tremble.
    const int tasks = driver_->GetStatus().tasks;

    EXPECT_THAT(filmAt(-20), LooksFrom(stand, stand + Vec3{8, -8, -3})) << "8 tan 45";
    // Level with the stand is the middle of the zones, where the zoom peaks and takes the camera
    // half of the way to the bike.
    EXPECT_THAT(filmAt(0), LooksFrom(stand + Vec3{4, 0, -1.5f}, stand + Vec3{8, 0, -3}));
    // Three quarters through the zones: half of sin(2.355) is 0.35397.
    EXPECT_THAT(filmAt(5), LooksFrom(stand + Vec3{8, 5, -3} * 0.35397f, stand + Vec3{8, 5, -3}));
    EXPECT_EQ(driver_->GetStatus().tasks, tasks) << "the tremble waits for the slow motion";

    // What 3.14 leaves of the zoom is 0.0008. The turn ends at 8 tan 60.
    const Vec3 toLimit{8, 13.856f, -3};
    EXPECT_THAT(filmAt(30), LooksFrom(stand + toLimit * 0.0008f, stand + toLimit));
    filmAt(31);
    // Two frames were filmed beyond the zones, yet just one task has come: the tremble does not
    // start again with each frame.
    EXPECT_EQ(driver_->GetStatus().tasks, tasks + 1);
}

TEST_F(ClosingCamerasTest, TheDuelCameraStaysBesideTheNoseOfTheBike) {
    LoadRace();
    Director().SetCamera(Kept(Slot::Duel), 0);
    Place(Player(), 300);
    SceneModel& model = Player().bikeModel;
    model.GetNode(model.RequireNodeIdx("center_of_mass")).transform = Mat4::FromPose({.position = {1, 0, 2}});
    // The 9 along the track must leave no trace in the view, whose y comes from the front of the
    // bounding box.
    model.GetNode(model.RequireNodeIdx("bone_wheel_F_rotation")).transform = Mat4::FromPose({.position = {0, 9, -1}});

    const float nose = 300 + model.initialBoundingBox.maxPoint.y;
    EXPECT_THAT(Film(), LooksFrom({3, nose, 1.5f}, {1, nose, 1.5f}));
    EXPECT_FLOAT_EQ(Film().fov, kBaseFov);
}

using ActionPhaseCameraTest = CameraTest;

TEST_F(ActionPhaseCameraTest, AShotIsTurnedRoundAndBlendedByTheLead) {
    const auto track = [](std::string node, Vec3 first, Vec3 second) {
        return NodeTrack{std::move(node), {{Frames(1), {.position = first}}, {Frames(2), {.position = second}}}};
    };
    const SampledClip clip{
        .tracks = {track("center_of_mass", {1, 1, 1}, {1, 2, 1}), track("center_of_mass_enemy", {0, 3, 0}, {0, 12, 0}),
                   track("Trajctory_Camera", {3, 5, 2}, {7, 10, 6}), track("Trajctory_Target", {1, 0, 1}, {1, -3, 1})}};

    // The lead is -2 in the first frame (1 - 3) and -10 in the second (2 - 12), so -4 is a quarter
    // of the way. Relative to the bike the camera is at {2, 4, 1} and then {6, 8, 5}; turned
    // round, these are {-2, -4, 1} and {-6, -8, 5}, and a quarter between them lies {-3, -5, 2}. A
    // lead of -50 is held at the second frame.
    const ActionPhaseCameraState shot(clip, 1, 2, {1, 2});
    EXPECT_THAT(shot.GetTransform(-4).position, IsNear({-3, -5, 2}));
    EXPECT_THAT(shot.GetTransform(-4).target, IsNear({0, 2, 0}));
    EXPECT_FLOAT_EQ(shot.GetFov(-4), 1.25f);
    EXPECT_THAT(shot.GetTransform(-50).position, IsNear({-6, -8, 5}));

    // With one frame for both ends the range of leads is empty, and any lead must give that frame
    // instead of a division by zero.
    const ActionPhaseCameraState still(clip, 1, 1, {1, 1});
    for (const float lead : {-9.0f, -2.0f, 9.0f}) EXPECT_THAT(still.GetTransform(lead).position, IsNear({-2, -4, 1}));
}

TEST_F(ActionPhaseCameraTest, CutsWhenThePhaseChangesOrTheShotGrowsOld) {
    LoadRace();
    const auto camera = std::make_shared<ActionPhaseCamera>();
    Director().SetCamera(camera, 0);
    const auto shotAfter = [&](float seconds, float lead) {
        Place(Player(), 100 + lead);
        Place(Enemy(), 100);
        Film(seconds);
        return camera->GetActiveState();
    };

    const int first = camera->GetActiveState();
    EXPECT_EQ(shotAfter(1.5f, 4), first);
    EXPECT_EQ(shotAfter(1.5f, -2), first);
    EXPECT_THAT(shotAfter(0, 4.5f), AnyOf(6, 7));
    // The lead already belongs to another phase, but a shot of one second is too young to be cut.
    // A quarter of a second later it is old enough.
    EXPECT_THAT(shotAfter(1, -2.5f), AnyOf(6, 7));
    EXPECT_THAT(shotAfter(0.25f, -2.5f), AnyOf(1, 2));

    std::set<int> seen;
    for (int cut = 0; cut < 30; ++cut) {
        const int before = camera->GetActiveState();
        // 3.25 s is beyond the greatest age of a shot, so each pass cuts although the lead stays
        // at 0, and the same shot may not follow itself.
        EXPECT_NE(shotAfter(3.25f, 0), before);
        seen.insert(camera->GetActiveState());
    }
    EXPECT_THAT(seen, ElementsAre(3, 4, 5));
}

TEST_F(ActionPhaseCameraTest, TravelsWithTheBikeZoomsAndShakes) {
    // The long minimum time keeps one shot for the whole test. The radius of 0 at low speed keeps
    // the wiggle out of the exact comparisons.
    LoadRace(R"("CameraWiggleRadiusLimits": [0, 1], "ExperimentalCameraMinFrameTime": 100)");
    const auto camera = std::make_shared<ActionPhaseCamera>();
    Director().SetCamera(camera, 0);
    Place(Player(), 50);
    const LookAtPose offsets = ActionPhaseCameraStateManager().GetState(camera->GetActiveState()).GetTransform(0);
    const Vec3 position = Player().GetCenterOfMassPos() + offsets.position;
    const Vec3 target = Player().GetCenterOfMassPos() + offsets.target;

    Player().Dispatch(GearBoxShiftBeginEvent{1, 2});
    EXPECT_THAT(Film(0.5f), LooksFrom(position + offsets.GetDirection() * 2, target));
    EXPECT_THAT(Film(1), LooksFrom(position, target));

    Player().speed = 50;
    Film(1);
    const Vec3 shaken = Film(0.1f).position - position;
    EXPECT_EQ(shaken.x, 0);
    // The farthest offset is sqrt(2) = 1.414 from the middle, and half of that is 0.707.
    EXPECT_THAT(Length(shaken), testing::AllOf(testing::Gt(0.001f), testing::Lt(0.71f))) << "halfway to an offset";
}

}  // namespace
}  // namespace quartermile
