/*
 * Gives the state machine the actions and the condition from which its pause, restart and exit
 * popups are built. Fuel for a restart passes through `unspentFuel_`: it is held first, then
 * either spent or given back.
 */
#include "headless/race/race_pause.h"

#include <utility>

#include "headless/headless_game.h"
#include "headless/race/headless_race.h"
#include "headless/states/native_layout.h"
#include "headless/states/state_machine.h"
#include "host/engine/touch_input.h"
#include "host/services/build_constants.h"
#include "host/services/cheat_params.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

void PauseGame() {
    // Drops the touches in progress, so that none is carried over into the pause.
    TouchInput::GetInstance().CancelAll();
    Hosted<HeadlessGame>().SetPaused(true);
}

void AnnouncePause() {
    // Takes the root of the current layout, so the pause layout must already be up when this
    // action runs.
    GameLogic::GetEventTarget().Dispatch(EnteredGamePauseEvent{Hosted<StateMachine>().GetCurrentLayout()->GetRoot()});
}

int FuelOfRestart() {
    // The cheat counts only in a build that has cheats; elsewhere its setting is not even read.
    const bool cheating = Build().VERSION_HAS_CHEATS && Cheats::CheatParams::GetInstance().RacesDontRequireFuel;
    return Build().VERSION_IS_FREEMIUM && !cheating ? CurrentRaceInfo().levelInfo.fuelNeeded : 0;
}

}  // namespace

RacePause::RacePause() {
    RegisterNativeLayout("RestartRacePopUp", "popups/restart_race");
    RegisterNativeLayout("ExitRacePopUp", "popups/exit_race");

    StateMachine& machine = Hosted<StateMachine>();
    // Past the line the race has paid, so it must be neither restarted nor left without its results.
    machine.AddCondition("raceIsOpen", [] { return !Hosted<HeadlessRace>().HasPlayerFinished(); });
    machine.AddAction("pauseGame", PauseGame);
    machine.AddAction("EnteredGamePauseEvent", AnnouncePause);
    machine.AddAction("GonnaExitRaceEvent", [] { Game::GetInstance().Dispatch(GonnaExitRaceEvent{}); });
    machine.AddAction("resumeGame", [] { Game::GetInstance().Resume(); });
    // Only notes the amount, overwriting an earlier one. With a price of 2, giving back adds 2
    // points, while spending first sets the note to 0 and leaves nothing to return.
    machine.AddAction("holdRestartFuel", [this] { unspentFuel_ = FuelOfRestart(); });
    machine.AddAction("spendRestartFuel", [this] { unspentFuel_ = 0; });
    machine.AddAction("giveBackRestartFuel", [this] { GiveFuelBack(); });
}

void RacePause::GiveFuelBack() {
    // The exchange zeroes the note before the points are added, so a second call adds nothing.
    if (unspentFuel_ > 0) Profile().AddFuelPoints(Session().playerBikeId, std::exchange(unspentFuel_, 0));
}

}  // namespace quartermile
