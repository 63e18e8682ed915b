/*
 * Registers commands that move a running total of skipped minutes forward. Presses add up: a day
 * and an hour make 1440 + 60 = 1500.
 */
#include "game/cheats/command_modules.h"

namespace quartermile {
namespace {

void SkipHours(int hours) { Cheats::CheatParams::GetInstance().Helper.SkippedMinutes += hours * 60; }

}  // namespace

void LoadTechCheats() {
    RegisterDebugCommands({
        {"Skip hour", [] { SkipHours(1); }},
        {"Skip day", [] { SkipHours(24); }},
    });
}

}  // namespace quartermile
