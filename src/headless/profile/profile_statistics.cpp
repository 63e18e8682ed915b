/*
 * Loads, saves and updates the player's statistics. Two tables pair each JSON key with a member,
 * and both reading and writing walk them, so a new statistic needs one row to be loaded and saved.
 * CountRace updates totals and KeepBestTime the records; neither calls the other.
 */
#include "headless/profile/profile_statistics.h"

#include <nlohmann/json.hpp>

#include "headless/profile/saturating.h"
#include "host/engine/units.h"

namespace quartermile {
namespace {

// Near this cap neighbouring floats lie 64 apart, so a race's few hundred metres still register.
constexpr float kLongestDistance = 1e9f;

// The keys are the save format: renaming one cuts existing saves off from their value.
constexpr std::pair<const char*, int PlayerStatistics::*> kCounts[]{
    {"racesEntered", &PlayerStatistics::racesCount},
    {"pvpRacesEntered", &PlayerStatistics::pvpRacesCount},
    {"races", &PlayerStatistics::finishedRacesCount},
    {"pvpRaces", &PlayerStatistics::finishedPvpRacesCount},
    {"wins", &PlayerStatistics::winCountRegular},
    {"pvpWins", &PlayerStatistics::winCountPvp},
    {"score", &PlayerStatistics::score},
    {"playTime", &PlayerStatistics::totalPlayTime},
};

constexpr std::pair<const char*, float PlayerStatistics::*> kMeasures[]{
    {"distance", &PlayerStatistics::distanceDriven},
    {"bestQuarterMile", &PlayerStatistics::quarterMileBestTime},
    {"bestHalfMile", &PlayerStatistics::halfMileBestTime},
};

}  // namespace

PlayerStatistics ReadStatistics(const DataReader& data) {
    PlayerStatistics statistics;
    for (const auto& [key, count] : kCounts) statistics.*count = data[key].Int();
    for (const auto& [key, measure] : kMeasures) statistics.*measure = data[key].Float(0);
    return statistics;
}

Json ToJson(const PlayerStatistics& statistics) {
    Json data;
    for (const auto& [key, count] : kCounts) data[key] = statistics.*count;
    for (const auto& [key, measure] : kMeasures) data[key] = statistics.*measure;
    return data;
}

void CountRace(PlayerStatistics& statistics, const TrackData& track, const RacerResult& result) {
    // Any length other than the quarter mile counts as half a mile.
    const float metres = kMetresPerMile / (track.length == TrackLength::QuarterMile ? 4 : 2);
    statistics.distanceDriven = std::min(statistics.distanceDriven + metres, kLongestDistance);
    statistics.racesCount = SaturatingAdd(statistics.racesCount, 1);
    statistics.finishedRacesCount = SaturatingAdd(statistics.finishedRacesCount, 1);
    // Distance and race counts are already added, so a lost race counts there too.
    if (!result.isWinner) return;
    statistics.winCountRegular = SaturatingAdd(statistics.winCountRegular, 1);
    statistics.score = SaturatingAdd(statistics.score, track.recommendedBikeRating);
}

bool KeepBestTime(PlayerStatistics& statistics, TrackLength length, float seconds) {
    float& best = length == TrackLength::QuarterMile ? statistics.quarterMileBestTime : statistics.halfMileBestTime;
    // Zero stands for no time yet. From 0, a time of 12.5 is kept; after it 13.0 is not, nor is an
    // equal 12.5.
    const bool isBest = seconds > 0 && (best == 0 || seconds < best);
    if (isBest) best = seconds;
    return isBest;
}

}  // namespace quartermile
