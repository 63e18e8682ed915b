/*
 * Tests two inputs of the animators by calling them directly: the effect that decides when a bike
 * rises on its rear wheel, and the checker that classifies the gap between two racers. A ride is a
 * line of words, which Ride turns into calls and updates and answers with one mark per word. The
 * gap test writes a lead and a speed difference straight into a racer.
 */
#include <sstream>

#include "game/animation/relative_offset_checker.h"
#include "game/animation/wheelie_effect.h"
#include "headless/headless_host.h"
#include "host/services/global_params.h"
#include "host/services/race_event.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

class AnimatorInputsTest : public GameTest {
protected:
    AnimatorInputsTest() {
        Start();
        driver_->RunFrames(1);
    }

    /// Takes a new effect through the steps, with an update after each, and marks the updates at which it rises.
    std::string Ride(const std::string& steps) {
        using enum GearBox::ShiftQuality;
        const GlobalParams& params = GlobalParams::GetInstance();
        const float seconds = params.GetFloatParam("WheelieMaxDuration");
        // Both coefficients scale the same duration, which is turned from seconds into updates: x
        // is the near end of the range and y the far end.
        const Vec2 frames = params.GetVec2Param("WheelieMaxDurationCoefficient") * (seconds * kFramesPerSecond);

        WheelieEffect effect(racer_);
        std::string marks;
        std::istringstream words(steps);
        for (std::string step; words >> step;) {
            // Any other word switches the nitro off again, so it lasts for one step.
            racer_->isNitroActive = step == "nitro";
            if (step == "perfect") effect.OnGearBoxShift({0, 1, Perfect});
            if (step == "good") effect.OnGearBoxShift({0, 1, Good});
            if (step == "shift") effect.OnGearBoxShift({1, 2, Perfect});
            if (step == "downshift") effect.OnGearBoxShift({2, 1, Perfect});
            if (step == "dodge") effect.OnTrafficDodgeStateChanged({DodgeStage::Enter});
            if (step == "glance") effect.OnTrafficDodgeStateChanged({DodgeStage::TurnBack});
            if (step == "return") effect.OnTrafficDodgeStateChanged({DodgeStage::Exit});
            if (step == "land") effect.ResetFinishedStates();
            // Three updates before the near end the bike must still be up, and one past the far
            // end it must be down, whatever length within the range the effect takes.
            const float updates = step == "shortest" ? frames.x - 3 : step == "longest" ? frames.y + 1 : 1;
            for (int update = 0; update < updates; ++update) effect.Update();
            marks += effect.IsLocked() ? 'L' : effect.IsActive() ? '^' : '_';
        }
        return marks;
    }

    std::shared_ptr<Racer> racer_ = std::make_shared<Racer>();
};

// In "good nitro shift nitro land nitro" the good shift raises nothing, the first nitro does, the
// shift to second gear ends it, the next nitro cannot repeat it, and from the landing on the
// effect is locked.
TEST_F(AnimatorInputsTest, EachKindOfWheelieHappensOnceAtMost) {
    const std::pair<const char*, const char*> rides[]{
        {"perfect shortest longest", "^^_"},
        {"perfect shift land downshift", "^___"},
        {"good downshift", "__"},
        {"perfect glance dodge glance return", "^^LL_"},
        {"perfect shortest nitro shortest longest", "^^^^_"},
        {"good nitro shift nitro land nitro", "_^__LL"},
        {"perfect dodge nitro return nitro land", "^LL__L"},
        {"good dodge nitro return", "_LLL"},
    };
    for (const auto& [steps, marks] : rides) EXPECT_EQ(Ride(steps), marks) << steps;
}

TEST_F(AnimatorInputsTest, TheGapIsClassifiedOnceTheRaceHasStarted) {
    using enum PlayerRelativeOffset;
    RelativeOffsetChecker checker(racer_, std::make_shared<Racer>());
    checker.Update();
    EXPECT_EQ(checker.CheckValue(), Same);

    Race().hasStarted = true;
    // The rows lie close to the limits: with a lead of 3.5 m a speed difference of 0 is Same,
    // while 0.1 is Win. Their order matters, as Capture runs between them on the same checker.
    const std::tuple<float, float, PlayerRelativeOffset> moments[]{
        {3, 2.9f, Draw}, {0, 0, Same},      {3.5f, 0, Same}, {3.5f, 0.1f, Win}, {0, -3, Same},
        {-3, 9, Same},   {-3.1f, 9, Loose}, {9, -1, Same},   {-3, -2.9f, Draw},
    };
    for (const auto& [lead, speedDifference, expected] : moments) {
        racer_->position.y = lead;
        racer_->speed = speedDifference;
        checker.Update();
        EXPECT_EQ(checker.CheckValue(), expected) << lead << " m, " << speedDifference << " m/s";
        checker.Capture();
    }
}

}  // namespace
}  // namespace quartermile
