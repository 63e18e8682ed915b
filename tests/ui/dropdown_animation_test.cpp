/*
 * Checks that the slide task puts a plain widget into a TransformBox of its own, moves that box's
 * vertical factor and calls back once at the end.
 */
#include "ui/dropdown_animation.h"

#include "support/game_test.h"

namespace quartermile {
namespace {

using DropdownAnimationTest = GameTest;

TEST_F(DropdownAnimationTest, APlainWidgetSlidesInABoxOfItsOwn) {
    Start();
    const auto parent = std::make_shared<StackBox>("parent");
    const auto list = std::make_shared<StackBox>("list");
    parent->AddChild(list);
    int finished = 0;
    TaskGroup tasks;
    tasks.Start<DropdownAnimationTask>(list, -1.0f, 1.0f, [&] { ++finished; });

    Play("wait 0.5");
    const auto box = Widget::Cast<TransformBox>(list->GetParent());
    EXPECT_EQ(box->GetParent(), parent);
    // Half of the one second has passed on the way from 0 to -1; the tolerance allows for frame
    // steps.
    EXPECT_NEAR(box->GetFactor().y, -0.5f, 0.05f);
    EXPECT_EQ(finished, 0);

    Play("wait 1");
    EXPECT_EQ(box->GetFactor().y, -1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace quartermile
