#pragma once

#include <optional>
#include <vector>

#include "host/services/cards.h"

namespace quartermile {

class Definition;

/// One thing that can be won. A value: changing a copy never changes the definition it came from.
struct Reward {
    enum class Type {
        SoftCurrency,
        HardCurrency,
        BlackMarketCurrency,
        Blueprint,
        Chest,
        UpgradeCard,
        Prestige,
        Helmet,
        NitroEffect,
    };

    Type type = Type::SoftCurrency;
    // Only the field that belongs to `type` has a meaning.
    int currencyAmount = 0;
    quartermile::Blueprint blueprint;
    CardsDropRule cardsRule;
    quartermile::UpgradeCard card;
    int prestigeAmount = 0;
    HelmetId helmetId;
    NitroEffectId nitroEffectId;

    /// Stands out in a list of rewards.
    bool isCritical = false;

    bool operator==(const Reward&) const = default;
};

inline Reward SoftCurrencyReward(int amount) { return {.type = Reward::Type::SoftCurrency, .currencyAmount = amount}; }

/// What a race pays.
struct RewardList {
    std::vector<Reward> items;

    int GetRewardsCount() const { return static_cast<int>(items.size()); }
    Reward GetRewardItem(int index) const;
    std::optional<Reward> GetRewardItemByType(Reward::Type type) const;
};

/// The reward that a reward entity of the `ProjectDatabase` describes.
Reward GetReward(const Definition& entity);

enum class RewardIncomeSource { MainRaceReward, StarTask };

/// On `Game`: one for each reward of a payout, then the terminator.
struct RewardObtainedEvent {
    Reward reward;
    RewardIncomeSource source = RewardIncomeSource::MainRaceReward;
};
struct RewardObtainTerminatorEvent {};

}  // namespace quartermile
