/*
 * Reacts to levels coming and going. Loading a race level adds its listeners and sets up finish
 * triggers, player animators and cameras; unloading it removes the listeners, clears the animators
 * and stops the camera switching. The menu level asks for bike ratings and posts the profile
 * statistic instead. The race listeners share the GamePackage group with the permanent ones, so
 * unloading has to remove them one by one rather than clear the group.
 */
#include "game/level_handlers.h"

#include "game/animation/animator_task.h"
#include "game/animation/race_track_deco.h"
#include "game/cameras/camera_switching.h"
#include "game/cameras/shifting_camera.h"
#include "game/game_package.h"
#include "host/engine/cameras/camera_director.h"
#include "host/engine/frame_clock.h"
#include "host/engine/log.h"
#include "host/services/game.h"
#include "host/services/race_event.h"
#include "online/online_user.h"
#include "ui/race_rewarder.h"

namespace quartermile {
namespace {

void OnPlayerFinished(const PlayerFinishedEvent&) {
    WriteLog("[ACTION PHASE][RESULT] Player finished");
    const std::unique_ptr<RacePayout> payout = UI::RewarderFactory::CreateRewarder();
    payout->Claim();
    // Moved out only after Claim, because the payout cannot count on its rewards after the move;
    // LastPayout keeps them once the payout is destroyed at the end of the handler.
    LastPayout::GetInstance().RaceRewards = std::move(payout->rewards);
}

void OnNitroActivated(const NitroActivatedEvent&) {
    const GameCamerasContainer& cameras = CameraDirector::GetInstance().gameCamerasContainer;
    const auto camera = cameras.GetCamera<ShiftingCamera>(GameCamerasContainerSlot::Shifting);
    // The camera can be null, and an effect that is already enabled is not invoked again.
    if (camera && !camera->GetNitroBreakawayEffect().enabled) camera->GetNitroBreakawayEffect().Invoke();
}

void OnGameLoaded() {
    ListenerGroup& listeners = GamePackage::GetInstance().listeners;
    listeners.Add<&OnPlayerFinished>(Game::GetInstance());
    SetTimeScale(1);
    EnableMotionBlur(true);
    ConfigureFinishTriggers();
    ConfigurePlayerAnimators();
    FillCameraContainer();
    // Attached to the player rather than to Game, so OnGameUnload needs the same player to still
    // be there to detach it.
    listeners.Add<&OnNitroActivated>(*Race().player);
    listeners.Add<&OnStartCameraFinished>(Game::GetInstance());
}

void OnGameUnload() {
    ListenerGroup& listeners = GamePackage::GetInstance().listeners;
    listeners.Remove<&OnPlayerFinished>(Game::GetInstance());
    ClearPlayerAnimators();
    StopCameraSwitching();
    listeners.Remove<&OnNitroActivated>(*Race().player);
    listeners.Remove<&OnStartCameraFinished>(Game::GetInstance());
    // A race that is left in slow motion must not slow the menus.
    SetTimeScale(1);
}

void OnMenuLoaded() {
    // For a host that works a rating out on first request and keeps it.
    for (const BikeData& bike : GameData::GetInstance().GetBikes()) {
        BikeRatingManager::GetInstance().GetBikeRating(bike, LevelHelper::GetMinLevels());
    }
    PostProfileStatisticToLeaderboard();
}

}  // namespace

void OnLevelLoaded(const LevelLoadedEvent& event) {
    WriteLog("OnLevelLoaded: %s", ToString(event.levelType));
    // Types other than Game and Menu are logged and otherwise ignored.
    if (event.levelType == ZD_Type::Game) OnGameLoaded();
    if (event.levelType == ZD_Type::Menu) OnMenuLoaded();
}

void OnLevelUnload(const LevelUnloadEvent& event) {
    WriteLog("OnLevelUnload: %s", ToString(event.levelType));
    if (event.levelType == ZD_Type::Game) OnGameUnload();
}

void OnRaceTrackSpawnDeco(const RaceTrackSpawnDecoEvent& event) {
    if (GamePackage::GetInstance().EnableTrafficCarSpawn) RaceTrackSpawnDeco(event);
}

}  // namespace quartermile
