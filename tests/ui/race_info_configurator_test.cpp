/*
 * Checks how a track, a game mode and the player's state are combined into the data of one race. A
 * career race takes the player's own bike and an opponent drawn from the track, while a test ride
 * takes the bike shown in the menu and the stock one. The tests build a track with values that are
 * easy to recognize and compare the fields of the result with their sources.
 */
#include "ui/race_info_configurator.h"

#include <set>

#include "host/services/game_data.h"
#include "support/career_test.h"

namespace quartermile {
namespace {

class RaceInfoConfiguratorTest : public CareerTest {
protected:
    /// A track with two opponents, on the last two bikes of the game.
    static TrackData MakeTrack(TrackType type) {
        // Needs at least two bikes in the game data, as the opponents ride the last and the one
        // before it.
        const std::vector<BikeData>& bikes = GameData::GetInstance().GetBikes();
        TrackData track = FirstRace();
        track.type = type;
        track.recommendedBikeRating = 777;
        track.opponents = {{bikes.rbegin()[0].bikeId, LevelHelper::GetMaxLevels(), "helmet", "trail"},
                           {bikes.rbegin()[1].bikeId, LevelHelper::GetMaxLevels(), "helmet", "trail"}};
        return track;
    }

    const RaceInfoConfigurator configurator_{};
};

TEST_F(RaceInfoConfiguratorTest, ACareerRaceSetsTheOwnedBikeAgainstTheDrawnOpponent) {
    // One upgrade makes the player's levels differ from stock, so a result with default levels
    // would be noticed.
    const upgrades::Levels levels = Profile().UpgradeBikeSubsystem(Bike(), upgrades::Subsystem::Nitro);
    TrackData track = MakeTrack(TrackType::Boss);
    // The menu shows an opponent's bike, which a career race must ignore in favour of the player's
    // own.
    Session().menuSelectedBikeId = track.opponents[0].bikeId;

    const RaceInfo race = configurator_.CreateRaceInfo(GameModeType::Default, 1, track, 2);
    EXPECT_EQ(race.levelInfo.seasonIdx, 1);
    EXPECT_EQ(race.levelInfo.trackIdx, 2);
    EXPECT_EQ(race.levelInfo.type, TrackType::Boss);
    EXPECT_EQ(race.levelInfo.fuelNeeded, track.neededFuel);
    EXPECT_EQ(race.levelInfo.recommendedBikeRank, 777);
    EXPECT_EQ(race.levelInfo.reward.value().items, track.reward.items);
    EXPECT_EQ(race.playerInfo.bikeId, Bike());
    EXPECT_EQ(race.playerInfo.bikeUpgrades, levels);
    EXPECT_EQ(race.playerInfo.helmet, Session().selectedHelmetId);
    EXPECT_EQ(race.opponentInfo.bikeId, track.opponentBike);
    EXPECT_EQ(race.opponentInfo.bikeUpgrades, LevelHelper::GetMaxLevels());
    EXPECT_EQ(race.opponentInfo.nitroEffect, "trail");
}

TEST_F(RaceInfoConfiguratorTest, OnlyAStarTaskKeepsItsOpponent) {
    const auto countOpponents = [this](TrackData track) {
        std::set<BikeId> met;
        // Gives the track an opponent before the first race, so the star task has one to keep.
        track.CalcRandomOpponent();
        // The set keeps each bike once. If both opponents are equally likely, 40 draws miss one of
        // them with a chance of 1 in 2^39, so the expected 2 is practically certain.
        for (int race = 0; race < 40; ++race) {
            met.insert(configurator_.CreateRaceInfo(GameModeType::Default, 0, track, 0).opponentInfo.bikeId);
        }
        return met.size();
    };
    EXPECT_EQ(countOpponents(MakeTrack(TrackType::Normal)), 2u);
    EXPECT_EQ(countOpponents(MakeTrack(TrackType::StarTask)), 1u);
}

TEST_F(RaceInfoConfiguratorTest, ASideJobAlwaysHasTheIndexZero) {
    TrackData track = MakeTrack(TrackType::SideJob);
    // The result is 0 whether an index of 5 or none at all is passed in.
    EXPECT_EQ(configurator_.CreateRaceInfo(GameModeType::Default, 0, track, 5).levelInfo.trackIdx, 0);
    EXPECT_EQ(configurator_.CreateRaceInfo(GameModeType::Default, 0, track, std::nullopt).levelInfo.trackIdx, 0);
}

TEST_F(RaceInfoConfiguratorTest, ATestRideIsFreeAndSetsTheShownBikeAgainstTheStockOne) {
    TrackData track = MakeTrack(TrackType::Normal);
    Session().menuSelectedBikeId = track.opponents[0].bikeId;

    const RaceInfo race = configurator_.CreateRaceInfo(GameModeType::TestRide, 0, track, 0);
    EXPECT_EQ(race.levelInfo.type, TrackType::TestRide);
    EXPECT_FALSE(race.levelInfo.reward);
    EXPECT_EQ(race.levelInfo.fuelNeeded, 0);
    // The recommended rank is the stock opponent's rating here, not the 777 of the track.
    EXPECT_EQ(race.levelInfo.recommendedBikeRank, race.opponentInfo.bikeRatingInfo.rating);
    EXPECT_EQ(race.playerInfo.bikeId, track.opponents[0].bikeId);
    // The shown bike is ridden with all its upgrades, whether or not the player owns it, against a
    // stock bike with none.
    EXPECT_EQ(race.playerInfo.bikeUpgrades, LevelHelper::GetMaxLevels());
    EXPECT_EQ(race.opponentInfo.bikeId, GameData::GetInstance().GetDefaultBikeId());
    EXPECT_EQ(race.opponentInfo.bikeUpgrades, LevelHelper::GetMinLevels());
}

}  // namespace
}  // namespace quartermile
