/*
 * Builds `Reward` values from data entities and looks rewards up in a list. `GetReward` reads the
 * type first, which decides what else is read from the entity, and leaves cards to `GetCard`. The
 * lookups return copies, so changing a result does not touch the list.
 */
#include "host/services/reward.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/project_database.h"
#include "host/services/reward_names.h"

namespace quartermile {
namespace {

UpgradeCard GetCard(const Definition& entity) {
    UpgradeCard card;
    card.subsystemType = entity.GetNamed<upgrades::Subsystem>("Subsystem", kSubsystemNames);
    card.rarityType = entity.GetNamed<Card::Rarity>("Rarity", kRarityNames);
    // Other rarities never read "Bike", and their `bikeId` keeps its default.
    if (card.rarityType == Card::Rarity::BikeSpecific) card.bikeId = entity.GetString("Bike");
    card.count = entity.GetInt("Amount");
    return card;
}

}  // namespace

Reward RewardList::GetRewardItem(int index) const {
    Assert(index >= 0 && index < GetRewardsCount(), "the reward has no such item");
    return items[index];
}

std::optional<Reward> RewardList::GetRewardItemByType(Reward::Type type) const {
    // With several rewards of the type, the first in list order is returned.
    const auto found = std::ranges::find(items, type, &Reward::type);
    if (found == items.end()) return std::nullopt;
    return *found;
}

Reward GetReward(const Definition& entity) {
    using enum Reward::Type;
    Reward reward;
    reward.type = entity.GetNamed<Reward::Type>("Type", kRewardTypeNames);
    // There is no default case: a new type needs one here as well as its name in
    // `kRewardTypeNames`, or its reward comes back with nothing but the type set.
    switch (reward.type) {
        case SoftCurrency:
        case HardCurrency:
        case BlackMarketCurrency: reward.currencyAmount = entity.GetInt("Amount"); break;
        case Blueprint: reward.blueprint = {entity.GetString("Bike"), entity.GetInt("Amount")}; break;
        case Chest: reward.cardsRule = entity.GetString("Rule"); break;
        case UpgradeCard: reward.card = GetCard(entity); break;
        case Prestige: reward.prestigeAmount = entity.GetInt("Amount"); break;
        case Helmet: reward.helmetId = entity.GetString("Helmet"); break;
        case NitroEffect: reward.nitroEffectId = entity.GetString("NitroEffect"); break;
    }
    return reward;
}

}  // namespace quartermile
