#include "headless/states/state_machine.h"

#include "host/engine/content_error.h"
#include "host/engine/screen_manager.h"
#include "host/services/game.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Adds states of its own to the shipped graph. They all show the lobby, whose "career_btn" they bind.
class StateMachineTest : public GameTest {
protected:
    void StartWith(std::string_view graph) {
        content_.CopyShippedContent();
        content_.Write("states/test.json", graph);
        options_.contentDirectory = content_.GetPath();
        Start();
    }

    void StartInFirst() {
        StartWith(R"({
            "states": {
                "First": {"layout": "Lobby", "level": "Menu", "buttons": {"career_btn": "to_second"}, "back": "to_third"},
                "Second": {"layout": "Lobby", "onEnter": "EnteredCareerEvent"},
                "Third": {"layout": "Lobby", "onEnter": "EnteredGarageEvent"},
                "Popup": {"layout": "Lobby", "popup": true, "back": "close_popup"}
            },
            "triggers": {
                "to_first": {"from": "*", "to": "First"},
                "to_second": {"from": "First", "to": "Second"},
                "to_third": {"from": ["First", "Second"], "to": "Third"},
                "to_popup": {"from": "First", "to": "Popup"}
            }})");
        Emit("to_first");
        listeners_.Add<ScreenAttachedEvent>(Game::GetInstance(), [this] { heard_.push_back("attached " + State()); });
        listeners_.Add<ScreenDetachedEvent>(Game::GetInstance(), [this] { heard_.emplace_back("detached"); });
        listeners_.Add<EnteredCareerEvent>(GameLogic::GetEventTarget(), [this] { heard_.emplace_back("entered"); });
    }

    void Emit(std::string_view trigger) {
        GameLogic::EmitTrigger(trigger);
        driver_->RunFrames(1);
    }

    void EmitOnTap(std::vector<std::string> triggers) {
        listeners_.Add<ButtonBoxReleasedEvent>(*Get("career_btn"), [this, triggers] {
            for (const std::string& trigger : triggers) GameLogic::EmitTrigger(trigger);
            EXPECT_EQ(State(), "First") << "a trigger only queues";
        });
    }

    TemporaryFolder content_;
    ListenerGroup listeners_;
    std::vector<std::string> heard_;
};

TEST_F(StateMachineTest, ABoundButtonDetachesEntersAndAttachesInThatOrder) {
    StartInFirst();
    Play("tap career_btn");
    EXPECT_THAT(heard_, ElementsAre("detached", "entered", "attached Second"));
}

TEST_F(StateMachineTest, TheLastTriggerOfATapBeatsTheOthersAndTheBoundMove) {
    StartInFirst();
    EmitOnTap({"to_popup", "to_second", "to_third"});
    Play("tap career_btn");
    EXPECT_THAT(heard_, ElementsAre("detached", "attached Third"));
}

TEST_F(StateMachineTest, AScreenThatIsLeftOnEntryIsNeverAttached) {
    StartInFirst();
    listeners_.Add<EnteredCareerEvent>(GameLogic::GetEventTarget(), [] { GameLogic::EmitTrigger("to_third"); });
    Play("tap career_btn");
    EXPECT_THAT(heard_, ElementsAre("detached", "entered", "attached Third"));
}

TEST_F(StateMachineTest, APopupCoversItsScreenAndLeavesItLoaded) {
    StartInFirst();
    const LayoutPtr screen = Hosted<StateMachine>().GetScreenLayout();
    Emit("to_popup");
    Play("back");
    EXPECT_THAT(heard_, ElementsAre("attached Popup", "detached"));
    EXPECT_EQ(Hosted<StateMachine>().GetCurrentLayout(), screen);

    Emit("to_popup");
    Emit("to_second");
    EXPECT_THAT(driver_->GetStatus().layouts, ElementsAre("Lobby"));
}

TEST_F(StateMachineTest, WhatAStateDoesNotAcceptIsDroppedAndAnUnknownNameIsAnError) {
    StartInFirst();
    Play("back");
    heard_.clear();
    Emit("to_second");
    Play("back");
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_EQ(CountLogged("[STATE] Third does not accept the trigger to_second"), 1);
    EXPECT_THAT(driver_->GetWorld().notices, ElementsAre(HasSubstr("cannot go back")));
    EXPECT_DEATH(GameLogic::EmitTrigger("to_nowhere"), "to_nowhere");
}

TEST_F(StateMachineTest, ARaceScreenWithoutARaceIsAnErrorThatNamesIt) {
    for (const std::string layout : {"PreRaceInfoLayout", "GamePlay", "FinishPopUpCommon"}) {
        StartWith(R"({"triggers": {"astray": {"from": "*", "to": "Astray"}}, "states": {"Astray": {"layout": ")" +
                  layout + "\"}}}");
        EXPECT_DEATH(Emit("astray"), layout + " is shown without a race");
    }
}

TEST_F(StateMachineTest, ABrokenGraphIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"Lobby": {}}})", "already defined"},
        {R"({"states": {"A": {"layuot": "Lobby"}}})", "unknown key"},
        {R"({"states": {"A": {"layout": "Nothing"}}})", "no layout \"Nothing\""},
        {R"({"states": {"A": {"onEnter": "dance"}}})", "no action \"dance\""},
        {R"({"states": {"A": {"back": "home"}}})", "no trigger \"home\""},
        {R"({"triggers": {"t": {"from": "*", "to": "Atlantis"}}})", "no state \"Atlantis\""},
        {R"({"triggers": {"t": {"from": "*", "if": "!sunny"}}})", "no condition \"!sunny\""},
    };
    for (const auto& [graph, problem] : cases) {
        EXPECT_THAT([&] { StartWith(graph); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("states/test.json"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace quartermile
