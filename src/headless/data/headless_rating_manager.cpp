#include "headless/data/headless_rating_manager.h"

#include <cmath>

#include "headless/data/headless_game_data.h"

namespace quartermile {

BikeRatingInfo HeadlessRatingManager::GetBikeRating(const BikeData& bike, const upgrades::Levels& levels) {
    int upgradesMade = 0;
    for (const upgrades::Level level : levels.values) upgradesMade += ToInt(level);

    const BikeSpec& spec = Hosted<HeadlessGameData>().GetBikeSpec(bike.bikeId);
    const int rating = spec.stockRating + (spec.maxRating - spec.stockRating) * upgradesMade / kUpgradesPerBike;
    return {rating, QuarterMileTimeForRating(rating)};
}

float QuarterMileTimeForRating(int rating) {
    constexpr double kTimeAt100 = 16;
    constexpr double kTimeAt1000 = 8.5;
    return static_cast<float>(kTimeAt100 * std::pow(kTimeAt1000 / kTimeAt100, std::log10(rating / 100.0)));
}

}  // namespace quartermile
