/*
 * Checks that rewards, chests and upgrade levels come back unchanged after a trip through JSON,
 * and that a reward read from a definition's parameters equals the one read from JSON.
 */
#include "headless/content/item_json.h"

#include <nlohmann/json.hpp>

#include "host/engine/project_database.h"
#include "host/services/chest_generator.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

using ItemJsonTest = GameTest;

TEST_F(ItemJsonTest, EveryKindOfRewardReadsAlikeFromJsonAndFromAnEntity) {
    Start();
    using S = std::string;
    // Each row spells one reward in both forms. The names differ, as "count": 2 in the JSON
    // becomes Amount, and the amounts of a definition are doubles.
    const struct {
        std::string json;
        std::map<std::string, Definition::Value, std::less<>> parameters;
    } cases[] = {
        {R"({"SoftCurrency": 5})", {{"Amount", 5.0}}},
        {R"({"HardCurrency": 6})", {{"Amount", 6.0}}},
        {R"({"BlackMarketCurrency": 7})", {{"Amount", 7.0}}},
        {R"({"Prestige": 8})", {{"Amount", 8.0}}},
        {R"({"Blueprint": {"bike": "burr", "count": 2}})", {{"Bike", S("burr")}, {"Amount", 2.0}}},
        {R"({"Chest": "gift"})", {{"Rule", S("gift")}}},
        {R"({"UpgradeCard": {"subsystem": "Body", "rarity": "BikeSpecific", "bike": "burr", "count": 3}})",
         {{"Subsystem", S("Body")}, {"Rarity", S("BikeSpecific")}, {"Bike", S("burr")}, {"Amount", 3.0}}},
        {R"({"Helmet": "hornet"})", {{"Helmet", S("hornet")}}},
        {R"({"NitroEffect": "embers"})", {{"NitroEffect", S("embers")}}},
    };
    // Taken by value, because the table is const and the type is still to be added to the
    // parameters.
    for (auto [json, parameters] : cases) {
        const DataReader data = DataReader::Parse(json, "reward");
        const Reward reward = ReadReward(data);
        EXPECT_EQ(ToJson(reward), data.GetJson());

        // The only key of the JSON names the type, such as "Helmet", so the table need not repeat
        // it.
        parameters.emplace("Type", data.Members().front().first);
        EXPECT_EQ(GetReward(Definition("entity", parameters)), reward) << json;
    }
}

TEST_F(ItemJsonTest, ChestsAndLevelsComeBackAsWritten) {
    Start();
    const Chest chest = *ChestGenerator::GetInstance().GenerateChest("gift");
    const Chest read = ReadChest({ToJson(chest), "chest"});
    EXPECT_EQ(read.cardsRule, "gift");
    EXPECT_EQ(read.bikeUpgradeCards, chest.bikeUpgradeCards);
    EXPECT_EQ(read.blueprints, chest.blueprints);

    upgrades::Levels levels;
    levels[upgrades::Subsystem::Intake] = upgrades::Level::Level4;
    EXPECT_EQ(ReadLevels({ToJson(levels), "levels"}), levels);
    // Levels can be written as an object, which sets the subsystems it names and leaves the others
    // as in a fresh Levels, or as one number for all of them, where 6 is the highest.
    EXPECT_EQ(ReadLevels(DataReader::Parse(R"({"Intake": 4})", "levels")), levels);
    EXPECT_EQ(ReadLevels(DataReader::Parse("6", "levels")), LevelHelper::GetMaxLevels());
}

}  // namespace
}  // namespace quartermile
