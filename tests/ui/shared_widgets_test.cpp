/*
 * Covers small interface helpers outside any screen of their own: the price button, button
 * captions, placeholder replacement and string joining. The fixture starts a game first, since
 * widgets are loaded through the engine, and builds samples from inline XML. The joining test
 * needs no game and uses a plain TEST.
 */
#include "host/engine/widget_loader.h"
#include "support/game_test.h"
#include "ui/price_button_container.h"
#include "ui/utils.h"

namespace quartermile {
namespace {

using testing::ElementsAre;

class SharedWidgetsTest : public GameTest {
protected:
    SharedWidgetsTest() { Start(); }

    // Registers the text under a fixed name and loads it straight away, so a sample needs no
    // layout of its own on disk.
    static WidgetPtr Load(std::string_view xml) {
        WidgetLoader::GetInstance().ReadText("sample", xml);
        return WidgetLoader::GetInstance().LoadTopWidget("sample");
    }
};

TEST_F(SharedWidgetsTest, ThePriceButtonShowsOneFaceAndReportsItWhileSubscribed) {
    Get("lobby")->AddChild(WidgetLoader::GetInstance().LoadTopWidget("prefabs/price_buttons"));
    PriceButtonContainer button(*Get("price_buttons"));
    std::vector<std::string> released;
    button.Subscribe([&](const ButtonBoxReleasedEvent& event) { released.push_back(event.button->GetId()); });

    // Both prices are given and the soft one is shown, so soft currency takes precedence over
    // hard.
    button.Update({.soft = 1500, .hard = 15});
    EXPECT_EQ(Text("price_buttons/price"), "1,500");
    Play("tap buy_soft_btn");

    button.Show(false);
    EXPECT_EQ(Text("price_buttons"), "");
    // Update() also brings the button back after Show(false).
    button.Update({.hard = 15});
    EXPECT_EQ(Text("price_buttons/price"), "15");
    Play("tap buy_hard_btn");

    // No price at all means free: a button of its own and no price label.
    button.Update({});
    EXPECT_FALSE(IsShown("price_buttons/price"));
    Play("tap buy_free_btn");
    // The fourth tap lands on a visible button but must not reach the callback, so three ids are
    // recorded for four taps.
    button.Unsubscribe();
    Play("tap buy_free_btn");
    EXPECT_THAT(released, ElementsAre("buy_soft_btn", "buy_hard_btn", "buy_free_btn"));
}

TEST_F(SharedWidgetsTest, ButtonTextPassesOverMissingStatesAndLabels) {
    // The default state has no caption and further states are absent. The helper has to skip both
    // and still reach the label in the disabled state.
    const WidgetPtr button = Load(R"(<ButtonBox><Box id="default"/><Box id="disabled"><TextLabel id="caption"/></Box>
                                     </ButtonBox>)");
    UI::SetButtonText(*button, "caption", "Go");
    EXPECT_EQ(button->Require<TextLabel>("caption")->GetText(), "Go");
}

TEST_F(SharedWidgetsTest, OnlyADirectChildIsAPlaceholder) {
    // The nested "2" comes first in a depth-first search. Replacing that one would leave the
    // direct child at index 1 unchanged.
    const WidgetPtr slots = Load(R"(<Box><Box id="1"><Box id="2"/></Box><Box id="2"/><Box id="3"/></Box>)");
    UI::ReplacePlaceholderWidget(*slots, "2", std::make_shared<Widget>("engine"));
    EXPECT_EQ(slots->GetChildCount(), 3);
    EXPECT_EQ(slots->GetChild(1)->GetId(), "engine");
}

TEST(StringJoinTest, PutsTheDelimiterOnlyBetweenParts) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(StringJoin(Parts{}, ", "), "");
    EXPECT_EQ(StringJoin(Parts{"a"}, ", "), "a");
    // An empty first part still counts as a part, so the result begins with the delimiter.
    EXPECT_EQ(StringJoin(Parts{"", "b", "c"}, ", "), ", b, c");
}

}  // namespace
}  // namespace quartermile
