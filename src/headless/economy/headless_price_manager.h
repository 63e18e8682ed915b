#pragma once

#include "host/services/price_manager.h"

namespace quartermile {

class ContentFolder;

/// Sells the items on the terms of their data. The premium edition deals in soft currency alone, so there a hard
/// price is changed at the rate of data/exchange.json.
class HeadlessPriceManager final : public PriceManager {
public:
    explicit HeadlessPriceManager(const ContentFolder& content);

    Product GetProductByIngameId(std::string_view itemId) const override;

private:
    int softPerHard_;
};

}  // namespace quartermile
