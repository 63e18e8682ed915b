#pragma once

#include <string>
#include <vector>

#include "host/engine/assertion.h"
#include "host/engine/host.h"
#include "host/services/cards.h"

namespace quartermile {

/// Always the same number of offers, of one card each. A bought offer stays on sale.
class OfferManager {
public:
    virtual const std::vector<UpgradeCard>& GetOffers() const = 0;
    UpgradeCard GetOffer(int index) const {
        Assert(index >= 0 && index < std::ssize(GetOffers()), "the market has no such offer");
        return GetOffers()[static_cast<std::size_t>(index)];
    }

protected:
    ~OfferManager() = default;
};

/// A card's prices are those of one copy, whatever its count.
class MarketData {
public:
    virtual int GetCardBuyCostByRarity(Card::Rarity rarity) const = 0;
    int GetCardBuyCost(const UpgradeCard& card) const { return GetCardBuyCostByRarity(card.rarityType); }
    virtual int GetCardSellCost(const UpgradeCard& card) const = 0;
    /// Hard currency in the freemium edition, soft currency in the premium one.
    virtual int GetRefreshCost() const = 0;

protected:
    ~MarketData() = default;
};

/// Where upgrade cards are bought and sold for the market's own currency. It takes and pays nothing itself.
class BlackMarketManager : public Service<BlackMarketManager> {
public:
    virtual bool IsUnlocked() const = 0;
    virtual const OfferManager& GetOfferManager() const = 0;
    virtual const MarketData& GetMarketData() const = 0;

    /// The time left until the offers renew, as shown.
    virtual std::string GetRefreshTimeAsString() const = 0;
    /// Renews the offers now, and starts their time afresh.
    virtual void RefreshOffers() = 0;
};

/// On the market screen's layout, when what it shows has changed.
struct BlackMarketUpdateEvent {};

// The market's screens announce these on `Game`.

struct BlackMarketRefreshByPlayerEvent {};
struct UpgradeCardBoughtEvent {
    UpgradeCard card;
};
struct UpgradeCardSoldEvent {
    UpgradeCard card;
    /// The market currency paid for all copies.
    int amount = 0;
};

}  // namespace quartermile
