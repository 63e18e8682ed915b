#pragma once

#include <map>
#include <string_view>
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
    void ClearCards() { cards_.clear(); }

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
    std::vector<UpgradeCard> cards_;
    std::map<BikeId, int, std::less<>> blueprints_;
    BikeId lastCompletedBikeId_;
    std::vector<Chest> chests_;
};

}  // namespace quartermile
