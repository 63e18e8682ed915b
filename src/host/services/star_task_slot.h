#pragma once

#include <array>
#include <string_view>

#include "host/engine/enum_array.h"

namespace quartermile {

/// Each slot is a series of star tasks, which are won in order.
enum class StarTaskSlot { Skill, Metagame, SkillMetagame };

inline constexpr std::array kStarTaskSlots{StarTaskSlot::Skill, StarTaskSlot::Metagame, StarTaskSlot::SkillMetagame};
inline constexpr std::array<std::string_view, 3> kStarTaskSlotNames{"Skill", "Metagame", "SkillMetagame"};

template <class T>
using PerStarTaskSlot = EnumArray<StarTaskSlot, kStarTaskSlots.size(), T>;

using StarCounts = PerStarTaskSlot<int>;

constexpr int CountAll(const StarCounts& counts) { return counts.values[0] + counts.values[1] + counts.values[2]; }

}  // namespace quartermile
