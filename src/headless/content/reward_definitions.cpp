/*
 * Follows each "Reward" parameter of the definitions to the entity that it names and tries to read
 * a reward from it. CheckRewardDefinitions first gathers the entities of all files in one map, so
 * that a parameter may name an entity of another file. CheckRewardsOf then searches every entity,
 * and CheckReward reads the parameters that the type of the reward calls for. The values are
 * dropped, as the reads are made only for the ContentError that a bad one throws.
 */
#include "headless/content/reward_definitions.h"

#include <map>

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

using Entities = std::map<std::string, DataReader>;

void CheckReward(const DataReader& entity) {
    using enum Reward::Type;
    switch (entity["Type"].Named<Reward::Type>(kRewardTypeNames)) {
        case SoftCurrency:
        case HardCurrency:
        case BlackMarketCurrency:
        case Prestige: entity["Amount"].Int(); break;
        case Blueprint:
            entity["Amount"].Int();
            ReadBikeId(entity["Bike"]);
            break;
        case UpgradeCard:
            entity["Amount"].Int();
            entity["Subsystem"].Named<upgrades::Subsystem>(kSubsystemNames);
            // Only a bike-specific card has to name a bike; for another rarity "Bike" is not
            // looked at.
            if (entity["Rarity"].Named<Card::Rarity>(kRarityNames) == Card::Rarity::BikeSpecific) {
                ReadBikeId(entity["Bike"]);
            }
            break;
        case Chest: ReadCardsDropRule(entity["Rule"]); break;
        case Helmet: ReadHelmetId(entity["Helmet"]); break;
        case NitroEffect: ReadNitroEffectId(entity["NitroEffect"]); break;
    }
}

void CheckRewardsOf(const DataReader& entity, const Entities& entities) {
    for (const auto& [name, parameter] : entity.Members()) {
        // An array is entered whatever its name is, and its items may hold arrays in turn, so a
        // "Reward" is found at any depth of lists.
        if (parameter.GetJson().is_array()) {
            for (const DataReader& item : parameter.Items()) CheckRewardsOf(item, entities);
        } else if (name == "Reward") {
            const auto reward = entities.find(parameter.String());
            if (reward == entities.end()) parameter.Fail(Format("there is no entity \"%s\"", parameter.String()));
            CheckReward(reward->second);
        }
    }
}

}  // namespace

void CheckRewardDefinitions(const ContentFolder& content) {
    Entities entities;
    for (const DataReader& file : content.ReadAll("data/definitions")) {
        for (const auto& member : file.Members()) entities.insert(member);
    }
    for (const auto& [path, entity] : entities) CheckRewardsOf(entity, entities);
}

}  // namespace quartermile
