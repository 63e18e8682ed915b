/*
 * Names, compares and sorts cards by rarity, relying on the order in which `Rarity` is declared.
 */
#include "host/services/cards.h"

#include <algorithm>

namespace quartermile {

std::string_view Card::ToDisplayString(Rarity rarity) {
    constexpr std::array<std::string_view, 4> kNames{"$STR_RARITY_COMMON", "$STR_RARITY_SPECIAL", "$STR_RARITY_EXTREME",
                                                     "$STR_RARITY_LEGENDARY"};
    // The rarity is the index, so the names must follow the enum's order; `BikeSpecific`, the
    // fourth, shows as legendary.
    return kNames[static_cast<std::size_t>(rarity)];
}

bool UpgradeCard::IsSameKind(const UpgradeCard& other) const {
    // Two common engine cards match even if their `bikeId` differs.
    return subsystemType == other.subsystemType && rarityType == other.rarityType &&
           (rarityType != Card::Rarity::BikeSpecific || bikeId == other.bikeId);
}

void Chest::SortContents(bool rarestFirst) {
    std::ranges::stable_sort(bikeUpgradeCards, [rarestFirst](const UpgradeCard& a, const UpgradeCard& b) {
        return rarestFirst ? a.rarityType > b.rarityType : a.rarityType < b.rarityType;
    });
}

}  // namespace quartermile
