#pragma once

#include <memory>
#include <string_view>

#include "host/engine/host.h"

namespace quartermile {

enum class ZD_Type { Game, Menu };

constexpr std::string_view ToString(ZD_Type type) { return type == ZD_Type::Game ? "Game" : "Menu"; }

/// A loaded level: the race track, or the backdrop of the menus.
struct SceneLevel {
    ZD_Type levelType = ZD_Type::Menu;
};

class SceneWorld : public Service<SceneWorld> {
public:
    /// A level is loaded whenever a screen is shown.
    virtual SceneLevel& GetCurrentLevel() = 0;
};

/// On `Game`. The racers exist by the time of the first, and still exist during the second.
struct LevelLoadedEvent {
    ZD_Type levelType;
};
struct LevelUnloadEvent {
    ZD_Type levelType;
};

}  // namespace quartermile
