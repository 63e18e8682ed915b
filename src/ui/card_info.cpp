/*
 * Holds two constant tables, one by subsystem and one by rarity, and answers each lookup by using
 * the enumerator's value as an index.
 */
#include "ui/card_info.h"

#include <array>

namespace quartermile::CardInfo {
namespace {

/// In the order of `upgrades::Subsystem`.
constexpr std::array<std::string_view, upgrades::kSubsystems.size()> kDescriptions{
    "$STR_ENGINE_DESCRIPTION", "$STR_NITRO_DESCRIPTION",  "$STR_GEARBOX_DESCRIPTION",
    "$STR_WHEELS_DESCRIPTION", "$STR_INTAKE_DESCRIPTION", "$STR_BODY_DESCRIPTION",
};

struct RarityLook {
    std::string_view prefabName;
    std::string_view labelStyle;
};

/// In the order of `Card::Rarity`.
constexpr std::array<RarityLook, 4> kRarityLooks{{
    {"card_normal", "roboto_1_8_regular_card_normal"},
    {"card_special", "roboto_1_8_regular_card_special"},
    {"card_extreme", "roboto_1_8_regular_card_extreme"},
    {"card_legendary", "roboto_1_8_regular_card_legendary"},
}};

// There is no range check: the value must lie from 0 to 3, and a new rarity needs a row at its own
// position in the table.
const RarityLook& LookOf(Card::Rarity rarity) { return kRarityLooks[static_cast<std::size_t>(rarity)]; }

}  // namespace

// The table takes its length from kSubsystems, so a subsystem added there without a text here
// would yield an empty view.
std::string_view SubsystemDescription(upgrades::Subsystem subsystem) {
    return kDescriptions[static_cast<std::size_t>(subsystem)];
}

std::string_view RarityLabelStyles(Card::Rarity rarity) { return LookOf(rarity).labelStyle; }

std::string_view RarityPrefabName(Card::Rarity rarity) { return LookOf(rarity).prefabName; }

}  // namespace quartermile::CardInfo
