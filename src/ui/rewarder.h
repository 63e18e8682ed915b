#pragma once

#include <variant>
#include <vector>

#include "host/services/cards.h"

namespace quartermile {

enum class RewardItemType {
    SoftCurrency = 1,
    HardCurrency,
    BlackMarketCurrency,
    Blueprint,
    Chest,
    UpgradeCard,
    Prestige
};

/// One thing to credit: `{RewardItemType::SoftCurrency, 500}`, `{RewardItemType::Chest, chest}`.
struct RewardItem {
    RewardItemType type = RewardItemType::SoftCurrency;
    /// An amount for the currencies and for prestige.
    std::variant<int, Blueprint, ChestPtr, UpgradeCard> payload;

    // Each fails an assertion when the item carries something else.
    int GetAmount() const;
    const Blueprint& GetBlueprint() const;
    const Chest& GetChest() const;
    const UpgradeCard& GetCard() const;
};

using RewardItems = std::vector<RewardItem>;

/// Gives the player items. It neither saves nor announces them, and of a chest it credits only the upgrade cards.
class Rewarder {
public:
    explicit Rewarder(RewardItems items) : items_(std::move(items)) {}

    void Claim() const;

private:
    RewardItems items_;
};

/// Draws a box of that rule, opens it, credits its cards, and leaves it in the session for the chest scene.
/// False, and nothing happens, for an unknown rule.
bool GrantBox(const CardsDropRule& rule);

}  // namespace quartermile
