#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "game/logic.h"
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

/// What one finished race pays. It is gathered on construction, so the race's results must be final by then.
class RacePayout {
public:
    virtual ~RacePayout() = default;

    /// Credits the items and announces them on `Game`.
    virtual void Claim() = 0;

    /// None for a test ride.
    std::optional<RewardItems> rewards;
};

/// What the last payout leaves for the results screen.
struct LastPayout : SharedRecord<LastPayout> {
    /// Set by whoever claims a `RacePayout`, to its `rewards`.
    std::optional<RewardItems> RaceRewards = RewardItems{};
    /// Whether the first soft-currency item is the reward of the win; a lost race leaves it as it was.
    bool WinRewardHasSC = false;
};

namespace UI {

struct RewarderFactory {
    /// The payout that belongs to the game mode of the race just run.
    static std::unique_ptr<RacePayout> CreateRewarder();
};

}  // namespace UI
}  // namespace quartermile
