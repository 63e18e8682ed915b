#pragma once

#include <array>
#include <string_view>

#include "host/engine/enum_array.h"

namespace quartermile {
namespace upgrades {

enum class Subsystem { Engine, Nitro, Gearbox, Wheels, Intake, Body };

inline constexpr std::array kSubsystems{Subsystem::Engine, Subsystem::Nitro,  Subsystem::Gearbox,
                                        Subsystem::Wheels, Subsystem::Intake, Subsystem::Body};

/// The subsystem's name as shown: a text key with its "$".
std::string_view ToDisplayString(Subsystem subsystem);

enum class Level { Level0, Level1, Level2, Level3, Level4, Level5, Level6 };

constexpr int ToInt(Level level) { return static_cast<int>(level); }

/// The level of each subsystem of one bike.
using Levels = EnumArray<Subsystem, kSubsystems.size(), Level>;

}  // namespace upgrades

namespace LevelHelper {

upgrades::Levels GetMinLevels();
upgrades::Levels GetMaxLevels();
bool IsAllMax(const upgrades::Levels& levels);
/// Raises one subsystem, at most to `Level6`.
void IncLevel(upgrades::Levels& levels, upgrades::Subsystem subsystem);

}  // namespace LevelHelper
}  // namespace quartermile
