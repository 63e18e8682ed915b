/*
 * Converts the game's items, from upgrade levels and cards to chests and rewards, between JSON and
 * their types. Ids and rules are checked against the game data, the chest generator and the
 * localizer while they are read, so those have to be filled beforehand. Reading and writing use
 * the same name tables and the same shapes, so a change to one direction has to be made in the
 * other as well.
 */
#include "headless/content/item_json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "headless/data/headless_chest_generator.h"
#include "headless/data/headless_game_data.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"

namespace quartermile {
namespace {

// Returns the text once `exists` accepts it. `what` completes the message, which is why it can be
// a noun such as "bike" or a phrase such as "English text for".
template <class Predicate>
std::string ReadKnown(const DataReader& data, std::string_view what, Predicate exists) {
    std::string id = data.String();
    if (!exists(id)) data.Fail(Format("there is no %s \"%s\"", what, id));
    return id;
}

upgrades::Level ReadLevel(const DataReader& data) {
    // The bound comes from the enumerator `Level6`, so a level added above it is refused until
    // this line changes.
    return static_cast<upgrades::Level>(data.Int(0, ToInt(upgrades::Level::Level6)));
}

/// The enumerator that the key of `member` names.
template <class Enum>
Enum NamedByKey(const std::string& key, const DataReader& member, std::span<const std::string_view> names) {
    // The position in `names` becomes the enumerator, so the table has to keep the enum's order.
    const auto found = std::ranges::find(names, key);
    if (found == names.end()) member.Fail(Format("unknown key; expected one such as \"%s\"", names.front()));
    return static_cast<Enum>(found - names.begin());
}

template <class T>
Json ToJsonArray(const std::vector<T>& items) {
    // Set up as an array so that an empty list is written as [] and not as null.
    Json array = Json::array();
    for (const T& item : items) array.push_back(ToJson(item));
    return array;
}

// Picks the field that belongs to the reward's type and has to match the cases of `ReadReward`.
// The currencies leave the switch and share the return after it.
Json PayloadOf(const Reward& reward) {
    using enum Reward::Type;
    switch (reward.type) {
        case SoftCurrency:
        case HardCurrency:
        case BlackMarketCurrency: break;
        case Blueprint: return ToJson(reward.blueprint);
        case Chest: return reward.cardsRule;
        case UpgradeCard: return ToJson(reward.card);
        case Prestige: return reward.prestigeAmount;
        case Helmet: return reward.helmetId;
        case NitroEffect: return reward.nitroEffectId;
    }
    return reward.currencyAmount;
}

}  // namespace

BikeId ReadBikeId(const DataReader& data) {
    return ReadKnown(data, "bike", [](const auto& id) { return Hosted<HeadlessGameData>().FindBike(id); });
}

HelmetId ReadHelmetId(const DataReader& data) {
    return ReadKnown(data, "helmet", [](const auto& id) { return GameData::GetInstance().GetHelmet(id); });
}

NitroEffectId ReadNitroEffectId(const DataReader& data) {
    return ReadKnown(data, "trail", [](const auto& id) { return GameData::GetInstance().GetNitroEffect(id); });
}

CardsDropRule ReadCardsDropRule(const DataReader& data) {
    return ReadKnown(data, "chest rule", [](const auto& id) { return Hosted<HeadlessChestGenerator>().HasRule(id); });
}

std::string ReadTextKey(const DataReader& data) {
    return ReadKnown(data, "English text for", [](const auto& key) { return Localizer::GetInstance().HasText(key); });
}

void CheckLabelKey(const DataReader& data) {
    const std::string key = data.String();
    // The sign belongs to the label, not to the key: "$PLAY" is looked up as "PLAY". `ReadTextKey`
    // takes the key without the sign.
    if (!key.starts_with('$') || !Localizer::GetInstance().HasText(key.substr(1))) data.Fail("expected a known $KEY");
}

upgrades::Levels ReadLevels(const DataReader& data) {
    upgrades::Levels levels;
    // A single number sets all subsystems, so 3 puts each of them at level 3. An object sets those
    // it names, and the others keep the value that `Levels` starts with. Anything else fails in
    // `ReadLevel`.
    if (!data.GetJson().is_object()) {
        levels.values.fill(ReadLevel(data));
        return levels;
    }
    for (const auto& [name, level] : data.Members()) {
        levels[NamedByKey<upgrades::Subsystem>(name, level, kSubsystemNames)] = ReadLevel(level);
    }
    return levels;
}

UpgradeCard ReadUpgradeCard(const DataReader& data) {
    UpgradeCard card;
    card.subsystemType = data["subsystem"].Named<upgrades::Subsystem>(kSubsystemNames);
    card.rarityType = data["rarity"].Named<Card::Rarity>(kRarityNames);
    // A bike is required for this rarity alone; for the others a "bike" key is not looked at.
    if (card.rarityType == Card::Rarity::BikeSpecific) card.bikeId = ReadBikeId(data["bike"]);
    // Zero is accepted, a negative count is not.
    card.count = data["count"].Int();
    return card;
}

Blueprint ReadBlueprint(const DataReader& data) { return {ReadBikeId(data["bike"]), data["count"].Int()}; }

// Needs "rule", "cards" and "blueprints" to be there, in the value or its defaults. A chest
// without cards gives an empty array, not a missing key.
Chest ReadChest(const DataReader& data) {
    Chest chest;
    chest.cardsRule = ReadCardsDropRule(data["rule"]);
    for (const DataReader& card : data["cards"].Items()) chest.bikeUpgradeCards.push_back(ReadUpgradeCard(card));
    for (const DataReader& blueprint : data["blueprints"].Items()) chest.blueprints.push_back(ReadBlueprint(blueprint));
    return chest;
}

Reward ReadReward(const DataReader& data) {
    const auto members = data.Members();
    // The single key names the type and its value is the payload, so both an empty object and one
    // with two rewards are refused.
    if (members.size() != 1) data.Fail("expected one reward, such as {\"SoftCurrency\": 100}");
    const auto& [typeName, payload] = members.front();

    using enum Reward::Type;
    // In this function `Blueprint`, `Chest` and `UpgradeCard` now mean the enumerators, which hide
    // the item types of the same names.
    Reward reward;
    reward.type = NamedByKey<Reward::Type>(typeName, payload, kRewardTypeNames);
    switch (reward.type) {
        case SoftCurrency:
        case HardCurrency:
        // {"SoftCurrency": 100} ends here with an amount of 100. The fields of the other types
        // keep their initial values, so `type` has to be looked at before any of them.
        case BlackMarketCurrency: reward.currencyAmount = payload.Int(); break;
        case Blueprint: reward.blueprint = ReadBlueprint(payload); break;
        case Chest: reward.cardsRule = ReadCardsDropRule(payload); break;
        case UpgradeCard: reward.card = ReadUpgradeCard(payload); break;
        case Prestige: reward.prestigeAmount = payload.Int(); break;
        case Helmet: reward.helmetId = ReadHelmetId(payload); break;
        case NitroEffect: reward.nitroEffectId = ReadNitroEffectId(payload); break;
    }
    return reward;
}

RewardList ReadRewardList(const DataReader& data) {
    RewardList list;
    for (const DataReader& item : data.Items()) list.items.push_back(ReadReward(item));
    return list;
}

Json ToJson(const upgrades::Levels& levels) {
    Json json = Json::object();
    // Writes the object form even when all levels are equal, so reading it back does not depend on
    // what `Levels` starts with.
    for (const upgrades::Subsystem subsystem : upgrades::kSubsystems) {
        json[NameOf(subsystem, kSubsystemNames)] = ToInt(levels[subsystem]);
    }
    return json;
}

Json ToJson(const UpgradeCard& card) {
    Json json{{"subsystem", NameOf(card.subsystemType, kSubsystemNames)},
              {"rarity", NameOf(card.rarityType, kRarityNames)},
              {"count", card.count}};
    // Left out for other rarities, just as `ReadUpgradeCard` does not ask for it there.
    if (card.rarityType == Card::Rarity::BikeSpecific) json["bike"] = card.bikeId;
    return json;
}

Json ToJson(const Blueprint& blueprint) { return {{"bike", blueprint.bikeId}, {"count", blueprint.count}}; }

Json ToJson(const Chest& chest) {
    return {{"rule", chest.cardsRule},
            {"cards", ToJsonArray(chest.bikeUpgradeCards)},
            {"blueprints", ToJsonArray(chest.blueprints)}};
}

// The outer braces hold one pair that starts with a name, which the library turns into an object
// with one key, the form that `ReadReward` expects.
Json ToJson(const Reward& reward) { return {{NameOf(reward.type, kRewardTypeNames), PayloadOf(reward)}}; }

}  // namespace quartermile
