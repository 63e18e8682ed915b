#include "host/services/reward.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/project_database.h"
#include "host/services/reward_names.h"

namespace quartermile {
namespace {

template <class Enum>
Enum GetNamed(const Definition& entity, std::string_view parameter, std::span<const std::string_view> names) {
    const std::string& name = entity.GetString(parameter);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) AssertionFailed(Format("%s: \"%s\" is no %s", entity.GetPlace(), name, parameter));
    return static_cast<Enum>(found - names.begin());
}

UpgradeCard GetCard(const Definition& entity) {
    UpgradeCard card;
    card.subsystemType = GetNamed<upgrades::Subsystem>(entity, "Subsystem", kSubsystemNames);
    card.rarityType = GetNamed<Card::Rarity>(entity, "Rarity", kRarityNames);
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
    const auto found = std::ranges::find(items, type, &Reward::type);
    if (found == items.end()) return std::nullopt;
    return *found;
}

Reward GetReward(const Definition& entity) {
    using enum Reward::Type;
    Reward reward;
    reward.type = GetNamed<Reward::Type>(entity, "Type", kRewardTypeNames);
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
