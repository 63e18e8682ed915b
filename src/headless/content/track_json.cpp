/*
 * Builds a TrackData from JSON and derives what the file does not state: the recommended rating,
 * an opponent's default helmet and trail, and the drop rule of the chest. ReadTrack leads, with
 * ReadOpponent and RatingOf for each opponent and ReadTrackReward for the optional reward. The
 * game data, the rating manager and the chest generator must be in place before it is called.
 */
#include "headless/content/track_json.h"

#include <algorithm>

#include "headless/content/item_json.h"
#include "headless/data/headless_chest_generator.h"
#include "headless/data/headless_game_data.h"
#include "host/services/bike_rating_manager.h"

namespace quartermile {
namespace {

TrackOpponent ReadOpponent(const DataReader& data) {
    data.AllowOnly({"bike", "levels", "helmet", "trail"});
    const HeadlessGameData& gameData = Hosted<HeadlessGameData>();
    const std::optional<DataReader> helmet = data.Find("helmet");
    const std::optional<DataReader> trail = data.Find("trail");

    TrackOpponent opponent;
    opponent.bikeId = ReadBikeId(data["bike"]);
    opponent.upgrades = ReadLevels(data["levels"]);
    opponent.helmetId = helmet ? ReadHelmetId(*helmet) : gameData.GetStartingKit().helmet;
    // The default trail depends on the bike, so the bike must have been read by now.
    opponent.nitroEffectId =
        trail ? ReadNitroEffectId(*trail) : gameData.GetDefaultNitroEffectIdForBike(opponent.bikeId);
    return opponent;
}

int RatingOf(const TrackOpponent& opponent) {
    const BikeData& bike = GameData::GetInstance().GetBike(opponent.bikeId);
    return BikeRatingManager::GetInstance().GetBikeRating(bike, opponent.upgrades).rating;
}

void ReadTrackReward(const DataReader& data, TrackData& track) {
    track.reward = ReadRewardList(data);
    for (const Reward& item : track.reward.items) {
        if (item.type == Reward::Type::BlackMarketCurrency) data.Fail("a race cannot pay black-market currency");
        if (item.type != Reward::Type::Chest) continue;
        // The payout opens one chest, and credits only its cards.
        if (!track.cardsDropRule.empty()) data.Fail("a race pays one chest at most");
        if (Hosted<HeadlessChestGenerator>().HoldsBlueprints(item.cardsRule)) {
            data.Fail("the chest of a race cannot hold blueprints");
        }
        track.cardsDropRule = item.cardsRule;
    }
}

}  // namespace

TrackData ReadTrack(const DataReader& data, TrackType type) {
    const int smallestTank = std::ranges::min(GameData::GetInstance().GetBikes(), {}, &BikeData::fuelPoints).fuelPoints;

    TrackData track;
    track.type = type;
    track.length = data["length"].Named<TrackLength>(kTrackLengthNames);
    // No bike is shut out by the size of its tank: with tanks of 5, 6 and 8 points a track may
    // need 5 at most. Taking the minimum requires at least one bike.
    track.neededFuel = data["fuel"].Int(0, smallestTank);
    for (const DataReader& opponent : data["opponents"].Items(1)) {
        track.opponents.push_back(ReadOpponent(opponent));
        // Opponents rated 275 and 310 make the recommendation 310, in whichever order they are
        // listed.
        track.recommendedBikeRating = std::max(track.recommendedBikeRating, RatingOf(track.opponents.back()));
    }
    // Items(1) asks for at least one opponent, without which front() would be undefined.
    track.SetOpponent(track.opponents.front());
    if (const auto reward = data.Find("reward")) ReadTrackReward(*reward, track);
    return track;
}

}  // namespace quartermile
