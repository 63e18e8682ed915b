/*
 * Shows small layouts on the screen layers and checks which controls a finger could reach and
 * which events its presses, slides and releases send. The fixture starts the real screen manager
 * with the game's hosting layouts. Most tests then compare the ids of the touchable controls,
 * listed from the lowest layer to the highest, or the trace that the listeners write.
 */
#include "host/engine/touch_input.h"

#include "console/options.h"
#include "host/engine/engine_test.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widgets.h"
#include "host/engine/widgets/stencils.h"

namespace quartermile {
namespace {

class TouchInputTest : public EngineTest {
protected:
    // The layout files are read and the root and its two hosts are registered before Start, so
    // that from then on they can be created by name.
    TouchInputTest() {
        WidgetLoader::GetInstance().ReadDirectory(DefaultContentDirectory() + "/layouts");
        LayoutRegistry& registry = LayoutRegistry::GetInstance();
        registry.RegisterCreator(
            LayoutCreator::Of<HostingLayout>("Root", "tech/root_host", {}, LayoutLifetime::Static));
        registry.RegisterCreator(LayoutCreator::Of<HostingLayout>("MenuHost", "tech/menu_host"));
        registry.RegisterCreator(LayoutCreator::Of<HostingLayout>("PopUpHost", "tech/popup_host"));
        screens_.Start();
    }

    LayoutPtr Show(ScreenLayer layer, std::string_view xml) {
        auto layout = std::make_shared<ScreenLayout>(Build(xml));
        screens_.Show(layout, layer);
        return layout;
    }

    template <class T = Control>
    std::shared_ptr<T> Get(std::string_view id) const {
        return screens_.GetRootWidget()->Require<T>(id);
    }

    // Joins the ids without a separator, so tests use one-letter ids and the result also fixes the
    // order: "som" is screen, overlay, topmost.
    std::string Touchable() const {
        std::string ids;
        for (const auto& control : touch_.GetTouchable()) ids += control->GetId();
        return ids;
    }

    ScreenManager& screens_ = ScreenManager::GetInstance();
    TouchInput& touch_ = TouchInput::GetInstance();
    ListenerGroup listeners_;
};

TEST_F(TouchInputTest, ARefusedPressSaysWhyAndSendsNothing) {
    // The ids double as the expected names of the refusals. Only "covered" comes before the
    // stencil and so lies beneath it; the other three come after it, which leaves their own state
    // as the reason.
    const LayoutPtr screen = Show(ScreenLayer::Screen, R"(
        <Box>
            <ButtonBox id="covered"/>
            <TouchStencil/>
            <Box visible="false"><ButtonBox id="hidden"/></Box>
            <Box enabled="false"><ButtonBox id="disabled"/></Box>
            <ButtonBox id="read-only" readonly="true"/>
        </Box>)");
    listeners_.Add<ButtonBoxPressedEvent>(*screen, Note("!"));
    for (const std::string_view id : {"covered", "hidden", "disabled", "read-only"}) {
        EXPECT_EQ(ToString(touch_.Press(Get(id)).value()), id);
    }
    // A button that is in no shown layout counts as hidden.
    EXPECT_EQ(touch_.Press(std::make_shared<ButtonBox>()), TouchRefusal::Hidden);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(TouchInputTest, PopupsCoverWhatIsBeneathWhateverTheOrderOfShowing) {
    // The topmost layer is shown first and the plain screen last, yet the lists come out by layer.
    // While a popup is up, only the uppermost popup and the topmost layer can be touched.
    Show(ScreenLayer::TopMost, R"(<ButtonBox id="m"/>)");
    const LayoutPtr lower = Show(ScreenLayer::Popup, R"(<ButtonBox id="p"/>)");
    const LayoutPtr upper = Show(ScreenLayer::Popup, R"(<ButtonBox id="q"/>)");
    Show(ScreenLayer::Overlay, R"(<ButtonBox id="o"/>)");
    Show(ScreenLayer::Screen, R"(<ButtonBox id="s"/>)");
    // Showing a popup that is already up does not raise it. The order stays s, o, p, q, m, so
    // index 3 is still the upper one.
    screens_.Show(lower, ScreenLayer::Popup);
    EXPECT_EQ(screens_.GetShownLayouts().at(3).layout, upper);
    EXPECT_EQ(Touchable(), "qm");
    screens_.Hide(*upper);
    EXPECT_EQ(Touchable(), "pm");
    screens_.Hide(*lower);
    EXPECT_EQ(Touchable(), "som");
    // The debug layer covers even the topmost one.
    Show(ScreenLayer::Debug, R"(<ButtonBox id="d"/>)");
    EXPECT_EQ(Touchable(), "d");
}

TEST_F(TouchInputTest, AStencilLetsThroughOnlyWhatIsUnderItsOpenings) {
    Show(ScreenLayer::Screen,
         R"(<Box><ButtonBox id="a"/><RowBox><ButtonBox id="b"/><ButtonBox id="c"/></RowBox></Box>)");
    Show(ScreenLayer::TopBar, R"(<Box><ButtonBox id="t"/></Box>)");
    // The touch stencil blocks what lies beneath it, in lower layers too, but not o, which follows
    // it in the same box.
    Show(ScreenLayer::Overlay, R"(<Box><DimStencil/><TouchStencil id="stencil"/><ButtonBox id="o"/></Box>)");
    EXPECT_EQ(Touchable(), "o");
    const auto stencil = Get<TouchStencil>("stencil");
    // Each rectangle opens the stencil over one widget. The button b lies between the two openings
    // in tree order and stays blocked, as does t.
    stencil->AddWidgetRect(*Get("a"));
    stencil->AddWidgetRect(*Get("c"));
    EXPECT_EQ(Touchable(), "aco");
    // With the touch stencil gone everything is in reach, which shows that the dim stencil beside
    // it blocks no touches.
    stencil->SetVisible(false);
    EXPECT_EQ(Touchable(), "abcto");
}

TEST_F(TouchInputTest, OnlyThePresentPageOfALockedScrollBoxIsInReach) {
    const WidgetPtr root = Build(R"(
        <Box>
            <ScrollBox id="pages" paged="true" stretch="1">
                <ButtonBox id="a"/>
                <ScrollBox><Box height="5000"/><ButtonBox id="b"/></ScrollBox>
                <ButtonBox id="c"/>
            </ScrollBox>
        </Box>)");
    const auto pages = root->Require<ScrollBox>("pages");
    // While the player can scroll, controls on other pages count as touchable, since a finger can
    // bring them into view. Once manual scrolling is off, only page 1 remains. The button b still
    // counts there although it starts 5000 units down, because the inner box can still be
    // scrolled.
    pages->ScrollToPage(1, 0);
    screens_.Show(std::make_shared<ScreenLayout>(root), ScreenLayer::Screen);
    EXPECT_EQ(Touchable(), "abc");
    pages->SetManualScrollEnabled(false);
    EXPECT_EQ(Touchable(), "b");
    EXPECT_FALSE(touch_.IsOnScreen(*Get("c")));
}

TEST_F(TouchInputTest, AButtonDrawsTheStateThatFits) {
    Show(ScreenLayer::Screen, R"(<ButtonBox id="button"><Picture id="default"/><Picture id="pressed"/></ButtonBox>)");
    // The children with the ids "default" and "pressed" are alternatives, of which the button
    // draws one. Get<Widget> is needed because these are pictures and not controls.
    const auto drawn = [&] {
        return std::pair(touch_.IsOnScreen(*Get<Widget>("default")), touch_.IsOnScreen(*Get<Widget>("pressed")));
    };
    EXPECT_EQ(drawn(), std::pair(true, false));
    touch_.Press(Get("button"));
    EXPECT_EQ(drawn(), std::pair(false, true));
    // Disabling the button while it is held brings back the default picture, without a release.
    Get("button")->SetEnabled(false);
    EXPECT_EQ(drawn(), std::pair(true, false));
}

TEST_F(TouchInputTest, AControlThatIsCoveredWhileHeldSendsNoRelease) {
    const LayoutPtr screen = Show(ScreenLayer::Screen, R"(<PushButton id="button"/>)");
    listeners_.Add<PushButtonPressedEvent>(*screen, Note("v"));
    listeners_.Add<PushButtonReleasedEvent>(*screen, Note("^"));
    touch_.Press(Get("button"));
    // A second press of a held control sends no second event, and neither does a second release,
    // so four calls leave just "v^".
    touch_.Press(Get("button"));
    touch_.Release(touch_.GetHeld().front());
    touch_.Release(Get("button"));
    EXPECT_EQ(TakeTrace(), "v^");

    touch_.Press(Get("button"));
    // The popup covers the button between press and release. The release then sends no event, as
    // the finger no longer reaches the button, but it must still clear the held state or the
    // button would stay stuck.
    Show(ScreenLayer::Popup, "<Box/>");
    touch_.Release(Get("button"));
    EXPECT_EQ(TakeTrace(), "v");
    EXPECT_FALSE(Get("button")->IsHeld());
}

TEST_F(TouchInputTest, SlidersAndSwitchesReportAFingerButNotTheCode) {
    const LayoutPtr screen = Show(ScreenLayer::Screen, R"(<Box><SliderBar id="s"/><ToggleSwitch id="t"/></Box>)");
    listeners_.Add<SliderMovedEvent>(*screen,
                                     [&](auto& event) { trace_ += Format("%.1f ", event.slider->GetValue()); });
    listeners_.Add<SwitchToggledEvent>(*screen, [&](auto& event) { trace_ += event.switcher->IsOn() ? "on" : "off"; });
    // These two changes come from code and leave no trace. The slide to 7 is then clamped to 1.0,
    // and the tap turns the switch off because the code had turned it on.
    Get<SliderBar>("s")->SetValue(0.5f, 0);
    Get<ToggleSwitch>("t")->Enable(true);
    touch_.Slide(Get<SliderBar>("s"), 7);
    touch_.Press(Get("t"));
    touch_.Release(Get("t"));
    EXPECT_EQ(TakeTrace(), "1.0 off");
}

// Closes itself from a listener of its own button, so its handler runs while the layout is being
// taken down. The tasks_ and listeners_ here are the layout's own, not the fixture's.
class SelfClosingLayout final : public ScreenLayout {
public:
    using ScreenLayout::ScreenLayout;

    void DidLoad() override {
        // Gives the layout a live task, so that a count of zero after the closing has something to
        // prove.
        tasks_.Start<FrameTask>();
        listeners_.Add<ButtonBoxReleasedEvent>(*this, [this] {
            Unload();
            ScreenManager::GetInstance().Hide(*this);
        });
    }
};

TEST_F(TouchInputTest, AScreenThatClosesItselfLivesToTheEndOfTheFrameAndLeavesNothing) {
    WidgetLoader::GetInstance().ReadText("test/closing", R"(<Box><ButtonBox id="close"/></Box>)");
    LayoutRegistry& registry = LayoutRegistry::GetInstance();
    registry.RegisterCreator(LayoutCreator::Of<SelfClosingLayout>("Closing", "test/closing"));
    // Taken before the layout is created, so the final count shows whether its widgets are gone.
    const int widgets = Count(Census::Kind::Widget);
    screens_.Show(registry.CreateLayout("Closing"), ScreenLayer::Popup);
    // The test holds only a weak pointer and locks it briefly, otherwise it would keep the layout
    // alive itself.
    const std::weak_ptr<ScreenLayout> layout = screens_.GetShownLayouts().back().layout;
    layout.lock()->DidLoad();

    touch_.Press(Get("close"));
    touch_.Release(Get("close"));
    // The release has already hidden the layout, but the object has to last until EndFrame because
    // the handler and the event were still using it. Its listener and task, in contrast, are gone
    // at once.
    ASSERT_FALSE(layout.expired());
    EXPECT_EQ(layout.lock()->layout_name, "Closing");
    EXPECT_EQ(Count(Census::Kind::Listener), 0);
    EXPECT_EQ(TaskScheduler::GetInstance().CountLive(), 0);
    host_.EndFrame();
    EXPECT_EQ(Count(Census::Kind::Widget), widgets);
}

}  // namespace
}  // namespace quartermile
