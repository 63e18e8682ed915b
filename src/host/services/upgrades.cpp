#include "host/services/upgrades.h"

namespace quartermile::LevelHelper {

using upgrades::Level;
using upgrades::Levels;

Levels GetMinLevels() { return {}; }

Levels GetMaxLevels() {
    Levels levels;
    levels.values.fill(Level::Level6);
    return levels;
}

bool IsAllMax(const Levels& levels) { return levels == GetMaxLevels(); }

void IncLevel(Levels& levels, upgrades::Subsystem subsystem) {
    Level& level = levels[subsystem];
    if (level != Level::Level6) level = static_cast<Level>(ToInt(level) + 1);
}

}  // namespace quartermile::LevelHelper
