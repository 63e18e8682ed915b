/*
 * Exercises the widget tree: inserting, searching, cloning, sending events and laying out. The
 * trees are mostly built from short XML texts and then changed through the widgets' own methods.
 * For events, listeners write marks into the trace, so its text gives the path an event took
 * through widgets and layouts. The layout tests compare rectangles on a canvas of 1280 by 720.
 */
#include "host/engine/widgets.h"

#include "host/engine/engine_test.h"
#include "host/engine/screen_layout.h"

namespace quartermile {
namespace {

// Carries nothing; the tests only ask where it arrives and in which order.
struct Ping {};

using WidgetsTest = EngineTest;
using WidgetsDeathTest = EngineTest;

std::string IdsOfChildren(const Widget& box) {
    std::string ids;
    for (const WidgetPtr& child : box.GetChildren()) ids += child->GetId();
    return ids;
}

// Gives "x,y widthxheight" counted from the root and not from the parent: a marker placed at 7,9
// in a box that starts at y 140 reads 7,149.
std::string RectOf(const Widget& root, std::string_view id) {
    const Rect rect = root.Require(id)->GetRect();
    return Format("%d,%d %dx%d", rect.position.x, rect.position.y, rect.size.x, rect.size.y);
}

TEST_F(WidgetsTest, InsertingClampsTheIndex) {
    // An index below the range goes to the front and one above it to the end. With After the child
    // lands behind the given one, and with Replace an index that is too high takes the place of
    // the last child.
    const struct {
        int index;
        InsertMode mode;
        std::string_view ids;
    } cases[] = {
        {1, InsertMode::Insert, "axb"}, {-5, InsertMode::Insert, "xab"}, {9, InsertMode::Insert, "abx"},
        {0, InsertMode::After, "axb"},  {9, InsertMode::After, "abx"},   {0, InsertMode::Replace, "xb"},
        {9, InsertMode::Replace, "ax"},
    };
    for (const auto& row : cases) {
        const WidgetPtr box = Build(R"(<Box><Box id="a"/><Box id="b"/></Box>)");
        const WidgetPtr other = Build(R"(<Box><Box id="x"/></Box>)");
        // The child already has a parent here, and adding it elsewhere moves it, so the other box
        // ends up empty.
        box->AddChild(other->GetChild(0), row.index, row.mode);
        EXPECT_EQ(IdsOfChildren(*box), row.ids);
        EXPECT_EQ(other->GetChildCount(), 0);
    }
}

TEST_F(WidgetsTest, TheDeepSearchTakesTheFirstDescendantInTreeOrder) {
    // The same id occurs three times. Find skips the widget it is called on and goes down into the
    // first child before it looks at the second, so the nested box wins. FindChild looks at direct
    // children only and takes the other.
    const WidgetPtr root = Build(R"(<Box id="x"><Box><Box id="x"/></Box><Box id="x"/></Box>)");
    EXPECT_EQ(root->Find("x"), root->GetChild(0)->GetChild(0));
    EXPECT_EQ(root->FindChild("x"), root->GetChild(1));
    // This box has the id itself but no children, so the search gives null.
    EXPECT_EQ(root->GetChild(1)->Find("x"), nullptr);
}

TEST_F(WidgetsDeathTest, MisuseFailsAnAssertionThatNamesTheWidget) {
    // Widgets made in code have no content file, so the message names the source file of the call.
    const auto root = std::make_shared<Widget>("page");
    root->AddChild(std::make_shared<Picture>("icon"));
    EXPECT_DEATH(root->Require("title"), "widgets_test.cpp.*no widget \"title\" in \"page\"");
    // Find gives null for a missing id, but an id with the wrong type stops the game even here.
    EXPECT_DEATH(root->Find<TextLabel>("icon"), "widgets_test.cpp.*\"icon\" is a Picture, not a TextLabel\n");
    // A widget beneath itself would own itself through its children and would send its events
    // round without end.
    EXPECT_DEATH(root->Require("icon")->AddChild(root), "\"page\" cannot contain itself");
}

TEST_F(WidgetsDeathTest, AWidgetFromAFileSaysWhatItLacksInTheContentsWords) {
    const WidgetPtr root =
        Build("<Box id=\"page\">\n  <Box id=\"panel\">\n    <Picture id=\"icon\"/>\n  </Box>\n</Box>");
    const auto layout = std::make_shared<ScreenLayout>(root);
    layout->layout_name = "Profile";
    // The clone of a template says where its template comes from, and which layout it is in once it is in one.
    const WidgetPtr panel = root->Require("panel")->Clone();
    root->AddChild(panel);
    // From the first character on: no source file comes before it.
    const auto noSource = [](std::string_view message) { return "^" + std::string(message); };
    EXPECT_DEATH(panel->Require("title"), noSource("test/1.xml:2: the layout \"Profile\" needs a Box \"panel/title\", "
                                                   "and there is no \"title\" in \"panel\"\n"));
    EXPECT_DEATH(panel->Require<TextLabel>("icon"),
                 noSource("test/1.xml:3: the layout \"Profile\" needs a TextLabel \"panel/icon\", not a Picture\n"));
    // The clone added above stands behind the original, so Require still finds the original. Its
    // new clone is in no layout, and the message says "the game" instead. The > stands for a
    // direct child.
    EXPECT_DEATH(root->Require("panel")->Clone()->RequireChild("title"),
                 noSource("test/1.xml:2: the game needs a Box \">title\", and there is no \"title\" in \"panel\"\n"));
}

TEST_F(WidgetsTest, ACloneIsDeepAndHasNoListeners) {
    const WidgetPtr root = Build(R"(<ButtonBox readonly="true" text="old"/>)");
    ListenerGroup listeners;
    listeners.Add<Ping>(*root, Note("!"));
    // Counted with the original button and its label in place but before the clone is made.
    const int widgets = Count(Census::Kind::Widget);

    ButtonPtr clone = Widget::Cast<ButtonBox>(root->Clone());
    root->Require<TextLabel>("Label")->SetText("new");
    const auto label = clone->Require<TextLabel>("Label");
    // An event from the clone's label would climb to the clone's root, so a copied listener there
    // would leave its mark.
    label->Dispatch(Ping{});
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(label->GetText(), "old");
    EXPECT_TRUE(clone->IsReadonly());

    // Only the label is still held, so it outlives its button. Its parent must then be cleared or
    // it would point to a destroyed widget, and it accounts for the one widget more.
    clone.reset();
    EXPECT_EQ(label->GetParent(), nullptr);
    EXPECT_EQ(Count(Census::Kind::Widget), widgets + 1);
}

TEST_F(WidgetsTest, AnEventBubblesThroughTheLayoutsEvenWhenItsWidgetIsDestroyed) {
    const auto outer = std::make_shared<HostingLayout>(Build("<Box/>"));
    const auto inner = std::make_shared<ScreenLayout>(Build(R"(<Box><Box id="leaf"/></Box>)"));
    outer->AttachLayout(inner, *outer->GetRoot());
    // A plain reference, so the test does not keep the leaf alive; once it is removed, that is
    // left to the engine until the event is done.
    Widget& leaf = *inner->GetRoot()->Require("leaf");

    ListenerGroup listeners;
    listeners.Add<Ping>(*outer, Note("4"));
    listeners.Add<Ping>(*outer->GetRoot(), Note("3"));
    listeners.Add<Ping>(*inner, Note("2"));
    listeners.Add<Ping>(*inner->GetRoot(), Note("1"));
    // The first listener takes apart the path that the event has yet to climb. The marks still
    // come as "1234", so the route must be settled, and its widgets kept alive, before the first
    // listener is called.
    listeners.Add<Ping>(leaf, [&] {
        leaf.RemoveFromParent();
        outer->DetachLayout(*inner);
    });
    leaf.Dispatch(Ping{});
    EXPECT_EQ(TakeTrace(), "1234");
}

TEST_F(WidgetsTest, AnEventGoesWhereItsWidgetAndItsLayoutNowStand) {
    WidgetPtr first = Build("<Box/>");
    const WidgetPtr second = Build("<Box/>");
    const WidgetPtr root = Build(R"(<Box><Box id="leaf"/></Box>)");
    const WidgetPtr leaf = root->Require("leaf");
    // This layout wraps the root, so an event from the leaf passes the layout right after the root
    // and then goes on to the root's parent.
    auto older = std::make_shared<ScreenLayout>(root);
    ListenerGroup listeners;
    listeners.Add<Ping>(*first, Note("1"));
    listeners.Add<Ping>(*second, Note("2"));
    listeners.Add<Ping>(*older, Note("o"));
    const auto send = [&](Widget& from) {
        from.Dispatch(Ping{});
        return TakeTrace();
    };

    first->AddChild(root);
    EXPECT_EQ(send(*leaf), "o1");
    // Adding the root to another parent moves it, and the next event follows the new parent at
    // once.
    second->AddChild(root);
    EXPECT_EQ(send(*leaf), "o2");

    // A newer layout around the same widget takes its events; the older one's own go no further.
    const auto newer = std::make_shared<ScreenLayout>(root);
    listeners.Add<Ping>(*newer, Note("n"));
    EXPECT_EQ(send(*leaf), "n2");
    first->AddChild(root);
    // The parent is destroyed while the root is still its child, so the root must forget it. From
    // here on events end at the newer layout.
    first.reset();
    older->Dispatch(Ping{});
    EXPECT_EQ(TakeTrace(), "o");
    // Destroying the older layout must not undo the newer one's hold on the widget they share.
    older.reset();
    EXPECT_EQ(send(*leaf), "n");

    // A clone belongs to no layout, so its events go straight to the parent. The same holds for
    // the leaf once it is moved out of the root.
    const WidgetPtr copy = root->Clone();
    second->AddChild(copy);
    EXPECT_EQ(send(*copy->Require("leaf")), "2");
    second->AddChild(leaf);
    EXPECT_EQ(send(*leaf), "2");
    leaf->RemoveFromParent();
    EXPECT_EQ(send(*leaf), "");
}

TEST_F(WidgetsTest, BoxesShareOutTheirRoom) {
    // The hidden picture and the stencil take no room. In the row, 80 of 1280 are fixed and the
    // other 1200 are shared 1 to 3, so the wide box gets 900 from x 380. The grid starts at y 40
    // with two columns of 640, and its rows are both 50 high like the tallest cell, which puts the
    // third picture at y 90.
    const WidgetPtr root = Build(R"(
        <Box>
            <Picture visible="false"/>
            <TouchStencil id="sheet"/>
            <RowBox><Picture id="fixed" width="80"/><Box stretch="1"/><Box id="wide" stretch="3"/></RowBox>
            <GridBox columns="2"><Picture/><Picture height="50"/><Picture id="third"/></GridBox>
            <ManualBox id="manual"><Picture id="marker"/></ManualBox>
            <AutoSizeBox id="aligner" stretch="1"><Picture id="centred"/></AutoSizeBox>
        </Box>)");
    root->Require<ManualBox>("manual")->SetChildPosition(*root->Require("marker"), {7, 9});
    // The aligner gets what is left, from y 180 to 720. A picture of 120 by 40 centred there
    // stands at 580,430.
    root->Require<AutoSizeBox>("aligner")->SetUndersizeMode(UndersizeMode::AlignCenter);
    // Layout is called on one widget deep in the tree, yet the rectangles of the whole tree are
    // right afterwards.
    root->Require("third")->Layout();

    EXPECT_EQ(RectOf(*root, "sheet"), "0,0 1280x720");
    EXPECT_EQ(RectOf(*root, "fixed"), "0,0 80x40");
    EXPECT_EQ(RectOf(*root, "wide"), "380,0 900x40");
    EXPECT_EQ(RectOf(*root, "third"), "0,90 640x50");
    EXPECT_EQ(RectOf(*root, "marker"), "7,149 120x40");
    EXPECT_EQ(RectOf(*root, "centred"), "580,430 120x40");
}

TEST_F(WidgetsTest, PositionsFollowScrollingWhichStopsAtTheEnds) {
    const WidgetPtr root = Build(R"(
        <Box>
            <ScrollBox id="list" height="100">
                <Picture id="a" height="200"/><Picture id="b"/><Picture id="c" height="200"/>
            </ScrollBox>
        </Box>)");
    const auto list = root->Require<ScrollBox>("list");
    // The middle of b lies at 200 + 20 = 220 in the list, and the middle of the view at 50, so the
    // list scrolls by 170 and b shows at y 30.
    list->ScrollToWidgetCentered(*root->Require("b"), 0);
    EXPECT_EQ(RectOf(*root, "b"), "0,30 1280x40");
    // Page 9 does not exist, so the list stops at its end: 440 of content less 100 of view is 340,
    // and c, which starts at 240, shows at y -100.
    list->ScrollToPage(9, 0);
    EXPECT_EQ(RectOf(*root, "c"), "0,-100 1280x200");

    root->Require("a")->RemoveFromParent();
    root->Require("c")->RemoveFromParent();
    // Now the content is only 40 high and fits the view, so laying out must pull the old offset
    // back to 0.
    root->Layout();
    EXPECT_EQ(list->GetScrollOffset(), 0);
}

}  // namespace
}  // namespace quartermile
