/*
 * Loads the modules the game depends on, then subscribes the game-wide handlers to the host and
 * clones the chest container. The handlers live in the listener group of the shared GamePackage
 * record, where the level handlers also add those of a single race. Shutdown unloads the chest and
 * empties that group.
 */
#include "game/game_package.h"

#include "game/animation/chest_scene.h"
#include "game/cheats/cheat.h"
#include "game/input/input_package.h"
#include "game/level_handlers.h"
#include "game/rewards/rewards_package.h"
#include "game/tutorial/tutorial_package.h"
#include "host/engine/log.h"
#include "host/engine/scene/prefab_instance.h"
#include "host/services/game.h"
#include "ui/ui_package.h"

namespace quartermile {
namespace {

void OnShutdown(const GameShutdownEvent&) {
    WriteLog("OnShutdown");
    GamePackage::GetInstance().ChestContainer->Unload();
    // The group holds this very handler too, and whatever race listeners a level has left in it.
    GamePackage::GetInstance().listeners.Clear();
}

void AddGlobalListeners(ListenerGroup& listeners) {
    Game& game = Game::GetInstance();
    listeners.Add<&OnShutdown>(game);
    listeners.Add<&OnLevelLoaded>(game);
    listeners.Add<&OnLevelUnload>(game);
    listeners.Add<&OnRaceTrackSpawnDeco>(game);
    listeners.Add<&Cheat::OnDebugCommandReceived>(game);
    listeners.Add<&OnChestSceneStateEnter>(game, false);
    listeners.Add<&OnChestSceneStateLeave>(game, false);
}

void PreloadChest() { GamePackage::GetInstance().ChestContainer = CloneChestContainer(); }

}  // namespace

// The registries keep the order in which modules load, and the host creates its objects in that order.
void LoadGamePackage() {
    // A module that an earlier one has already required keeps its earlier place, since a second
    // Require does nothing.
    Require(LoadUIPackage);
    Require(LoadRewardsPackage);
    Require(LoadInputPackage);
    Require(LoadCheat);
    Require(LoadTutorialPackage);

    WriteLog("GameInit");
    GamePackage& package = GamePackage::GetInstance();
    package.EnableTrafficCarSpawn = true;
    AddGlobalListeners(package.listeners);
    PreloadChest();
}

}  // namespace quartermile
