/*
 * Turns a fixed table of widget names into a numbered list of hints and switches between them.
 * Loading hides every hint and stores it in table order; SetState then hides the current one and
 * shows the next. Two buttons inside the hints restart the lesson through a game logic trigger.
 */
#include "ui/gameplay_tutorial.h"

#include "host/engine/log.h"
#include "host/engine/widgets/controls.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "ui/base.h"

namespace quartermile {
namespace {

struct HintPlace {
    /// Empty for the root.
    std::string_view parent;
    std::string_view id;
};

// The position here, counted from 1, is the number that SetState takes, not the number in the id:
// "state_3" is hint 11, "state_11" is 19 and "state_9" is 20. Inserting or moving a row renumbers
// those after it.
constexpr HintPlace kHints[]{
    {"state_1", "acceleration"},
    {"state_1", "tacho_zone"},
    {"state_1", "acceleration_red_low"},
    {"state_1", "acceleration_green"},
    {"state_1", "acceleration_red_high"},
    {"state_1", "final"},
    {"state_2", "acceleration_start"},
    {"state_2", "tacho_zone"},
    {"state_2", "tacho_zone_red"},
    {"state_2", "tacho_zone_dont_forget"},
    {"", "state_3"},
    {"", "state_4"},
    {"", "state_5"},
    {"", "state_6"},
    {"", "state_7"},
    {"state_8", "nitro"},
    {"state_8", "nitro_2"},
    {"state_8", "nitro_3"},
    {"", "state_11"},
    {"", "state_9"},
};

}  // namespace

GamePlayTutorialLayout::GamePlayTutorialLayout(WidgetPtr root) : HostingLayout(std::move(root)) {
    WriteLog("GamePlayTutorialLayout here!");
}

void GamePlayTutorialLayout::DidLoad() {
    // The layout is static, so this may not be its first load.
    states_.clear();
    currentState_ = 0;
    // Each id is looked up within its own parent, because "tacho_zone" occurs in both "state_1"
    // and "state_2".
    for (const auto& [parent, id] : kHints) AddState(parent.empty() ? *root_ : *root_->Require(parent), id);
    // Not in the table, so no hint number would ever hide it.
    root_->Require("state_10")->SetVisible(false);

    listeners_.Add<ButtonBoxPressedEvent, &GamePlayTutorialLayout::OnContinueButtonPressed>(
        *root_->Require("state_1")->Require("final")->Require("continue_btn"), this);
    listeners_.Add<ButtonBoxPressedEvent, &GamePlayTutorialLayout::OnRestartButtonPressed>(
        *root_->Require("state_9")->Require("restart_btn"), this);
}

void GamePlayTutorialLayout::SetState(int state) {
    // Hiding has to come first, while currentState_ still points to the old hint.
    ShowCurrentState(false);
    currentState_ = state;
    ShowCurrentState(true);
}

void GamePlayTutorialLayout::WillUnload() { WriteLog("GamePlayTutorialLayout will unload"); }

void GamePlayTutorialLayout::AddState(const Widget& parent, std::string_view childName) {
    const WidgetPtr child = parent.Find(childName);
    if (!child) AssertionFailed(Format("Child '%s' not found in '%s'", childName, parent.GetId()));
    child->SetVisible(false);
    states_.push_back(child);
}

void GamePlayTutorialLayout::ShowCurrentState(bool visible) const {
    // Number 1 is index 0, and 20 is index 19. Anything outside that range, including 0 after a
    // load, touches no widget.
    if (currentState_ >= 1 && currentState_ <= std::ssize(states_)) states_[currentState_ - 1]->SetVisible(visible);
}

// Unlike the restart button, this one also resumes the game after the trigger.
void GamePlayTutorialLayout::OnContinueButtonPressed() {
    GameLogic::EmitTrigger("restart_ActionPhase");
    Game::GetInstance().Resume();
}

void GamePlayTutorialLayout::OnRestartButtonPressed() { GameLogic::EmitTrigger("restart_ActionPhase"); }

void LoadGamePlayTutorial() {
    UI::RegisterLayout<GamePlayTutorialLayout>("GamePlayTutorial", "tutorial/action_phase_basic", {},
                                               LayoutLifetime::Static);
}

}  // namespace quartermile
