/*
 * Owns the single level and orders the announcements around it: host listeners hear of a new level
 * before the game does, and of its end after the game does.
 */
#include "headless/level_loader.h"

#include "headless/host_events.h"
#include "host/engine/assertion.h"
#include "host/services/game.h"

namespace quartermile {

SceneLevel& LevelLoader::GetCurrentLevel() {
    Assert(level_ != nullptr, "no level is loaded");
    return *level_;
}

std::optional<ZD_Type> LevelLoader::GetLoadedType() const {
    return level_ ? std::optional(level_->levelType) : std::nullopt;
}

void LevelLoader::Load(ZD_Type type) {
    Unload();
    level_ = std::make_unique<SceneLevel>();
    level_->levelType = type;
    Hosted<HostEvents>().Dispatch(LevelBuildingEvent{type});
    Game::GetInstance().Dispatch(LevelLoadedEvent{type});
}

void LevelLoader::Unload() {
    // With nothing loaded no event goes out, so Load can call this unconditionally.
    if (!level_) return;
    Game::GetInstance().Dispatch(LevelUnloadEvent{level_->levelType});
    Hosted<HostEvents>().Dispatch(LevelClearingEvent{level_->levelType});
    // Freed last, so that handlers of both events can still reach the level.
    level_.reset();
}

}  // namespace quartermile
