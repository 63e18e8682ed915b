#pragma once

#include <string>
#include <vector>

#include "host/engine/host.h"
#include "host/services/reward.h"

namespace quartermile {

enum class TrackType { Normal, Boss, SideJob, StarTask, TestRide };
enum class TrackLength { QuarterMile, HalfMile };

struct TrackOpponent {
    BikeId bikeId;
    upgrades::Levels upgrades;
    HelmetId helmetId;
    NitroEffectId nitroEffectId;
};

struct TrackData {
    /// Draws one of `opponents` into the four opponent fields.
    void CalcRandomOpponent();
    void SetOpponent(const TrackOpponent& opponent);

    TrackType type = TrackType::Normal;
    TrackLength length = TrackLength::QuarterMile;
    /// The level file.
    std::string tovraFile;
    std::string title;
    CardsDropRule cardsDropRule;
    RewardList reward;
    int neededFuel = 0;
    int recommendedBikeRating = 0;

    /// Never empty.
    std::vector<TrackOpponent> opponents;
    BikeId opponentBike;
    upgrades::Levels opponentBikeUpgrades;
    HelmetId opponentHelmetId;
    NitroEffectId opponentNitro;
};

struct SeasonData {
    TrackData& GetLadderTrack(int index);
    std::vector<TrackData>& GetLadderTracks() { return ladderTracks; }
    std::vector<TrackData>& GetBossTracks() { return bossTracks; }
    TrackData& GetSideJobTrack() { return sideJobTrack; }

    /// A key with its leading "$".
    std::string title;
    std::vector<TrackData> ladderTracks;
    std::vector<TrackData> bossTracks;
    TrackData sideJobTrack;
};

/// The seasons and their tracks, which live, unmoved, for the whole run. Only their drawn opponents change.
class CareerData : public Service<CareerData> {
public:
    virtual int GetSeasonsCount() const = 0;
    /// The season must exist.
    virtual SeasonData& GetSeason(int index) = 0;
    const std::string& GetSeasonTitle(int index) { return GetSeason(index).title; }
};

}  // namespace quartermile
