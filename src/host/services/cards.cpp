#include "host/services/cards.h"

#include <algorithm>

namespace quartermile {

bool UpgradeCard::IsSameKind(const UpgradeCard& other) const {
    return subsystemType == other.subsystemType && rarityType == other.rarityType &&
           (rarityType != Card::Rarity::BikeSpecific || bikeId == other.bikeId);
}

void Chest::SortContents(bool rarestFirst) {
    std::ranges::stable_sort(bikeUpgradeCards, [rarestFirst](const UpgradeCard& a, const UpgradeCard& b) {
        return rarestFirst ? a.rarityType > b.rarityType : a.rarityType < b.rarityType;
    });
}

}  // namespace quartermile
