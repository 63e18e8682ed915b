#pragma once

#include <initializer_list>

#include "game/cheats/cheat.h"

namespace quartermile {

struct DebugCommand {
    /// What a button of the overlay sends; case and every space count.
    const char* id;
    Cheat::Handler handler;
};

inline void RegisterDebugCommands(std::initializer_list<DebugCommand> commands) {
    for (const auto& [id, handler] : commands) Cheat::RegisterDebugCommandHandler(id, handler);
}

// Each module registers its commands as it loads.

void LoadItemUnlockCheats();
void LoadCurrencyCheats();
void LoadLanguageCheats();
void LoadFuelCheats();
void LoadGameOptionsCheats();
void LoadPrestigeCheats();
void LoadBikeUpgradesCheats();
void LoadChestsCheats();
void LoadProfileStatsCheats();
void LoadProgressCheats();
void LoadActionPhaseCheats();
void LoadTechCheats();
void LoadAchievementsCheats();

}  // namespace quartermile
