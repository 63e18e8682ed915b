/*
 * Holds the player's cards, blueprints and chests, and loads and saves them. Cards are stacked by
 * kind: cards_ holds one stack for each kind, and placeOfKind_ maps a kind to its index there.
 * Those indices stay valid because stacks are only appended, or all cleared together. Loading goes
 * through the Add methods, so repeated entries in a save are merged. Counts are added with
 * saturation and neither overflow nor drop below zero.
 */
#include "headless/profile/profile_inventory.h"

#include <nlohmann/json.hpp>

#include "headless/content/item_json.h"
#include "headless/profile/saturating.h"
#include "host/engine/assertion.h"
#include "host/services/game_data.h"

namespace quartermile {

ProfileInventory::ProfileInventory(const DataReader& data) {
    for (const DataReader& card : data["cards"].Items()) AddCards(ReadUpgradeCard(card));
    for (const DataReader& blueprint : data["blueprints"].Items()) AddBlueprint(ReadBlueprint(blueprint));
    for (const DataReader& chest : data["chests"].Items()) AddChest(ReadChest(chest));
    // Must come last: AddBlueprint also sets this id while the blueprints load, and the saved one
    // has to replace it.
    if (const auto bike = data.Find("lastCompletedBike")) lastCompletedBikeId_ = ReadBikeId(*bike);
}

Json ProfileInventory::Save() const {
    Json data{{"cards", Json::array()}, {"blueprints", Json::array()}, {"chests", Json::array()}};
    for (const UpgradeCard& card : cards_) {
        // RemoveCards leaves empty stacks behind, and they are dropped here.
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

// The bike is part of the key only for bike-specific cards. Other cards of the same rarity and
// subsystem share one stack, whatever bike id they carry.
ProfileInventory::CardKind ProfileInventory::KindOf(const UpgradeCard& card) {
    return {card.rarityType, card.subsystemType,
            card.rarityType == Card::Rarity::BikeSpecific ? card.bikeId : BikeId()};
}

int ProfileInventory::CountCards(const UpgradeCard& kind) const {
    const auto place = placeOfKind_.find(KindOf(kind));
    return place == placeOfKind_.end() ? 0 : cards_[place->second].count;
}

void ProfileInventory::AddCards(const UpgradeCard& card) {
    if (card.count <= 0) return;
    // The place is the index that the push_back below will fill, so nothing may be added to cards_
    // in between. For a known kind, emplace changes nothing and returns the existing place.
    const auto [place, isNew] = placeOfKind_.emplace(KindOf(card), cards_.size());
    if (isNew) cards_.push_back({card.subsystemType, card.rarityType, std::get<BikeId>(place->first)});
    int& count = cards_[place->second].count;
    count = SaturatingAdd(count, card.count);
}

void ProfileInventory::RemoveCards(const UpgradeCard& card) {
    const auto place = placeOfKind_.find(KindOf(card));
    if (place == placeOfKind_.end() || card.count <= 0) return;
    int& count = cards_[place->second].count;
    // Taking more than there is empties the stack: 3 cards less 5 leaves 0. The stack itself
    // stays, as erasing it would shift the indices of those behind it.
    count = SaturatingAdd(count, -card.count);
}

void ProfileInventory::ClearCards() {
    cards_.clear();
    placeOfKind_.clear();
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
    // Asked before the count changes, so that only the addition that crosses the cost answers
    // true. At a cost of 10, going from 8 to 11 does, and a further one does not.
    const bool hadAll = HasAllBlueprints(blueprint.bikeId);
    int& count = blueprints_[blueprint.bikeId];
    count = SaturatingAdd(count, blueprint.count);
    if (hadAll || !HasAllBlueprints(blueprint.bikeId)) return false;
    // The new-bike popup presents this bike; a spare blueprint of another one paid after it leaves it so.
    lastCompletedBikeId_ = blueprint.bikeId;
    return true;
}

const Chest& ProfileInventory::GetChest(int index) const {
    Assert(index >= 0 && index < CountChests(), "the player has no such chest");
    return chests_[static_cast<std::size_t>(index)];
}

// An index out of range is ignored, unlike in GetChest. The chests behind the removed one move
// down by one index.
void ProfileInventory::RemoveChest(int index) {
    if (index >= 0 && index < CountChests()) chests_.erase(chests_.begin() + index);
}

}  // namespace quartermile
