/*
 * Supplies the text keys of the subsystems, and the limits and single steps of a bike's upgrade
 * levels.
 */
#include "host/services/upgrades.h"

namespace quartermile::upgrades {

std::string_view ToDisplayString(Subsystem subsystem) {
    // Indexed by the enum's value, so the order must follow `Subsystem`; the array's size alone
    // would not reveal two swapped names.
    constexpr std::array<std::string_view, kSubsystems.size()> kNames{"$STR_SUBSYSTEM_ENGINE",  "$STR_SUBSYSTEM_NITRO",
                                                                      "$STR_SUBSYSTEM_GEARBOX", "$STR_SUBSYSTEM_WHEELS",
                                                                      "$STR_SUBSYSTEM_INTAKE",  "$STR_SUBSYSTEM_BODY"};
    return kNames[static_cast<std::size_t>(subsystem)];
}

}  // namespace quartermile::upgrades

namespace quartermile::LevelHelper {

using upgrades::Level;
using upgrades::Levels;

Levels GetMinLevels() { return {}; }

Levels GetMaxLevels() {
    Levels levels;
    levels.values.fill(Level::Level6);
    return levels;
}

// One subsystem at `Level5` is enough to make this false.
bool IsAllMax(const Levels& levels) { return levels == GetMaxLevels(); }

void IncLevel(Levels& levels, upgrades::Subsystem subsystem) {
    Level& level = levels[subsystem];
    // `Level5` becomes `Level6`, which then stays; a further step would cast 7, which names no
    // level.
    if (level != Level::Level6) level = static_cast<Level>(ToInt(level) + 1);
}

}  // namespace quartermile::LevelHelper
