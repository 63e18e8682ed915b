#pragma once

#include <map>
#include <vector>

#include "host/services/chest_generator.h"

namespace quartermile {

class ContentFolder;
class DataReader;

/// Fills chests by the rules of data/chests.json.
class HeadlessChestGenerator final : public ChestGenerator {
public:
    explicit HeadlessChestGenerator(const ContentFolder& content);

    /// Cards of one kind make one entry. A drawn bike-specific card is for a bike that the player owns.
    /// The session's `chestType` becomes the rule's.
    ChestPtr GenerateChest(std::string_view cardsRule) override;
    void OpenChest(const Chest& chest) override;
    int GetTotalCardsCount(std::string_view cardsRule) const override;
    int GetGuaranteedCardsCount(std::string_view cardsRule, Card::Rarity rarity) const override;

    bool HasRule(std::string_view cardsRule) const { return rules_.contains(cardsRule); }
    bool HoldsBlueprints(std::string_view cardsRule) const;
    Chest::Type GetType(std::string_view cardsRule) const { return GetRule(cardsRule).type; }

private:
    /// So many stacks of cards, each for a subsystem picked by chance.
    struct Draw {
        Card::Rarity rarity = Card::Rarity::Common;
        int stacks = 0;
        int leastCount = 0;
        int mostCount = 0;
        /// Of each stack.
        int percentChance = 0;
    };

    struct Rule {
        Chest::Type type = Chest::Type::Common;
        std::vector<UpgradeCard> cards;
        std::vector<Draw> draws;
        std::vector<Blueprint> blueprints;
    };

    const Rule& GetRule(std::string_view cardsRule) const;
    static Draw ReadDraw(const DataReader& data);
    static Rule ReadRule(const DataReader& data);

    std::map<CardsDropRule, Rule, std::less<>> rules_;
};

}  // namespace quartermile
