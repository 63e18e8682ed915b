/*
 * Registers two commands that switch the shared Localizer to the EN or the RU locale.
 */
#include "game/cheats/command_modules.h"
#include "host/engine/localizer.h"

namespace quartermile {

void LoadLanguageCheats() {
    RegisterDebugCommands({
        {"EN", [] { Localizer::GetInstance().SetLocale("EN"); }},
        {"RU", [] { Localizer::GetInstance().SetLocale("RU"); }},
    });
}

}  // namespace quartermile
