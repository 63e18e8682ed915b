/*
 * Keeps one current control scheme and passes race events on to it. A request by name builds a new
 * scheme, stores it in the shared GameInput record and hands it to the ControlSchemeManager; the
 * race start and countdown handlers then forward to whatever is stored. Shutdown drops the
 * listeners before the scheme.
 */
#include "game/input/input_package.h"

#include "game/input/input_schemes.h"
#include "game/logic.h"
#include "host/engine/log.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

struct GameInput : SharedRecord<GameInput> {
    std::shared_ptr<UIInputScheme> currentScheme;
    ListenerGroup listeners;
};

void GameInput_Setup(const ChangeTheUIInputSchemeEvent& event) {
    WriteLog("Game/Input OnChangeSchemeEvent: %s", event.schemeName);
    // Held by reference, so that the assignments below replace the stored scheme. A name that
    // matches neither branch leaves it alone, and the manager then gets the previous scheme again,
    // or null if there was none.
    std::shared_ptr<UIInputScheme>& current = GameInput::GetInstance().currentScheme;
    if (event.schemeName == DefaultUIInputScheme::kName) {
        current = std::make_shared<DefaultUIInputScheme>();
    } else if (event.schemeName == TutorialUIInputScheme::kName) {
        current = std::make_shared<TutorialUIInputScheme>();
    }
    ControlSchemeManager::GetInstance().SetUIControlsScheme(current);
}

void GameInput_OnRaceStarted(const RaceStartedEvent&) {
    // Before the first scheme request the pointer is null and the event is ignored.
    if (const auto& scheme = GameInput::GetInstance().currentScheme) scheme->OnRaceStarted();
}

void GameInput_OnCountdownStateChanged(const CountdownStateChangedEvent& event) {
    if (const auto& scheme = GameInput::GetInstance().currentScheme) scheme->OnCountdownStateChanged(event);
}

void GameInput_GameShutdown(const GameShutdownEvent&) {
    WriteLog("Game/Input will unload");
    GameInput& input = GameInput::GetInstance();
    input.listeners.Clear();
    input.currentScheme.reset();
}

}  // namespace

void LoadInputPackage() {
    Game& game = Game::GetInstance();
    ListenerGroup& listeners = GameInput::GetInstance().listeners;
    listeners.Add<&GameInput_Setup>(game);
    listeners.Add<&GameInput_OnRaceStarted>(game);
    listeners.Add<&GameInput_OnCountdownStateChanged>(game);
    listeners.Add<&GameInput_GameShutdown>(game);
}

}  // namespace quartermile
