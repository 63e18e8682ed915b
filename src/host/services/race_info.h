#pragma once

#include <optional>
#include <string>

#include "host/services/bike_rating_manager.h"
#include "host/services/career_data.h"

namespace quartermile {

enum class GameModeType { Default, TestRide };

struct GameLevelInfo {
    std::string tovraFile;
    std::string trackTitle;
    CardsDropRule cardsDropRule;
    int trackIdx = 0;
    int seasonIdx = 0;
    TrackType type = TrackType::Normal;
    std::optional<RewardList> reward;
    int fuelNeeded = 0;
    int recommendedBikeRank = 0;
};

struct PlayerRaceInfo {
    /// Sets the bike and its levels, and from them the rating and the nitro level.
    void SetBikeInfo(const BikeId& bike, const upgrades::Levels& levels);

    BikeId bikeId;
    upgrades::Levels bikeUpgrades;
    BikeRatingInfo bikeRatingInfo;
    upgrades::Level nitroLevel = upgrades::Level::Level0;
    HelmetId helmet;
    NitroEffectId nitroEffect;
};

/// The set-up of one race.
struct RaceInfo {
    GameModeType gameMode = GameModeType::Default;
    GameLevelInfo levelInfo;
    PlayerRaceInfo playerInfo;
    PlayerRaceInfo opponentInfo;
};

}  // namespace quartermile
