#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "host/services/item_ids.h"
#include "host/services/upgrades.h"

namespace quartermile {

namespace Card {

enum class Rarity { Common, Special, Extreme, BikeSpecific };
inline constexpr std::array kRarities{Rarity::Common, Rarity::Special, Rarity::Extreme, Rarity::BikeSpecific};

/// The rarity's name as shown: a text key with its "$".
std::string_view ToDisplayString(Rarity rarity);

}  // namespace Card

/// So many upgrade cards of one kind.
struct UpgradeCard {
    upgrades::Subsystem subsystemType = upgrades::Subsystem::Engine;
    Card::Rarity rarityType = Card::Rarity::Common;
    /// Means something only on a bike-specific card.
    BikeId bikeId;
    int count = 0;

    /// Compares everything but the count, and the bike only of bike-specific cards.
    bool IsSameKind(const UpgradeCard& other) const;
    bool operator==(const UpgradeCard&) const = default;
};

/// So many blueprints of one bike.
struct Blueprint {
    BikeId bikeId;
    int count = 0;

    bool operator==(const Blueprint&) const = default;
};

struct Chest {
    /// What a chest looks like.
    enum class Type { Common, ShopSmall, ShopMedium, ShopLarge, SideJob, Tutorial };

    CardsDropRule cardsRule;
    std::vector<UpgradeCard> bikeUpgradeCards;
    std::vector<Blueprint> blueprints;

    /// Orders the cards by rarity, keeping the order of equals.
    void SortContents(bool rarestFirst);
};

using ChestPtr = std::shared_ptr<Chest>;

}  // namespace quartermile
