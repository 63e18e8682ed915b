/*
 * Ties the enumerators that describe a reward to their spelling in data, purely by position in
 * each table.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace quartermile {

// How data spells the enumerators that describe a reward: each name stands at its enumerator's number.

inline constexpr std::array<std::string_view, 6> kSubsystemNames{"Engine", "Nitro",  "Gearbox",
                                                                 "Wheels", "Intake", "Body"};
inline constexpr std::array<std::string_view, 4> kRarityNames{"Common", "Special", "Extreme", "BikeSpecific"};
// A type inserted in the middle of `Reward::Type` needs its name at the same place, or the names
// after it shift to the wrong types.
inline constexpr std::array<std::string_view, 9> kRewardTypeNames{"SoftCurrency", "HardCurrency", "BlackMarketCurrency",
                                                                  "Blueprint",    "Chest",        "UpgradeCard",
                                                                  "Prestige",     "Helmet",       "NitroEffect"};

template <class Enum>
constexpr std::string_view NameOf(Enum value, std::span<const std::string_view> names) {
    // `names` must be the table that belongs to `Enum`: `Reward::Type::Chest` is 4 and gives
    // "Chest".
    return names[static_cast<std::size_t>(value)];
}

}  // namespace quartermile
