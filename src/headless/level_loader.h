#pragma once

#include <memory>
#include <optional>

#include "host/services/scene_world.h"

namespace quartermile {

/// Holds the one loaded level, and announces its coming and going to the stand-ins and to the logic.
class LevelLoader final : public SceneWorld {
public:
    bool IsLevelLoaded() const override { return level_ != nullptr; }
    SceneLevel& GetCurrentLevel() override;

    std::optional<ZD_Type> GetLoadedType() const;
    /// Unloads the loaded level first, also when it is of the same kind.
    void Load(ZD_Type type);
    void Unload();

private:
    std::unique_ptr<SceneLevel> level_;
};

}  // namespace quartermile
