/*
 * Keeps a registry from command id to handlers and runs the matching handlers when a debug button
 * event arrives. LoadCheat copies the developer switches first and then requires the command
 * modules, which fill the registry as they load. An id without handlers is logged and otherwise
 * ignored.
 */
#include "game/cheats/cheat.h"

#include "game/cheats/command_modules.h"
#include "host/engine/log.h"

namespace quartermile {

void Cheat::RegisterDebugCommandHandler(std::string commandId, Handler handler) {
    GetInstance().DebugCommandHandlers[std::move(commandId)].push_back(std::move(handler));
}

void Cheat::OnDebugCommandReceived(const DebugButtonReleasedEvent& event) {
    WriteLog("Debug command received: %s", event.cheatId);
    const auto& commands = GetInstance().DebugCommandHandlers;
    // The map compares with std::less<>, so the lookup does not have to build a std::string key.
    const auto command = commands.find(event.cheatId);
    if (command == commands.end()) return;

    // A copy, as a handler may register another.
    for (const Handler& handler : std::vector(command->second)) handler();
}

void Cheat::CopyFuelSwitch() {
    GetInstance().RacesDontRequireFuel = Cheats::CheatParams::GetInstance().RacesDontRequireFuel;
}

void Cheat::CopyUpgradeSwitches() {
    const Cheats::CheatParams& params = Cheats::CheatParams::GetInstance();
    // The sense flips here: the parameter says to skip the card check, while this field says to
    // make it.
    GetInstance().CheckCardsForUpgrade = !params.WithoutCheckEnoughCardsToUpgrade;
    GetInstance().FreeUpgrades = params.FreeUpgrades;
}

void LoadCheat() {
    Cheat::CopyFuelSwitch();
    Cheat::CopyUpgradeSwitches();

    Require(LoadItemUnlockCheats);
    Require(LoadCurrencyCheats);
    Require(LoadLanguageCheats);
    Require(LoadFuelCheats);
    Require(LoadGameOptionsCheats);
    Require(LoadPrestigeCheats);
    Require(LoadBikeUpgradesCheats);
    Require(LoadChestsCheats);
    Require(LoadProfileStatsCheats);
    Require(LoadProgressCheats);
    Require(LoadActionPhaseCheats);
    Require(LoadTechCheats);
    Require(LoadAchievementsCheats);
}

}  // namespace quartermile
