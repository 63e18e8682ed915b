#pragma once

#include "host/engine/host.h"
#include "host/services/upgrades.h"

namespace quartermile {

struct BikeData;

struct BikeRatingInfo {
    int rating = 0;
    /// The seconds that go with the rating; on a racer, its time in this race.
    float time = 0;
};

/// Rates a bike by how fast it is. Every upgrade raises the rating.
class BikeRatingManager : public Service<BikeRatingManager> {
public:
    virtual BikeRatingInfo GetBikeRating(const BikeData& bike, const upgrades::Levels& levels) = 0;
    /// What a bike now rated `currentRating` would be rated with the `raised` levels.
    virtual BikeRatingInfo GetNextBikeRating(int currentRating, const BikeData& bike,
                                             const upgrades::Levels& raised) = 0;
    /// The rating of a bike that has just been upgraded to `levels`: the one that `GetNextBikeRating` promised.
    virtual BikeRatingInfo CommitBikeRating(int oldRating, const BikeData& bike, const upgrades::Levels& levels) = 0;
};

}  // namespace quartermile
