/*
 * Names the bike parameters and turns an upgrade's price into the cards it needs.
 */
#include "host/services/upgrades_helper.h"

namespace quartermile::upgrades {

std::string_view ToString(BikeUIParamType parameter) {
    // In the order of `BikeUIParamType`, whose value is the index.
    constexpr std::array<std::string_view, kBikeUIParamTypes.size()> kNames{
        "$STR_BIKE_PARAM_POWER", "$STR_BIKE_PARAM_WEIGHT", "$STR_BIKE_PARAM_SHIFT_TIME", "$STR_BIKE_PARAM_GRIP",
        "$STR_BIKE_PARAM_NITRO"};
    return kNames[static_cast<std::size_t>(parameter)];
}

UpgradeCard GetRequiredCards(const UpgradePrice& price, Subsystem subsystem, const BikeId& bikeId) {
    const bool namesBike = price.rarityType == Card::Rarity::BikeSpecific;
    // Only a `BikeSpecific` price carries the bike's id; other rarities get a default one.
    return {subsystem, price.rarityType, namesBike ? bikeId : BikeId(), price.count};
}

}  // namespace quartermile::upgrades
