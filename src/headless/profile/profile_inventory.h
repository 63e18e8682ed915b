#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "headless/content/data_reader.h"
#include "host/services/cards.h"

namespace quartermile {

/// The player's upgrade cards, blueprints and unopened chests.
class ProfileInventory {
public:
    ProfileInventory() = default;
    explicit ProfileInventory(const DataReader& data);
    Json Save() const;

    const std::vector<UpgradeCard>& GetCards() const { return cards_; }
    int CountAllCards() const;
    int CountCards(const UpgradeCard& kind) const;
    void AddCards(const UpgradeCard& card);
    void RemoveCards(const UpgradeCard& card);
    void ClearCards();

    int CountBlueprints(std::string_view bikeId) const;
    bool HasAllBlueprints(std::string_view bikeId) const;
    /// Answers whether these were the blueprints that the bike still lacked.
    bool AddBlueprint(const Blueprint& blueprint);
    const BikeId& GetLastCompletedBikeId() const { return lastCompletedBikeId_; }

    int CountChests() const { return static_cast<int>(chests_.size()); }
    const Chest& GetChest(int index) const;
    void AddChest(const Chest& chest) { chests_.push_back(chest); }
    void RemoveChest(int index);

private:
    using CardKind = std::tuple<Card::Rarity, upgrades::Subsystem, BikeId>;

    static CardKind KindOf(const UpgradeCard& card);

    std::vector<UpgradeCard> cards_;
    /// Indices into `cards_`. The garage asks for several kinds of each bike, and each bike has kinds of its own.
    std::map<CardKind, std::size_t> placeOfKind_;
    std::map<BikeId, int, std::less<>> blueprints_;
    BikeId lastCompletedBikeId_;
    std::vector<Chest> chests_;
};

}  // namespace quartermile
