#pragma once

namespace quartermile {

/// What a product costs; 0 in a currency in which it has no price.
struct BuyCost {
    int soft = 0;
    int hard = 0;
};

}  // namespace quartermile
