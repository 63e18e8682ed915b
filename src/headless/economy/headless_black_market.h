/*
 * One object plays every part of the market: the manager that the game sees, the offers, the price
 * list and the section in the save. The last three are private bases, so outside code reaches
 * offers and prices through the two getters that return this same object.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "headless/saves/save_manager.h"
#include "host/engine/events.h"
#include "host/engine/wall_clock.h"
#include "host/services/black_market_manager.h"

namespace quartermile {

class ContentFolder;

/// The market of data/market.json. Its action "UpdateBlackMarket" has the market screen rebuild itself.
class HeadlessBlackMarket final : public BlackMarketManager,
                                  private OfferManager,
                                  private MarketData,
                                  private SaveSection,
                                  private EventReceiver {
public:
    // Registers this object by reference, so it must not move or go away while those it registers
    // with are in use.
    explicit HeadlessBlackMarket(const ContentFolder& content);

    bool IsUnlocked() const override;
    const OfferManager& GetOfferManager() const override { return *this; }
    const MarketData& GetMarketData() const override { return *this; }
    std::string GetRefreshTimeAsString() const override;
    void RefreshOffers() override;

private:
    // After loading, `buyCost` is at least 1 and `sellCost` is never above it.
    struct RarityTerms {
        int buyCost = 0;
        int sellCost = 0;
        /// Its share of the offers.
        int weight = 0;
    };

    const std::vector<UpgradeCard>& GetOffers() const override { return offers_; }
    int GetCardBuyCostByRarity(Card::Rarity rarity) const override { return TermsOf(rarity).buyCost; }
    int GetCardSellCost(const UpgradeCard& card) const override { return TermsOf(card.rarityType).sellCost; }
    int GetRefreshCost() const override { return refreshCost_; }

    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    const RarityTerms& TermsOf(Card::Rarity rarity) const { return terms_[static_cast<std::size_t>(rarity)]; }
    Card::Rarity DrawRarity() const;
    void DrawOffers();
    void RefreshIfDue();

    // Indexed by the value of `Card::Rarity`, in the order of `kRarityNames`.
    std::array<RarityTerms, 4> terms_;
    int totalWeight_ = 0;
    int ladderWinsToUnlock_ = 0;
    int refreshSeconds_ = 0;
    int refreshCost_ = 0;

    // Empty until the first `Reset`, `Load` or refresh.
    std::vector<UpgradeCard> offers_;
    // When the offers are next due to change.
    Timestamp refreshAt_ = 0;
};

}  // namespace quartermile
