#pragma once

#include "headless/content/data_reader.h"
#include "host/services/career_data.h"

namespace quartermile {

/// Reads "length", "fuel", "opponents" and, if it is there, "reward"; the title and the level file are left to the
/// caller. The track recommends the rating of its strongest opponent, and starts out with its first one.
/// Throws `ContentError`.
TrackData ReadTrack(const DataReader& data, TrackType type);

}  // namespace quartermile
