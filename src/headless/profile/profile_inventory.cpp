#include "headless/profile/profile_inventory.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/content/item_json.h"
#include "headless/profile/saturating.h"
#include "host/engine/assertion.h"
#include "host/services/game_data.h"

namespace quartermile {
namespace {

auto FindKind(auto& cards, const UpgradeCard& kind) {
    return std::ranges::find_if(cards, [&](const UpgradeCard& card) { return card.IsSameKind(kind); });
}

}  // namespace

ProfileInventory::ProfileInventory(const DataReader& data) {
    for (const DataReader& card : data["cards"].Items()) AddCards(ReadUpgradeCard(card));
    for (const DataReader& blueprint : data["blueprints"].Items()) AddBlueprint(ReadBlueprint(blueprint));
    for (const DataReader& chest : data["chests"].Items()) AddChest(ReadChest(chest));
    if (const auto bike = data.Find("lastCompletedBike")) lastCompletedBikeId_ = ReadBikeId(*bike);
}

Json ProfileInventory::Save() const {
    Json data{{"cards", Json::array()}, {"blueprints", Json::array()}, {"chests", Json::array()}};
    for (const UpgradeCard& card : cards_) {
        if (card.count > 0) data["cards"].push_back(ToJson(card));
    }
    for (const auto& [bikeId, count] : blueprints_) data["blueprints"].push_back(ToJson(Blueprint{bikeId, count}));
    for (const Chest& chest : chests_) data["chests"].push_back(ToJson(chest));
    if (!lastCompletedBikeId_.empty()) data["lastCompletedBike"] = lastCompletedBikeId_;
    return data;
}

int ProfileInventory::CountAllCards() const {
    int total = 0;
    for (const UpgradeCard& card : cards_) total = SaturatingAdd(total, card.count);
    return total;
}

int ProfileInventory::CountCards(const UpgradeCard& kind) const {
    const auto owned = FindKind(cards_, kind);
    return owned == cards_.end() ? 0 : owned->count;
}

void ProfileInventory::AddCards(const UpgradeCard& card) {
    if (card.count <= 0) return;
    if (const auto owned = FindKind(cards_, card); owned != cards_.end()) {
        owned->count = SaturatingAdd(owned->count, card.count);
        return;
    }
    UpgradeCard& added = cards_.emplace_back(card);
    if (added.rarityType != Card::Rarity::BikeSpecific) added.bikeId.clear();
}

void ProfileInventory::RemoveCards(const UpgradeCard& card) {
    const auto owned = FindKind(cards_, card);
    if (owned != cards_.end() && card.count > 0) owned->count = SaturatingAdd(owned->count, -card.count);
}

int ProfileInventory::CountBlueprints(std::string_view bikeId) const {
    const auto owned = blueprints_.find(bikeId);
    return owned == blueprints_.end() ? 0 : owned->second;
}

bool ProfileInventory::HasAllBlueprints(std::string_view bikeId) const {
    return CountBlueprints(bikeId) >= GameData::GetInstance().GetBlueprintCostForBike(bikeId);
}

bool ProfileInventory::AddBlueprint(const Blueprint& blueprint) {
    if (blueprint.count <= 0) return false;
    const bool hadAll = HasAllBlueprints(blueprint.bikeId);
    int& count = blueprints_[blueprint.bikeId];
    count = SaturatingAdd(count, blueprint.count);
    if (!HasAllBlueprints(blueprint.bikeId)) return false;
    // Also for a spare blueprint, which brings up the new-bike popup again.
    lastCompletedBikeId_ = blueprint.bikeId;
    return !hadAll;
}

const Chest& ProfileInventory::GetChest(int index) const {
    Assert(index >= 0 && index < CountChests(), "the player has no such chest");
    return chests_[static_cast<std::size_t>(index)];
}

void ProfileInventory::RemoveChest(int index) {
    if (index >= 0 && index < CountChests()) chests_.erase(chests_.begin() + index);
}

}  // namespace quartermile
