/*
 * Registers two commands that end the running race as a win or a loss for the player, and do
 * nothing without a game mode.
 */
#include "game/cheats/command_modules.h"
#include "host/services/race_event.h"

namespace quartermile {
namespace {

void ForceFinish(bool playerWins) {
    if (!Race().gameMode) return;
    Cheats::CheatParams& params = Cheats::CheatParams::GetInstance();
    bool& instantOutcome = playerWins ? params.InstantWin : params.InstantLose;

    // Raised before the call so that it is up while the race ends, and cleared afterwards even if
    // it was on before.
    instantOutcome = true;
    Race().gameMode->ForceEndRace(playerWins);
    params.Helper.StarTaskForced = true;
    params.Helper.ForcedFinish = true;
    instantOutcome = false;
}

}  // namespace

void LoadActionPhaseCheats() {
    RegisterDebugCommands({
        {"Win Race", [] { ForceFinish(true); }},
        {"Lose Race", [] { ForceFinish(false); }},
    });
}

}  // namespace quartermile
