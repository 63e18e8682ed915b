#pragma once

#include <optional>

#include "host/services/race_info.h"

namespace quartermile {

/// Builds the level part of a race's set-up, for one game mode.
class LevelInfoConfigurator {
public:
    explicit LevelInfoConfigurator(GameModeType gameMode) : gameMode_(gameMode) {}

    /// The game mode must have a rule for the track's type. Only a side job may come without an index.
    GameLevelInfo CreateLevelInfo(int seasonIndex, const TrackData& track, std::optional<int> trackIndex) const;

private:
    GameModeType gameMode_;
};

/// Builds one racer's part of a race's set-up, with the opponent that the track has now.
class RacerInfoConfigurator {
public:
    PlayerRaceInfo CreateRacerInfo(GameModeType gameMode, const TrackData& track, bool isPlayer) const;
};

class RaceInfoConfigurator {
public:
    /// Draws the track's opponent anew, unless the track is a star task's.
    RaceInfo CreateRaceInfo(GameModeType gameMode, int seasonIndex, TrackData& track,
                            std::optional<int> trackIndex) const;
};

}  // namespace quartermile
