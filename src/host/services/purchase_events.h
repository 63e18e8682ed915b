#pragma once

#include "host/services/item_ids.h"
#include "host/services/upgrades.h"

namespace quartermile {

// The screens announce these once the profile holds what was bought; they all reach `Game`.

struct BikePurchasedEvent {
    BikeId bike;
};
struct HelmetPurchasedEvent {
    HelmetId helmet;
};
struct NitroEffectPurchasedEvent {
    NitroEffectId nitroEffect;
};
struct SubsystemUpgradedEvent {
    upgrades::Subsystem subsystem = upgrades::Subsystem::Engine;
    upgrades::Level newLevel = upgrades::Level::Level0;
    BikeId bike;
};

}  // namespace quartermile
