/*
 * Checks what the game's data services answer after a start: bike ratings, look-ups by id, levels
 * and params, track opponents and the first steps of the career. Several tests read the content as
 * it stands and check that its numbers fit together, such as the coins and fuel a new player
 * needs. The test of levels and tuning writes its own numbers, so that it can expect exact
 * results. The time span test needs no game at all.
 */
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "headless/content/data_reader.h"
#include "headless/data/headless_career_data.h"
#include "headless/data/headless_game_data.h"
#include "headless/data/headless_global_params.h"
#include "host/services/bike_rating_manager.h"
#include "host/services/chest_generator.h"
#include "host/services/gasoline_manager.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using GameDataTest = GameTest;

TEST_F(GameDataTest, EveryUpgradeRaisesTheRatingAndShortensTheTime) {
    Start();
    BikeRatingManager& ratings = BikeRatingManager::GetInstance();
    for (const BikeData& bike : GameData::GetInstance().GetBikes()) {
        const BikeFigures& figures = Hosted<HeadlessGameData>().GetBikeFigures(bike.bikeId);
        upgrades::Levels levels = LevelHelper::GetMinLevels();
        BikeRatingInfo before = ratings.GetBikeRating(bike, levels);
        EXPECT_EQ(before.rating, figures.stockRating);
        // Raises the subsystems in turn, so their levels stay within one of each other and reach
        // the top in the same round. Raising a single one to its end first would later spend steps
        // on a subsystem that cannot rise, and the strict comparisons would fail.
        for (int made = 0; !LevelHelper::IsAllMax(levels); ++made) {
            LevelHelper::IncLevel(levels, upgrades::kSubsystems[made % upgrades::kSubsystems.size()]);
            const BikeRatingInfo after = ratings.GetBikeRating(bike, levels);
            ASSERT_GT(after.rating, before.rating) << bike.bikeId;
            ASSERT_LT(after.time, before.time) << bike.bikeId;
            before = after;
        }
        // A raise beyond the highest level must change nothing, so the rating is still the bike's
        // maximum.
        LevelHelper::IncLevel(levels, upgrades::Subsystem::Body);
        EXPECT_EQ(ratings.GetBikeRating(bike, levels).rating, figures.maxRating);
    }
}

TEST_F(GameDataTest, EachItemIsFoundByItsIdAndOnlyInItsOwnList) {
    Start();
    const auto& data = Hosted<HeadlessGameData>();
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(data.GetBikes().empty());
    ASSERT_FALSE(data.GetHelmets().empty());
    ASSERT_FALSE(data.GetNitroEffects().empty());
    for (const BikeData& bike : data.GetBikes()) {
        // Compares addresses, so the look-up must return the element of the list itself and not a
        // copy.
        EXPECT_EQ(data.FindBike(bike.bikeId), &bike);
        EXPECT_EQ(data.GetHelmet(bike.bikeId), nullptr);
        EXPECT_EQ(data.GetNitroEffect(bike.bikeId), nullptr);
    }
    for (const HelmetData& helmet : data.GetHelmets()) {
        EXPECT_EQ(data.GetHelmet(helmet.helmetId), &helmet);
        EXPECT_EQ(data.FindBike(helmet.helmetId), nullptr);
        EXPECT_EQ(data.GetNitroEffect(helmet.helmetId), nullptr);
    }
    for (const NitroEffectData& trail : data.GetNitroEffects()) {
        EXPECT_EQ(data.GetNitroEffect(trail.nitroEffectId), &trail);
        EXPECT_EQ(data.FindBike(trail.nitroEffectId), nullptr);
        EXPECT_EQ(data.GetHelmet(trail.nitroEffectId), nullptr);
    }
    // An id with one letter added must not match by its beginning, and an empty id must not match
    // at all.
    EXPECT_EQ(data.FindBike(data.GetBikes().front().bikeId + "x"), nullptr);
    EXPECT_EQ(data.FindBike(""), nullptr);
}

TEST_F(GameDataTest, LevelsAndTuningFollowTheirFiles) {
    const TemporaryFolder folder;
    folder.CopyShippedContent();
    // Each entry is the prestige spent within one level. Level 2 starts at 100 and level 3 at 100
    // + 200 = 300. The third entry is the pace of level 3, but 450 does not lead to a fourth
    // level, as three entries make three levels.
    folder.Write("data/levels.json", R"({"prestigePerLevel": [100, 200, 150]})");
    Json cameras = Json::parse(folder.Read("data/params/cameras.json"));
    // Replaces only the keys named here. The rest of the file must stay, because a param that the
    // game reads and cannot find stops the start.
    cameras.update(Json::parse(R"({"ShiftingCameraZoomEnabled": false, "FinishCameraHeight": 2, "CameraPitch": [1, 2],
        "TrafficDodgeLeftOffset": [1, 2, 3], "CameraHorizontalTargetOffsetInterp": "Smooth"})"));
    folder.Write("data/params/cameras.json", cameras.dump());
    // Keys that only a game team's own code reads.
    folder.Write("data/params/team.json", R"({"TeamZoomEnabled": true, "TeamZoomLimits": [0.5, 2]})");
    options_.contentDirectory = folder.GetPath();
    Start();

    const auto& params = Hosted<HeadlessGlobalParams>();
    for (const auto& [prestige, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {300, 3}, {450, 3}, {9999, 3}}) {
        EXPECT_EQ(params.GetLevelForPrestige(prestige), level) << prestige;
    }
    EXPECT_EQ(params.GetTotalPrestigeForLevel(1), 0);
    EXPECT_EQ(params.GetTotalPrestigeForLevel(3), 300);
    EXPECT_EQ(params.GetPrestigePaceForLevel(3), 150);

    EXPECT_FALSE(params.GetBoolParam("ShiftingCameraZoomEnabled"));
    EXPECT_EQ(params.GetFloatParam("FinishCameraHeight"), 2);
    EXPECT_EQ(params.GetVec2Param("CameraPitch"), (Vec2{1, 2}));
    EXPECT_EQ(params.GetVec3Param("TrafficDodgeLeftOffset"), (Vec3{1, 2, 3}));
    EXPECT_EQ(params.GetEnumParam("CameraHorizontalTargetOffsetInterp"), Easing::Smooth);
    EXPECT_TRUE(params.GetBoolParam("TeamZoomEnabled"));
    EXPECT_EQ(params.GetVec2Param("TeamZoomLimits"), (Vec2{0.5, 2}));
}

TEST_F(GameDataTest, EveryOpponentOfATrackIsDrawnAndNoneIsAboveItsRecommendation) {
    Start();
    // Not const, because CalcRandomOpponent stores the drawn bike and its upgrades in the track
    // itself.
    for (TrackData& track : CareerData::GetInstance().GetSeason(0).GetLadderTracks()) {
        std::set<BikeId> drawn;
        int strongest = 0;
        // Enough draws for each opponent to turn up. If three were picked evenly, one of them
        // would be missed in all 50 about once in 600 million tries.
        for (int i = 0; i < 50; ++i) {
            track.CalcRandomOpponent();
            drawn.insert(track.opponentBike);
            const BikeData& bike = GameData::GetInstance().GetBike(track.opponentBike);
            const int rating = BikeRatingManager::GetInstance().GetBikeRating(bike, track.opponentBikeUpgrades).rating;
            strongest = std::max(strongest, rating);
        }
        for (const TrackOpponent& opponent : track.opponents) EXPECT_TRUE(drawn.contains(opponent.bikeId));
        // Equality asks for more than a ceiling: the strongest draw has to reach the recommended
        // rating exactly.
        EXPECT_EQ(track.recommendedBikeRating, strongest);
    }
}

// A new player who cannot end the first-time tutorial never has a profile saved.
TEST_F(GameDataTest, TheShippedCareerLeadsANewPlayerToASecondBike) {
    Start();
    const auto& gameData = Hosted<HeadlessGameData>();
    auto& career = Hosted<HeadlessCareerData>();
    SeasonData& season = career.GetSeason(0);
    const StartingKit& kit = gameData.GetStartingKit();
    // The rating without upgrades, so the races below must be winnable before the player has
    // fitted a single card.
    const int rating = gameData.GetBikeFigures(kit.bike).stockRating;
    const TrackData& boss = season.bossTracks.front();

    constexpr int kLessonRaces = 3;
    EXPECT_EQ(career.GetSeasonRules(0).ladderWinsForBoss.front(), kLessonRaces);
    // Adds up the coins at hand after the boss: the starting kit, the boss's pay and, in the loop,
    // the pay of the three races. Fuel is added up over the same four races.
    int soft = kit.softCurrency + boss.reward.GetRewardItem(0).currencyAmount;
    int fuel = boss.neededFuel;
    for (int index = 0; index < kLessonRaces; ++index) {
        const TrackData& track = season.GetLadderTrack(index);
        // The lead over the recommended rating must be at least the margin that counts as easy.
        EXPECT_GE(rating - track.recommendedBikeRating, career.GetDifficultyQuotientEasy());
        EXPECT_EQ(track.reward.GetRewardItem(1).type, Reward::Type::Chest);
        soft += track.reward.GetRewardItem(0).currencyAmount;
        fuel += track.neededFuel;
    }
    EXPECT_LE(boss.recommendedBikeRating, rating);
    // All four races must fit into the fuel that the first bike holds, so the player is not
    // stopped on the way to the boss.
    EXPECT_LE(fuel, gameData.GetBike(kit.bike).fuelPoints);

    const ChestPtr first = ChestGenerator::GetInstance().GenerateChest(season.GetLadderTrack(0).cardsDropRule);
    // Picks the card with the largest count, so Nitro must be the biggest stack in the first
    // chest.
    EXPECT_EQ(std::ranges::max(first->bikeUpgradeCards, {}, &UpgradeCard::count).subsystemType,
              upgrades::Subsystem::Nitro);

    const Blueprint prize = boss.reward.GetRewardItem(1).blueprint;
    const SaleTerms& terms = gameData.GetSaleTerms(prize.bikeId);
    // The boss's blueprints cover the full cost of the bike at once. Its price must then be below
    // the coins added up above, with no hard currency and no download needed.
    EXPECT_EQ(prize.count, gameData.GetBlueprintCostForBike(prize.bikeId));
    EXPECT_LT(terms.soft, soft);
    EXPECT_EQ(terms.hard, 0);
    EXPECT_FALSE(terms.needsDownload);
}

TEST(TimeSpanTest, ShowsHoursOnlyFromAnHourOn) {
    // 3599 is the last value without hours. 3845 is 3600 + 4 * 60 + 5, and its minutes get a
    // leading zero because hours stand before them, unlike in 245, which is 4:05. A negative time
    // shows as zero.
    for (const auto& [seconds, text] : {std::pair{-5, "0:00"}, {245, "4:05"}, {3599, "59:59"}, {3845, "1:04:05"}}) {
        EXPECT_EQ(TimeSpan{seconds}.ToString(), text);
    }
}

}  // namespace
}  // namespace quartermile
