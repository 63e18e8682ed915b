/*
 * Turns an item's sale terms into the Product the game sells it for. Freemium builds pass both
 * prices on as they stand, while other builds fold the hard price into the soft one.
 */
#include "headless/economy/headless_price_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "headless/content/content_folder.h"
#include "headless/data/headless_game_data.h"
#include "host/services/build_constants.h"

namespace quartermile {

HeadlessPriceManager::HeadlessPriceManager(const ContentFolder& content)
    : softPerHard_(content.Read("data/exchange.json")["softPerHard"].Int(1)) {}

Product HeadlessPriceManager::GetProductByIngameId(std::string_view itemId) const {
    const SaleTerms& terms = Hosted<HeadlessGameData>().GetSaleTerms(itemId);
    if (Build().VERSION_IS_FREEMIUM) return Product({terms.soft, terms.hard});

    // With soft 500, hard 20 and a rate of 100 the price is 2500. The sum runs in 64 bits and is
    // capped before the cast, so a huge price ends at the largest int instead of wrapping.
    const std::int64_t soft = terms.soft + std::int64_t{terms.hard} * softPerHard_;
    return Product({.soft = static_cast<int>(std::min<std::int64_t>(soft, std::numeric_limits<int>::max()))});
}

}  // namespace quartermile
