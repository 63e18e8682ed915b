/*
 * Turns upgrade levels into a rating by integer interpolation between a bike's stock and best
 * figures, then turns that rating into a quarter-mile time.
 */
#include "headless/data/headless_rating_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "headless/data/headless_game_data.h"

namespace quartermile {
namespace {

/// What one level is worth, in the order of `upgrades::Subsystem`.
constexpr std::array<int, upgrades::kSubsystems.size()> kWeights{5, 4, 3, 3, 5, 4};
constexpr int kFullWeight = std::accumulate(kWeights.begin(), kWeights.end(), 0) * ToInt(upgrades::Level::Level6);
// One level adds span * weight / `kFullWeight` points; this keeps that at 1 or more for the
// lightest subsystem at the least span.
static_assert(kLeastRatingSpan * std::ranges::min(kWeights) >= kFullWeight);

}  // namespace

BikeRatingInfo HeadlessRatingManager::GetBikeRating(const BikeData& bike, const upgrades::Levels& levels) {
    int weight = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) weight += kWeights[i] * ToInt(levels.values[i]);

    const BikeFigures& figures = Hosted<HeadlessGameData>().GetBikeFigures(bike.bikeId);
    // Multiplied before dividing, or the fraction would be cut to 0. From 200 to 300, half the
    // full weight gives 250.
    const int rating = figures.stockRating + (figures.maxRating - figures.stockRating) * weight / kFullWeight;
    return {rating, QuarterMileTimeForRating(rating)};
}

float QuarterMileTimeForRating(int rating) {
    constexpr double kTimeAt100 = 16;
    constexpr double kTimeAt1000 = 8.5;
    // Each tenfold rise in rating multiplies the time by 8.5 / 16.
    return static_cast<float>(kTimeAt100 * std::pow(kTimeAt1000 / kTimeAt100, std::log10(rating / 100.0)));
}

}  // namespace quartermile
