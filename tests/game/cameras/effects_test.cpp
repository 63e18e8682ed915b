/*
 * Checks camera modifiers mostly by driving one by hand: a frame time is set, the effect is
 * updated once and applied to a fixed pose, so the expected offset follows from the seconds passed
 * in. The fade test runs the task scheduler instead, and the dodge test takes its effect from the
 * chain of the shifting camera. A race is loaded first, because some tests need its player or its
 * cameras.
 */
#include <algorithm>
#include <cmath>

#include "game/animation/animator_registry.h"
#include "game/cameras/camera_test.h"
#include "game/cameras/effects/brownian_motion_effect.h"
#include "game/cameras/effects/nitro_breakaway_effect.h"
#include "game/cameras/effects/slowmotion_effect.h"
#include "game/cameras/effects/tremble_effect.h"
#include "host/engine/frame_clock.h"

namespace quartermile {
namespace {

class CameraEffectsTest : public CameraTest {
protected:
    void SetUp() override { LoadRace(); }

    /// How far the effect moves a camera that looks across the track, after one more update. It must not turn it.
    static Vec3 OffsetAfter(CameraModifier& effect, float seconds) {
        SetFrameTime(seconds);
        effect.Update();
        // The pose starts at the origin, so the position that comes out is the offset itself.
        const CameraPose pose = effect.Apply({Vec3{}, Vec3{5, 0, 0}});
        EXPECT_THAT(pose.GetDirection(), IsNear(Vec3::Right()));
        return pose.GetPosition();
    }
};

TEST_F(CameraEffectsTest, TheTrembleSwingsInThePlaneOfTheScreenAndFreezesWithoutForce) {
    // The numbers fit a swing that starts at 0.5 and moves by seconds * frequency * force / 2.
    // After 0.5 s x is at 0.75, eased to 0.84375, which is 2 * 0.84375 - 1 = 0.6875 of its
    // amplitude. y would reach 1.5 and stops at 1.
    TrembleEffect tremble;
    tremble.amplitude = {2, 3};
    tremble.frequency = {1, 4};

    // The right of this screen is -y, and the swing is mirrored. Smooth(0.75) is 0.84375.
    EXPECT_THAT(OffsetAfter(tremble, 0.5f), IsNear({0, 2 * 0.6875f, 3}));

    tremble.offsetInterpFunc = Easing::Linear;
    tremble.force = 0.5f;
    EXPECT_THAT(OffsetAfter(tremble, 0.75f), IsNear({0, 2 * 0.875f, 3 * -0.5f})) << "only y has turned round";

    tremble.force = 0;
    EXPECT_THAT(OffsetAfter(tremble, 1), IsNear({0, 2 * 0.875f, 3 * -0.5f}));
}

TEST_F(CameraEffectsTest, FadeOutsOfOneTrembleRunSideBySide) {
    TrembleCurrentCamera(1, Easing::Linear);  // The start camera has no tremble.
    Director().SetCamera(Kept(Slot::Shifting), 0);
    const auto tremble = Kept(Slot::Shifting)->GetEffectById<TrembleEffect>(ScriptCameraEffectId::Tremble);
    const auto forceAfter = [&](float seconds) {
        SetFrameTime(seconds);
        TaskScheduler::GetInstance().RunFrame();
        return tremble->force;
    };
    EXPECT_EQ(forceAfter(0.25f), 0);

    TrembleCurrentCamera(1, Easing::Linear);
    EXPECT_FLOAT_EQ(forceAfter(0.25f), 0.75f);
    TrembleCurrentCamera(0.5f, Easing::QuadraticEaseOut);
    // The first fade, half done, would give 0.5. The second is at half its time too, where the
    // quadratic easing has covered 0.75, and its 0.25 is the force that stays.
    EXPECT_FLOAT_EQ(forceAfter(0.25f), 0.25f);
    EXPECT_EQ(forceAfter(0.25f), 0) << "the second has finished";
    EXPECT_FLOAT_EQ(forceAfter(0.125f), 0.125f) << "the first goes on";
    EXPECT_EQ(forceAfter(0.125f), 0);
}

TEST_F(CameraEffectsTest, NitroLeavesTheCameraBehindUntilItCatchesUp) {
    NitroBreakawayEffect nitro;
    // The second run shows that Invoke starts the effect anew after it has disabled itself. Half a
    // second covers 3 of the 4 m, as a quadratic ease-out over one second does.
    for (int run = 0; run < 2; ++run) {
        nitro.Invoke();
        EXPECT_THAT(OffsetAfter(nitro, 0.5f), IsNear({0, -3, 0}));
        EXPECT_THAT(OffsetAfter(nitro, 0.5f), IsNear({0, -4, 0}));
        EXPECT_THAT(OffsetAfter(nitro, 1), IsNear({0, -1, 0}));
        EXPECT_TRUE(nitro.enabled);
        EXPECT_THAT(OffsetAfter(nitro, 1), IsNear({}));
        EXPECT_FALSE(nitro.enabled);
    }
}

TEST_F(CameraEffectsTest, SlowMotionFollowsItsZones) {
    SlowmotionEffect slowmotion(Race().player, {0, 100, 0});
    const std::pair<float, float> scales[]{{89, 0.7f},  {90, 1},     {92, 0.6f}, {94, 0.2f},
                                           {100, 0.2f}, {106, 0.4f}, {110, 1},   {111, 1}};
    for (const auto& [y, scale] : scales) {
        // The scale is set to 0.7 before each row, so the 0.7 expected at 89 shows that the effect
        // leaves time alone before its first zone.
        FrameClock::GetInstance().SetTimeScale(0.7f, 0);
        Place(Player(), y);
        slowmotion.Update();
        EXPECT_FLOAT_EQ(FrameClock::GetInstance().GetTimeScale(), scale) << y;
        EXPECT_EQ(slowmotion.enabled, y <= 110) << y;
    }
}

TEST_F(CameraEffectsTest, TheWiggleRoamsItsWholeRangeWithoutJumping) {
    BrownianMotionEffect wiggle;
    wiggle.deltaOffsetRange = {0, 1, 0.5f};
    wiggle.delayerIntervalsRange = {1, 1};

    Vec3 last;
    Vec2 reach;
    // 1000 frames of 0.1 s make 100 intervals of one second, enough to come near both ends of the
    // range.
    for (int frame = 0; frame < 1000; ++frame) {
        const Vec3 offset = OffsetAfter(wiggle, 0.1f);
        ASSERT_TRUE(offset.x == 0 && std::abs(offset.y) <= 1 && std::abs(offset.z) <= 0.5f);
        ASSERT_LE(std::abs(offset.y - last.y), 2 * 0.19f) << "the first tenth of the easing covers 19%";
        reach = {std::min(reach.x, offset.y), std::max(reach.y, offset.y)};
        last = offset;
    }
    EXPECT_LT(reach.x, -0.8f);
    EXPECT_GT(reach.y, 0.8f);
}

TEST_F(CameraEffectsTest, TheCameraMovesAsideWithADodgeAndKeepsItsTarget) {
    Play("tap skip_btn");
    const auto reaction = Kept(Slot::Shifting)->GetEffectById(ScriptCameraEffectId::TrafficDodgeReaction);
    const auto animator = GetBikeAnimator(Player());
    const auto react = [&](std::string_view clip, float share) {
        const ClipEntry& dodge = animator->RequireClip("dodge_idle_right");
        // The lean is given as a share of the one held in the clip, so the expected offsets do not
        // depend on the clip's data.
        const float x = share * dodge.animation->SampleNodePos("center_of_mass", 0).x;
        SceneModel& model = Player().bikeModel;
        model.GetNode(model.RequireNodeIdx("center_of_mass")).transform = Mat4::FromPose({.position = {x, 0, 0}});
        animator->GetDodgeBehaviour()->OnClipStateChanged({.animData = &animator->RequireClip(clip)});
        const CameraPose pose = reaction->Apply({Vec3{}, Vec3{5, 0, 0}});
        return CameraView{pose.GetPosition(), pose.GetRotation()};
    };

    EXPECT_THAT(react("dodge_enter_left", -0.5f), LooksFrom({-3, 0, 1.5f}, {5, 0, 0}));
    // A share of 2 counts as 1: the camera rises by 3, twice the 1.5 it gets for half a lean.
    EXPECT_THAT(react("dodge_idle_right", 2), LooksFrom({1, 0, 3}, {5, 0, 0}));
    EXPECT_THAT(react("idle", 1), LooksFrom({}, {5, 0, 0}));
}

}  // namespace
}  // namespace quartermile
