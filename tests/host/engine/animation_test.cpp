/*
 * Runs an animator on hand-made one-second clips and a manually advanced clock, and checks where
 * the nodes of a model end up. The fixture is itself the animator: a blackboard key triggers a
 * transition, a time step moves the state machine, and the pose is read back from the model.
 * Changes of state arrive as events and collect in the trace. Node placement and spline values are
 * checked without the animator.
 */
#include <numbers>

#include "host/engine/animation/state_machine_animator.h"
#include "host/engine/engine_test.h"
#include "host/engine/frame_clock.h"
#include "host/engine/scene/scene_entity.h"
#include "host/engine/scene/spline_path.h"

namespace quartermile {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

testing::AssertionResult IsAt(Vec3 actual, Vec3 expected) {
    if (Length(actual - expected) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y << ", " << actual.z;
}

/// One second in which the node "hip" goes from one x to another.
ClipEntry Slide(std::string name, float from, float to, bool looped = false) {
    const NodeTrack track{"hip", {{0, {{from, 0, 0}}}, {1, {{to, 0, 0}}}}};
    return {std::move(name), std::make_shared<AnimationClip>(AnimationClip{1, {track}}), looped};
}

class KeyRule final : public TransitionCondition {
public:
    KeyRule(std::string key, float duration, bool waits) : TransitionCondition(duration, waits), key_(std::move(key)) {}

    bool IsTriggered(const ClipState& from, const ClipState&) override { return from.blackboard.GetBoolValue(key_); }

private:
    std::string key_;
};

class AnimatorTest : public EngineTest, public StateMachineAnimator {
protected:
    AnimatorTest() {
        model_.AddNode("hip", {});
        model_.AddNode("foot", {{0, 0, -1}}, 0);
        // The starting state has no predecessor, so its event has a null oldAnimData and is noted
        // as ">walk ".
        listeners_.Add<ClipStateChangedEvent>(layer_, [this](const ClipStateChangedEvent& event) {
            trace_ += (event.oldAnimData ? event.oldAnimData->name : "") + ">" + event.animData->name + " ";
        });
    }

    // Passes walk_ in again and relies on getting the layer's starting state back. The order of
    // the calls matters, as it decides between transitions that are triggered together.
    void Link(const ClipEntry& to, const char* key, float duration, bool waits) {
        layer_.AddTransition(layer_.AddState(walk_), layer_.AddState(to),
                             std::make_shared<KeyRule>(key, duration, waits));
    }

    float HipAfter(float seconds) {
        FrameClock::GetInstance().Advance(seconds);
        Update();
        Animate(model_);
        return model_.GetNode(0).transform.GetTranslation().x;
    }

    SceneEntity entity_;
    // Initialisers run in declaration order: model_ needs entity_, and layer_ needs walk_.
    SceneModel& model_ = entity_.CreateModel();
    const ClipEntry walk_ = Slide("walk", 0, 4, true);
    AnimatorLayer& layer_ = CreateLayer("base", walk_);
    ListenerGroup listeners_;
};

TEST_F(AnimatorTest, AWaitingTransitionLetsALoopPlayOutOnceAndThenBlends) {
    Link(Slide("run", 10, 14), "go", 0.5f, true);
    Start();
    EXPECT_FLOAT_EQ(HipAfter(0.75f), 3);
    // At 1.25 s the loop is 0.25 s into its second round, so x is 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(HipAfter(0.5f), 1);

    blackboard.SetBoolValue("go", true);
    // Walk has already played through once, so the blend begins in this step and holds walk at 1
    // instead of moving it on to 1.4.
    EXPECT_FLOAT_EQ(HipAfter(0.1f), 1);
    // Half of the 0.5 s blend has passed: walk is still held at 1, and run has reached 10 + 4 *
    // 0.25 = 11.
    EXPECT_FLOAT_EQ(HipAfter(0.25f), (1 + 11) / 2.0f);
    EXPECT_FLOAT_EQ(HipAfter(0.25f), 12);
    EXPECT_FLOAT_EQ(HipAfter(5), 14) << "a clip that does not loop holds its end";
    EXPECT_EQ(TakeTrace(), ">walk walk>run ");
}

TEST_F(AnimatorTest, TheFirstTransitionThatCountsIsTaken) {
    // Comes first in order, but waits for walk to play out, which 0.1 s does not reach.
    Link(Slide("late", 10, 10), "go", 0, true);
    Link(Slide("first", 20, 20), "go", 0, false);
    Link(Slide("second", 30, 30), "go", 0, false);
    blackboard.SetBoolValue("go", true);
    Start();

    EXPECT_FLOAT_EQ(HipAfter(0.1f), 20);
    EXPECT_EQ(TakeTrace(), ">walk walk>first ");
    // The clips move the hip alone, and the sample is relative to the parent, so the hip's 20 does
    // not show in it.
    EXPECT_TRUE(IsAt(SampleAnimationNode(model_, "foot").GetTranslation(), {0, 0, -1})) << "its rest pose";
}

TEST(SceneModelTest, ANodeIsCarriedByItsParentsAndItsEntity) {
    SceneEntity entity;
    SceneModel& model = entity.CreateModel();
    model.AddNode("body", {{0, 0, 1}, Quat::FromAngleAxis(kQuarterTurn, Vec3::Right())});
    model.AddNode("nose", {{0, 2, 0}}, 0);
    model.AddNode("lamp", {{0, 1, 0}});
    entity.MoveTo({10, 20, 0}, {5, 0, 0});
    // A zero second argument keeps the facing from the call before, towards +x.
    entity.MoveTo({10, 20, 0}, {});

    // The body turns (0, 2, 0) into (0, 0, 2) and adds its own (0, 0, 1). The lamp has no parent,
    // so just the entity turns it, from (0, 1, 0) to (1, 0, 0).
    EXPECT_TRUE(IsAt(model.GetAbsolutePosition(*model.FindNodeByName("nose")), {10, 20, 3}));
    EXPECT_TRUE(IsAt(model.GetAbsolutePosition(*model.FindNodeByName("lamp")), {11, 20, 0}));
}

TEST(SplinePathTest, TensionAndBiasShapeACorner) {
    const auto halfWayIn = [](SplineInterpolation type, float tension, float bias) {
        SplinePath3 spline;
        spline.SetInterpolationType(type);
        spline.AddKey({{0, 0, 0}, 0, tension, bias});
        spline.AddKey({{8, 0, 0}, 100, tension, bias});
        spline.AddKey({{8, 8, 0}, 200, tension, bias});
        EXPECT_TRUE(IsAt(spline.GetValue(-5), {0, 0, 0}));
        EXPECT_TRUE(IsAt(spline.GetValue(100), {8, 0, 0}));
        EXPECT_TRUE(IsAt(spline.GetValue(900), {8, 8, 0}));
        return spline.GetValue(50);
    };

    using enum SplineInterpolation;
    EXPECT_TRUE(IsAt(halfWayIn(Linear, 0, 0), {4, 0, 0}));
    // The middle of a Hermite segment is the midpoint plus an eighth of the start tangent minus
    // the end tangent: (4, 0, 0) + ((8, 0, 0) - (4, 4, 0)) / 8.
    EXPECT_TRUE(IsAt(halfWayIn(Hermite, 0, 0), {4.5f, -0.5f, 0}));
    EXPECT_TRUE(IsAt(halfWayIn(Hermite, 1, 0), {4, 0, 0}));
    // A bias of -1 gives the corner the tangent of its outgoing side, (0, 8, 0), so the offset is
    // (8, -8, 0) / 8.
    EXPECT_TRUE(IsAt(halfWayIn(Hermite, 0, -1), {5, -1, 0}));
}

}  // namespace
}  // namespace quartermile
