#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/assertion.h"
#include "host/engine/host.h"
#include "host/engine/sprite.h"
#include "host/services/cards.h"

namespace quartermile {

namespace Online {
/// What an item is paid with: `Tokens` is soft currency and `Gold` hard currency.
enum class PriceType { RealMoney, Tokens, Gold };
}  // namespace Online

struct StorePrice {
    /// What a gold pack gives.
    int amount = 0;
    /// What a box costs.
    int price = 0;
    /// A price in real money, as the store words it.
    std::string priceString;
};

/// A gold pack or a box of the catalogue.
struct StoreItemInfo {
    std::string ingameId;
    /// A text key; only a box has one.
    std::string localizationName;
    Sprite iconSprite;
    std::map<Online::PriceType, StorePrice> prices;

    const StorePrice& GetPrice(Online::PriceType type) const {
        Assert(prices.contains(type), "the item has no price of this kind");
        return prices.at(type);
    }
};

/// What is in a box, and what it looks like.
struct ShopChestInfo {
    CardsDropRule cardsRule;
    Chest::Type type = Chest::Type::Common;
};

/// The shop's catalogue. It takes and gives nothing itself.
class Store : public Service<Store> {
public:
    /// Both in the order shown.
    virtual const std::vector<StoreItemInfo>& GetGoldPacks() const = 0;
    virtual const std::vector<StoreItemInfo>& GetBoxes() const = 0;
    /// Costs nothing, and is not among `GetBoxes`.
    virtual const StoreItemInfo& GetTutorialBox() const = 0;

    /// The id must be that of a box.
    virtual const ShopChestInfo& GetShopChestByIngameId(std::string_view ingameId) const = 0;
};

/// On `Game`, once the box's cards are credited.
struct ChestPurchasedEvent {
    /// Names the rule only; it is empty.
    Chest chest;
    /// The soft currency paid; the freemium edition gives none.
    std::optional<int> price;
};

}  // namespace quartermile
