#pragma once

#include <variant>
#include <vector>

#include "host/services/cards.h"

namespace quartermile {

enum class ScriptTransactionItemType { SoftCurrency = 1, HardCurrency = 2, BlackMarketCurrency = 3, UpgradeCard = 4 };

/// A payment of several things at once, which takes all of them or none. It saves nothing and refreshes no display.
///
///     using enum ScriptTransactionItemType;
///     if (ScriptTransaction({{SoftCurrency, price.soft}, {HardCurrency, price.hard}}).Perform()) ...
class ScriptTransaction {
public:
    struct Item {
        ScriptTransactionItemType type;
        /// A number for a currency; for cards, their kind with its count.
        std::variant<int, UpgradeCard> amount;
    };

    explicit ScriptTransaction(std::vector<Item> items);

    /// Takes the items in order. At the first currency that is short it gives back what it took, and answers false.
    /// Cards are never short, so check their count beforehand.
    [[nodiscard]] bool Perform() const;

private:
    std::vector<Item> items_;
};

}  // namespace quartermile
