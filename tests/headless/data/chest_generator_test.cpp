/*
 * Generates chests from a rule that a test writes into a copy of the content, and checks the
 * ranges, chances, merging and order of the cards. StartWithRule has to come before Generate,
 * which asks for that rule by name. The last test uses the content as it is and looks at what
 * opening a chest does.
 */
#include "host/services/chest_generator.h"

#include <set>

#include <nlohmann/json.hpp>

#include "headless/content/data_reader.h"
#include "host/services/game.h"
#include "host/services/player_profile.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using Card::Rarity;
using testing::ElementsAre;

class ChestGeneratorTest : public GameTest {
protected:
    // Adds the rule beside the existing ones, so that other content can still refer to those. The
    // file and the options must be in place before Start reads them.
    void StartWithRule(std::string_view rule) {
        folder_.CopyShippedContent();
        Json rules = Json::parse(folder_.Read("data/chests.json"));
        rules["rule"] = Json::parse(rule);
        folder_.Write("data/chests.json", rules.dump());
        options_.contentDirectory = folder_.GetPath();
        Start();
    }

    // Copies the chest out of the returned pointer, which is null for an unknown rule, so the rule
    // must have been loaded.
    static Chest Generate() { return *ChestGenerator::GetInstance().GenerateChest("rule"); }

    TemporaryFolder folder_;
};

TEST_F(ChestGeneratorTest, DrawsCoverTheirRangesAndHonourTheirChance) {
    StartWithRule(R"({"draws": [{"rarity": "Special", "stacks": 1, "least": 2, "most": 4},
                                {"rarity": "BikeSpecific", "stacks": 1, "least": 1, "most": 1, "chance": 25}]})");
    std::set<int> counts;
    std::set<upgrades::Subsystem> subsystems;
    int lucky = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::vector<UpgradeCard> cards = Generate().bikeUpgradeCards;
        ASSERT_EQ(cards.at(0).rarityType, Rarity::Special);
        counts.insert(cards[0].count);
        subsystems.insert(cards[0].subsystemType);
        // The draw with a chance of 25 gave nothing, which leaves the Special card alone.
        if (cards.size() == 1) continue;
        ++lucky;
        ASSERT_TRUE(Profile().IsBikeObtained(cards[1].bikeId));
    }
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
    EXPECT_EQ(subsystems.size(), upgrades::kSubsystems.size());
    // With 25 in 100 the mean is 250 and the standard deviation about 14, so a margin of 60 is
    // more than four deviations and chance alone very rarely fails the test.
    EXPECT_NEAR(lucky, 250, 60);
}

TEST_F(ChestGeneratorTest, CardsOfOneKindMergeAndSortByRarity) {
    StartWithRule(R"({"cards": [{"subsystem": "Nitro", "rarity": "Extreme", "count": 7}],
                      "draws": [{"rarity": "Common", "stacks": 20, "least": 2, "most": 2}]})");
    Chest chest = Generate();
    // A reference into the chest, so the checks below see the new order after each SortContents.
    const std::vector<UpgradeCard>& cards = chest.bikeUpgradeCards;
    // Twenty stacks of Common cards can make at most one kind for each subsystem, and the fixed
    // Extreme card adds one more. Merging must lose nothing: 7 + 20 * 2 = 47.
    EXPECT_LE(cards.size(), upgrades::kSubsystems.size() + 1);
    int total = 0;
    for (const UpgradeCard& card : cards) total += card.count;
    EXPECT_EQ(total, 47);

    const UpgradeCard fixed{upgrades::Subsystem::Nitro, Rarity::Extreme, "", 7};
    // False puts the rarest card last, and true puts it first.
    chest.SortContents(false);
    EXPECT_EQ(cards.back(), fixed);
    chest.SortContents(true);
    EXPECT_EQ(cards.front(), fixed);
}

TEST_F(ChestGeneratorTest, OpeningOnlyAnnouncesAndAnUnknownRuleGivesNoChest) {
    Start();
    ChestGenerator& generator = ChestGenerator::GetInstance();
    EXPECT_EQ(generator.GenerateChest("no_such_rule"), nullptr);

    Recorder<ChestOpenedEvent> opened(Game::GetInstance());
    generator.OpenChest(*generator.GenerateChest("gift"));
    EXPECT_EQ(opened.events.size(), 1u);
    // The event went out once, yet the cards have not reached the profile, so handing them over is
    // not part of OpenChest.
    EXPECT_EQ(Profile().GetBikeUpgradeCardsCount(), 0);
}

}  // namespace
}  // namespace quartermile
