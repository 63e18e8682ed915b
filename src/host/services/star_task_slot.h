#pragma once

#include <array>
#include <string_view>

namespace quartermile {

/// Each slot is a series of star tasks, which are won in order.
enum class StarTaskSlot { Skill, Metagame, SkillMetagame };

inline constexpr std::array kStarTaskSlots{StarTaskSlot::Skill, StarTaskSlot::Metagame, StarTaskSlot::SkillMetagame};
inline constexpr std::array<std::string_view, 3> kStarTaskSlotNames{"Skill", "Metagame", "SkillMetagame"};

template <class T>
struct PerStarTaskSlot {
    std::array<T, kStarTaskSlots.size()> values{};

    T& operator[](StarTaskSlot slot) { return values[static_cast<std::size_t>(slot)]; }
    const T& operator[](StarTaskSlot slot) const { return values[static_cast<std::size_t>(slot)]; }
};

using StarCounts = PerStarTaskSlot<int>;

constexpr int CountAll(const StarCounts& counts) { return counts.values[0] + counts.values[1] + counts.values[2]; }

}  // namespace quartermile
