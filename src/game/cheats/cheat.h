#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/logic.h"
#include "host/services/cheat_params.h"

namespace quartermile {

/// The debug commands, and the developer switches that ordinary screens consult.
struct Cheat : SharedRecord<Cheat> {
    using Handler = std::function<void()>;

    /// Several handlers may share an id; they run in the order registered.
    static void RegisterDebugCommandHandler(std::string commandId, Handler handler);
    static void OnDebugCommandReceived(const DebugButtonReleasedEvent& event);

    /// A change of `Cheats::CheatParams` takes effect only when a screen copies it with one of these as it loads.
    static void CopyFuelSwitch();
    static void CopyUpgradeSwitches();

    std::map<std::string, std::vector<Handler>, std::less<>> DebugCommandHandlers;

    bool RacesDontRequireFuel = false;
    bool CheckCardsForUpgrade = true;
    bool FreeUpgrades = false;
};

/// Sets the registry up, then loads the modules that register commands with it.
void LoadCheat();

}  // namespace quartermile
