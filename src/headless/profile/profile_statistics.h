#pragma once

#include "headless/content/data_reader.h"
#include "host/services/career_data.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"

namespace quartermile {

PlayerStatistics ReadStatistics(const DataReader& data);
Json ToJson(const PlayerStatistics& statistics);

/// Counts a finished race. A win scores the rating that the track recommends.
void CountRace(PlayerStatistics& statistics, const TrackData& track, const RacerResult& result);

/// Keeps the time, and answers true, when it is the best yet over that length.
bool KeepBestTime(PlayerStatistics& statistics, TrackLength length, float seconds);

}  // namespace quartermile
