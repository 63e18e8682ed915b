/*
 * Registers commands that raise the race counters of the profile without a race being run. PvP and
 * regular races have separate counters.
 */
#include "game/cheats/command_modules.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

void AddLosePvPToProfileStats() {
    Profile().IncreasePvpRacesCount();
    Profile().IncreaseFinishedPvpRacesCount();
}

// A win is also a race started and finished, so it builds on the loss, which counts just those
// two. One win raises three counters, one loss two.
void AddWinPvPToProfileStats() {
    AddLosePvPToProfileStats();
    Profile().IncreaseWinPvpCount();
}

void AddLoseRaceToProfileStats() {
    Profile().IncreaseRacesCount();
    Profile().IncreaseFinishedRacesCount();
}

void AddWinRaceToProfileStats() {
    AddLoseRaceToProfileStats();
    Profile().IncreaseWinRegularCount();
}

}  // namespace

void LoadProfileStatsCheats() {
    RegisterDebugCommands({
        {"Add PvP Win to stats", AddWinPvPToProfileStats},
        {"Win 1 race", AddWinRaceToProfileStats},
        {"Add PvP Lose to stats", AddLosePvPToProfileStats},
        {"Lose 1 race", AddLoseRaceToProfileStats},
    });
}

}  // namespace quartermile
