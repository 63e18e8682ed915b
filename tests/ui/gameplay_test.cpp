/*
 * Checks the race screen from the countdown to the gear buttons: what its labels say, when they
 * fade and which buttons respond. The tests enter the action phase, pass time with scripted waits
 * and call RunToLaunch where the race has to be under way. Waits add up, so changing one shifts
 * every later sample in the same test.
 */
#include "host/services/game_logic.h"
#include "host/services/race_event.h"
#include "support/race_test.h"

namespace quartermile {
namespace {

using GamePlayTest = RaceTest;

// A label fades through the colour of the widget around it, so the parent is read; the widget
// passed must have one.
float Opacity(const Widget& widget) { return widget.GetParent()->GetColor().alpha; }

TEST_F(GamePlayTest, CountsDownFromThreeAndSaysGo) {
    EnterActionPhase();
    const auto digit = Get<TextLabel>("countdown_label");
    EXPECT_EQ(Opacity(*digit), 0);

    for (const char* expected : {"3", "2", "1"}) {
        Play("wait 1");
        EXPECT_EQ(digit->GetText(), expected);
        EXPECT_EQ(Opacity(*digit), 1);
        EXPECT_NEAR(Get<TransformBox>("blue_arrow_3")->GetFactor().x, 0, 0.05);
        EXPECT_FALSE(IsShown("go"));
    }
    // The digits were sampled at 1, 2 and 3 seconds, so this is 4.9 seconds in, with GO! still up;
    // by 5.1 it has to be gone.
    Play("wait 1.9");
    EXPECT_EQ(Opacity(*digit), 0);
    EXPECT_EQ(Text("go"), "GO!");
    Play("wait 0.2");
    EXPECT_FALSE(IsShown("go"));
}

TEST_F(GamePlayTest, JudgesTheLaunchAndNoLaterShift) {
    struct Case {
        const char* riding;
        const char* text;
        ColorArgb tint;
    };
    const Case cases[] = {
        {"wait 0.8; hold acceleration_btn", "$STR_START_SHIFT_PERFECT", {1, 0, 1, 0}},
        {"wait 1.5; hold acceleration_btn", "$STR_START_SHIFT_GOOD", {1, 0, 0, 0}},
        {"hold acceleration_btn", "$STR_START_SHIFT_LATE", {1, 1, 0, 0}},
        {"", "$STR_START_SHIFT_EARLY", {1, 1, 0, 0}},
    };
    EnterActionPhase();
    for (const auto& [riding, text, tint] : cases) {
        Play(riding);
        RunToLaunch();
        Play("wait 0.8");
        const auto label = Get<TextLabel>("start_label");
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(Opacity(*label), 1);
        EXPECT_EQ(Get<Picture>("start_line_mov")->GetSprite().color, tint) << text;

        // The verdict has faded by the time of this upshift, and a shift that was judged would
        // bring the label back.
        Play("wait 1; tap shift_up_btn; wait 0.8");
        EXPECT_EQ(Opacity(*label), 0);
        GameLogic::EmitTrigger("restart_ActionPhase");
        driver_->RunFrames(1);
    }
}

TEST_F(GamePlayTest, AShiftButtonIsDisabledAtItsEndOfTheGearBox) {
    EnterActionPhase();
    RunToLaunch();
    // Going from the first gear to the highest takes one shift fewer than there are gears: with 6
    // gears, 5 taps.
    const int shifts = Race().player->bikeMechanic.gearBox.highestGear - 1;
    for (int shift = 0; shift < shifts; ++shift) Play("tap shift_up_btn; wait 1");
    EXPECT_FALSE(CanTap("shift_up_btn"));
    for (int shift = 0; shift < shifts; ++shift) Play("tap shift_down_btn; wait 1");
    EXPECT_FALSE(CanTap("shift_down_btn"));
    EXPECT_TRUE(CanTap("shift_up_btn"));
}

TEST_F(GamePlayTest, ItsAnimationsEndWithIt) {
    EnterActionPhase();
    Play("wait 1");
    // Held so that the replaced screen outlives the restart. Its digit was fully opaque at this
    // moment, and an animation still running on it would change that during the next second.
    const LayoutPtr oldScreen = driver_->FindLayout("GamePlay");
    const auto digit = Get<TextLabel>("countdown_label");
    GameLogic::EmitTrigger("restart_ActionPhase");
    Play("wait 1");
    EXPECT_EQ(Opacity(*digit), 1);
}

}  // namespace
}  // namespace quartermile
