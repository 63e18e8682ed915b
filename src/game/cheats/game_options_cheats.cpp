/*
 * Registers commands that flip a display flag and apply or reset game option changes. Each handler
 * fetches the shared GameOptionParams when it runs, not when it is registered.
 */
#include "game/cheats/command_modules.h"
#include "host/services/game_option_params.h"

namespace quartermile {
namespace {

Cheats::GameOptionParams& GameOptions() { return Cheats::GameOptionParams::GetInstance(); }

}  // namespace

void LoadGameOptionsCheats() {
    RegisterDebugCommands({
        {"Show/Hide CPU-GPU-Mem", [] { GameOptions().ShowGameOptionLoaded = !GameOptions().ShowGameOptionLoaded; }},
        {"APPLY CHANGES", [] { GameOptions().ApplyGOChanges(); }},
        {"RESET ALL GO", [] { GameOptions().ResetGOChanges(); }},
    });
}

}  // namespace quartermile
