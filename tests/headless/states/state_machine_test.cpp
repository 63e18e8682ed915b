/*
 * Drives the game's state machine through graphs written beside or into a copy of the shipped
 * content. Some tests move between four small states and record what is heard, to fix the order of
 * detaching, the entry event and attaching. Others write a faulty graph and expect the start to
 * fail with a ContentError that points at the place. An emitted trigger is queued and acted on
 * when the game runs on, so a test runs a frame before it looks at the result.
 */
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
    // The graph goes in as one more file beside the shipped ones, so it may refer to their states
    // and triggers but not define a state again. A faulty one makes Start() throw, which the
    // refusal tests catch.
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
        // Moves to "First" before the listeners exist, so heard_ stays empty until a test makes a
        // move of its own.
        Emit("to_first");
        listeners_.Add<ScreenAttachedEvent>(Game::GetInstance(), [this] { heard_.push_back("attached " + State()); });
        listeners_.Add<ScreenDetachedEvent>(Game::GetInstance(), [this] { heard_.emplace_back("detached"); });
        // Of the four states, "Second" is the one that emits this on entry, so "entered" tells
        // whether it was passed through.
        listeners_.Add<EnteredCareerEvent>(GameLogic::GetEventTarget(), [this] { heard_.emplace_back("entered"); });
    }

    void Emit(std::string_view trigger) {
        GameLogic::EmitTrigger(trigger);
        driver_->RunFrames(1);
    }

    // The listener runs during the release of the button, before the machine acts on a trigger, so
    // the state must still be "First" after all have been emitted. The names are copied into it
    // because the parameter is gone by the time of the tap.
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
    // The button is bound to "to_second", and the same trigger is among those emitted, yet no
    // "entered" is heard: the move goes straight to "Third", and the earlier triggers are dropped,
    // not run in turn.
    EXPECT_THAT(heard_, ElementsAre("detached", "attached Third"));
}

TEST_F(StateMachineTest, AScreenThatIsLeftOnEntryIsNeverAttached) {
    StartInFirst();
    // Emitted while "Second" is being entered, which accepts it, so the next move comes before its
    // screen is attached. The fixture's listener still hears the entry, but there is no "attached
    // Second".
    listeners_.Add<EnteredCareerEvent>(GameLogic::GetEventTarget(), [] { GameLogic::EmitTrigger("to_third"); });
    Play("tap career_btn");
    EXPECT_THAT(heard_, ElementsAre("detached", "entered", "attached Third"));
}

TEST_F(StateMachineTest, APopupCoversItsScreenAndLeavesItLoaded) {
    StartInFirst();
    const LayoutPtr screen = Hosted<StateMachine>().GetScreenLayout();
    Emit("to_popup");
    Play("back");
    // Both events are the popup's. "First" stays as it was beneath it, so closing the popup brings
    // no "attached First".
    EXPECT_THAT(heard_, ElementsAre("attached Popup", "detached"));
    EXPECT_EQ(Hosted<StateMachine>().GetCurrentLayout(), screen);

    Emit("to_popup");
    // "to_second" starts from "First" and does not name "Popup": the moves of a covered screen can
    // still be made, and they take both layouts away. The one "Lobby" left is that of "Second".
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
    // A name that no graph defines ends the process. The death test runs the statement in a child
    // process, so the test itself goes on.
    EXPECT_DEATH(GameLogic::EmitTrigger("to_nowhere"), "to_nowhere");
}

TEST_F(StateMachineTest, ARaceScreenWithoutARaceIsAnErrorThatNamesIt) {
    // Content that asks for it is refused at the start; a host that is not so careful is stopped by the layout.
    for (const std::string layout : {"PreRaceInfoLayout", "GamePlay", "FinishPopUpCommon"}) {
        EXPECT_THAT([&] { StartWith(R"({"states": {"Astray": {"layout": ")" + layout + "\"}}}"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("belongs to another state")));
    }
}

TEST_F(StateMachineTest, ABrokenGraphIsRefusedWithItsPlace) {
    // The misspelt names, such as "layuot", "mneu" and "taering_btn", are the faults under test
    // and have to stay misspelt. The credits with "popup" and "topBar" show no "settings_btn",
    // while the next test has the same state without "popup" and the button is accepted: asking
    // for the top bar does not give a popup its buttons.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"Lobby": {}}})", "already defined"},
        {R"({"states": {"A": {"layuot": "Lobby"}}})", "unknown key"},
        {R"({"states": {"A": {"layout": "Nothing"}}})", "no layout \"Nothing\""},
        {R"({"states": {"A": {"onEnter": "dance"}}})", "no action \"dance\""},
        {R"({"states": {"A": {"back": "home"}}})", "no trigger \"home\""},
        {R"({"triggers": {"t": {"from": "*", "to": "Atlantis"}}})", "no state \"Atlantis\""},
        {R"({"triggers": {"t": {"from": "*", "if": "!sunny"}}})", "no condition \"!sunny\""},
        {R"({"triggers": {"t": {"from": "@mneu", "to": "Lobby"}}})",
         "triggers.t.from: no state is in the group \"mneu\""},
        {R"({"buttons": {"@mneu": {"career_btn": "to_GS_Career"}}})",
         "buttons.@mneu: no state is in the group \"mneu\""},
        {R"({"states": {"A": {"layout": "Lobby", "groups": ["mneu"]}}})", "states.A: nothing names the group \"mneu\""},
        {R"({"states": {"A": {"layout": "CreditsLayout", "popup": true, "topBar": true, "buttons": {"settings_btn": "close_popup"}}}})",
         "states.A.buttons.settings_btn: \"A\" shows no button \"settings_btn\""},
        {R"({"states": {"A": {"buttons": {"pause_btn": "close_popup"}}}})",
         "states.A.buttons.pause_btn: \"A\" shows no button"},
        {R"({"buttons": {"@menu": {"taering_btn": "to_refuelling"}}})",
         "buttons.@menu.taering_btn: no state that this selects shows this button"},
    };
    for (const auto& [graph, problem] : cases) {
        EXPECT_THAT([&] { StartWith(graph); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("states/test.json"), HasSubstr(problem))));
    }
}

TEST_F(StateMachineTest, AButtonIsTakenWhereverAFingerCanReachIt) {
    // In the top bar over a screen, in a prefab that the code adds to the upgrades, in a tutorial's overlay, in the
    // layout of the other edition (the premium lobby's download button), and in one state of a group.
    StartWith(R"({
        "states": {"A": {"layout": "CreditsLayout", "topBar": true, "buttons": {"settings_btn": "to_GS_Lobby"}}},
        "buttons": {
            "Upgrades": {"upgrade_btn": "to_GS_Lobby"},
            "Lobby": {"continue_btn": "to_GS_Lobby", "download_btn": "to_GS_Lobby"},
            "@menu": {"daily_tasks_btn2": "to_GS_Lobby"}
        }})");
    // Reaching the lobby is the check: a button that could not be found would have made the start
    // throw.
    EXPECT_EQ(State(), "Lobby");
}

TEST_F(StateMachineTest, AButtonOfALayoutThatNoEditionShowsIsRefused) {
    // The credits are one file in both editions, so a premium-looking folder beside it is shown by neither.
    content_.CopyShippedContent();
    // A file with this button exists now, but no state can show it, so the message is the same as
    // for a button found nowhere.
    content_.Write("layouts/popups_pre/credits.xml", R"(<Box id="credits"><ButtonBox id="ghost_btn"/></Box>)");
    EXPECT_THAT(
        [&] {
            StartWith(R"({"states": {"A": {"layout": "CreditsLayout", "buttons": {"ghost_btn": "close_popup"}}}})");
        },
        testing::ThrowsMessage<ContentError>(
            HasSubstr(R"(states.A.buttons.ghost_btn: "A" shows no button "ghost_btn")")));
}

TEST_F(StateMachineTest, AGraphThatTheGameCannotRunIsRefusedAtTheStart) {
    struct Change {
        std::string file;
        // The first place where this text stands is replaced by the text in "to". When it is
        // empty, "to" becomes the whole file.
        std::string from;
        std::string to;
        std::string problem;
    };
    // Each change breaks something that the game relies on: a state, trigger or action it uses by
    // name, a level that must be loaded, a condition that must be asked before a move, or data
    // that a screen shows and that certain moves bring. The text to replace has to match the
    // shipped file to the character, spaces included. An index such as [0] in an expected place
    // counts the moves of a trigger that has a list of them.
    const Change changes[] = {
        {"race.json", R"("layout": "GamePlay", "level": "Game",)", R"("layout": "GamePlay",)",
         R"(states.ActionPhase: the game needs this state to load the race: "level": "Game")"},
        {"race.json", R"("layout": "GamePlay", )", "", R"(states.ActionPhase: the game needs this state to show)"},
        {"pause.json", R"("onEnter": "pauseGame", )", "",
         R"(states.Pause: the game needs "onEnter" to run "pauseGame")"},
        {"career.json", R"("layout": "CareerLayout", "level": "Menu")", R"("layout": "CareerLayout", "level": "Game")",
         "states.Career: only the race's own states load the race level"},
        {"preparation.json", R"("onShown": "leavePreparation")", R"("onShown": ["leavePreparation", "fillResults"])",
         R"(states.Preparation: "fillResults" belongs to the state "RaceResults")"},
        {"results.json", R"({"from": "RaceOutcome", "if": "starTaskRace", "to": "StarTaskResult"})",
         R"({"from": "RaceOutcome", "to": "StarTaskResult"})",
         R"(triggers.to_raceResults[0]: a move into "StarTaskResult" must ask "if": "starTaskRace")"},
        {"chests.json", R"({"from": "@prize", "if": "prizeIsDue", "do": "openNextPrize"})",
         R"({"from": "@prize", "do": "openNextPrize"})",
         R"(triggers.redirectToCareer[0]: a move that runs "openNextPrize" must ask "if": "prizeIsDue")"},
        {"chests.json", R"("to_GS_StartTasks": {"from": "@prize", "if": "prizeIsDue", "do": "openNextPrize"})",
         R"("to_GS_StartTasks": {"from": "@prize", "do": "openNextPrize"})",
         R"(triggers.to_GS_StartTasks: a move that runs "openNextPrize" must ask "if": "prizeIsDue")"},
        {"cheats.json", R"("cheats_to_chest_scene")", R"("cheats_to_chest")",
         R"(states: the game emits the trigger "cheats_to_chest_scene", which is missing)"},
        {"cheats.json", "", "{}", R"(states: the game needs the state "CheatChest")"},
        {"test.json", "", R"({"triggers": {"astray": {"from": "Lobby", "do": "holdRestartFuel"}}})",
         R"(triggers.astray: "holdRestartFuel" belongs to the state "RestartRace")"},
        {"test.json", "", R"({"triggers": {"to_career": {"from": "Lobby", "to": "Garage"}}})",
         R"(triggers.to_career: the game counts on "to_career" to lead to "Career")"},
        {"test.json", "", R"({"states": {"A": {"layout": "GamePausePopUp"}}})",
         R"(states.A: the layout "GamePausePopUp" belongs to another state)"},
        {"test.json", "", R"({"triggers": {"astray": {"from": "Lobby", "to": "RaceOutcome"}}})",
         R"(triggers.astray: "RaceOutcome" needs the race, which may not be loaded in "Lobby")"},
        {"career.json", R"("career_btn": "to_GS_Career")", R"("career_btn": "to_GS_Carer")",
         R"(buttons.Lobby.career_btn: there is no trigger "to_GS_Carer")"},
        {"pause.json", R"("if": "raceIsOpen", "to": "Pause")", R"("if": "raceIsOpen", "to": "CardInfo")",
         R"(triggers.pause_race: "CardInfo" shows the card that the player has chosen, which only the moves of )"
         R"("show_upgrade_card_info" bring)"},
        {"profile.json", R"("from": "NameChange", "to": "Profile")", R"("from": "NameChange", "to": "GiftMessage")",
         R"(triggers.show_new_name: "GiftMessage" shows the gift that customer care has sent)"},
        {"profile.json", R"("from": "NameChange", "to": "Profile")", R"("from": "NameChange", "to": "LowRank")",
         R"(triggers.show_new_name: "LowRank" shows the race that the player has chosen)"},
        {"profile.json", R"("from": "NameChange", "to": "Profile")", R"("from": "NameChange", "to": "NewBike")",
         R"(triggers.show_new_name: "NewBike" shows the bike that a blueprint has unlocked)"},
        {"profile.json", R"("from": "NameChange", "to": "Profile")", R"("from": "NameChange", "to": "Prerace")",
         R"(triggers.show_new_name: "Prerace" shows the race that has been set up)"},
        {"daily.json", R"("if": "dailyChestWasClaimed", )", "",
         R"(triggers.leave_dailyClaim[0]: "ChestScene" shows a chest that has just been given, which only the moves )"
         R"(of "to_GS_OpenChest" and those that ask "dailyChestWasClaimed" bring)"},
        {"career.json", R"("career_btn": "to_GS_Career")", R"("career_btn": "show_upgrade_card_info")",
         R"(buttons.Lobby.career_btn: a button cannot make the move "show_upgrade_card_info", which the game makes )"
         "once it has the card that the player has chosen"},
        {"career.json", R"("career_btn": "to_GS_Career")", R"("carrer_btn": "to_GS_Career")",
         R"(buttons.Lobby.carrer_btn: "Lobby" shows no button "carrer_btn")"},
        // The first state, entered again only from the race, has no level at the start.
        {"cheats.json", R"("resume_first_steps": {"from": "*",)",
         R"("astray": {"from": "Preparation", "to": "RaceOutcome"}, "resume_first_steps": {"from": "ActionPhase",)",
         R"(triggers.astray: "RaceOutcome" needs the race, which may not be loaded in "Preparation")"},
    };
    for (const Change& change : changes) {
        content_.CopyShippedContent();
        const std::string path = "states/" + change.file;
        std::string text = change.from.empty() ? "" : content_.Read(path);
        // For an empty "from" the search gives 0 and nothing is cut, so the new text is all there
        // is. Text that the shipped file does not have gives npos, which stops the test before it
        // starts an unchanged graph.
        const std::size_t at = text.find(change.from);
        ASSERT_NE(at, std::string::npos) << change.from;
        content_.Write(path, text.replace(at, change.from.size(), change.to));
        options_.contentDirectory = content_.GetPath();
        // A fault of the whole graph, such as a missing state, begins with "states:" and has no
        // file before it; another begins with, for instance, "states/race.json:
        // states.ActionPhase".
        const std::string place = change.problem.starts_with("states:") ? "" : path + ": ";
        EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<ContentError>(HasSubstr(place + change.problem)))
            << change.file << ": " << change.to;
        // The next copy restores a shipped file, but "test.json" is the test's own, and its broken
        // graph would otherwise still be there in the next round.
        content_.Write(path, "{}");
    }
}

}  // namespace
}  // namespace quartermile
