#pragma once

#include "host/services/bike_rating_manager.h"

namespace quartermile {

/// The least span from a stock rating to the best in which every upgrade is worth a whole point.
inline constexpr int kLeastRatingSpan = 48;

/// Spreads the span from a bike's stock rating to its best over its upgrades, by the weights of their subsystems.
class HeadlessRatingManager final : public BikeRatingManager {
public:
    BikeRatingInfo GetBikeRating(const BikeData& bike, const upgrades::Levels& levels) override;

    // A rating follows from the levels alone, so the one before plays no part.

    BikeRatingInfo GetNextBikeRating(int, const BikeData& bike, const upgrades::Levels& raised) override {
        return GetBikeRating(bike, raised);
    }
    BikeRatingInfo CommitBikeRating(int, const BikeData& bike, const upgrades::Levels& levels) override {
        return GetBikeRating(bike, levels);
    }
};

/// The seconds in which a bike of a positive rating covers a quarter mile: 16 at 100, 8.5 at 1000.
float QuarterMileTimeForRating(int rating);

}  // namespace quartermile
