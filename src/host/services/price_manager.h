#pragma once

#include <string_view>

#include "host/engine/host.h"
#include "host/services/buy_cost.h"

namespace quartermile {

/// Something that is on sale.
class Product {
public:
    explicit Product(BuyCost cost) : cost_(cost) {}

    /// Both amounts are due.
    BuyCost GetBuyCost() const { return cost_; }

private:
    BuyCost cost_;
};

class PriceManager : public Service<PriceManager> {
public:
    /// Of a bike, helmet or trail, which must exist.
    virtual Product GetProductByIngameId(std::string_view itemId) const = 0;
    Product GetBikeProduct(std::string_view bikeId) const { return GetProductByIngameId(bikeId); }
};

}  // namespace quartermile
