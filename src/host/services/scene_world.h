#pragma once

#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/engine/scene/scene_entity.h"

namespace quartermile {

enum class ZD_Type { Game, Menu };

constexpr std::string_view ToString(ZD_Type type) { return type == ZD_Type::Game ? "Game" : "Menu"; }

class TouchSensor;

/// Where the camera of the menus stands.
enum class MenuCameraType { GarageBike, GarageHelmet, GarageNitroEffect, Upgrades };

/// A loaded level: the race track, or the backdrop of the menus.
struct SceneLevel {
    /// Null when the level has no entity of that name.
    SceneEntityPtr FindEntityByPathString(std::string_view name) const {
        for (const SceneEntityPtr& entity : entities) {
            if (entity->name == name) return entity;
        }
        return nullptr;
    }

    /// Dragging over the sensor turns the menu camera, for as long as the sensor lives.
    void SetFreeCameraSensor(std::weak_ptr<TouchSensor> sensor) { freeCameraSensor = std::move(sensor); }

    void EnableLights(bool enable) { lightsEnabled = enable; }
    /// A light sweeps once over the bike.
    void ShowMovingLightEffect() { ++movingLightEffectsShown; }

    ZD_Type levelType = ZD_Type::Menu;
    bool lightsEnabled = true;
    int movingLightEffectsShown = 0;
    MenuCameraType cameraType = MenuCameraType::GarageBike;
    std::weak_ptr<TouchSensor> freeCameraSensor;
    /// They go with the level, after `LevelUnloadEvent`.
    std::vector<SceneEntityPtr> entities;
};

class SceneWorld : public Service<SceneWorld> {
public:
    /// A level is loaded whenever a screen is shown.
    virtual bool IsLevelLoaded() const = 0;
    virtual SceneLevel& GetCurrentLevel() = 0;
};

inline SceneLevel& CurrentLevel() { return SceneWorld::GetInstance().GetCurrentLevel(); }
inline bool IsOnRaceLevel() { return CurrentLevel().levelType == ZD_Type::Game; }

/// On `Game`. The racers exist by the time of the first, and still exist during the second.
struct LevelLoadedEvent {
    ZD_Type levelType;
};
struct LevelUnloadEvent {
    ZD_Type levelType;
};

}  // namespace quartermile
