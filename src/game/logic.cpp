/*
 * Starts and stops the game logic, and keeps the one pointer through which Current, and so Require
 * and the shared records, reach it.
 */
#include "game/logic.h"

#include <algorithm>

#include "game/game_package.h"
#include "host/engine/assertion.h"
#include "online/online_package.h"
#include "ui/ui_package.h"

namespace quartermile {
namespace {

Logic* runningLogic = nullptr;

}  // namespace

Logic::Logic() {
    Assert(runningLogic == nullptr, "the game logic is already running");
    // Set before the loaders run, since they call Current through Require and GetInstance.
    runningLogic = this;

    Require(LoadGamePackage);
    Require(LoadUIPackage);
    Require(LoadOnlinePackage);
}

Logic::~Logic() {
    // Cleared while the pointer is still set, so that a record can reach Current as it is
    // destroyed.
    records_.Clear();
    runningLogic = nullptr;
}

Logic& Logic::Current() {
    Assert(runningLogic != nullptr, "the game logic is not running");
    return *runningLogic;
}

void Logic::Require(ModuleLoader load) {
    if (std::ranges::find(loaded_, load) != loaded_.end()) return;
    // Noted before the call, so that two modules which require each other do not recurse forever.
    loaded_.push_back(load);
    load();
}

}  // namespace quartermile
