/*
 * Assembles the description of a race from the game mode, the track and the session.
 * RaceInfoConfigurator first settles the track's opponent, then has the level, the player and the
 * opponent built from that same track. A test ride takes its own branch in each of the three.
 */
#include "ui/race_info_configurator.h"

#include "host/engine/assertion.h"
#include "host/engine/log.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

PlayerRaceInfo OnBike(const BikeId& bike, const upgrades::Levels& levels) {
    PlayerRaceInfo racer;
    racer.SetBikeInfo(bike, levels);
    return racer;
}

// Serves both as the opponent of a test ride and as the source of its recommended rank, so the two
// agree.
PlayerRaceInfo OnStockBike() { return OnBike(GameData::GetInstance().GetDefaultBikeId(), LevelHelper::GetMinLevels()); }

PlayerRaceInfo CreatePlayer(GameModeType gameMode, const TrackData& track) {
    const GameSession& session = Session();
    PlayerRaceInfo player;
    if (gameMode == GameModeType::TestRide) {
        WriteLog("[RACER CONFIGURATOR] Test Ride player configurator");
        // The bike is the one picked in the menu, which need not be in the profile, so its
        // upgrades come from the track's opponent data. In other modes they are the player's own.
        player = OnBike(session.menuSelectedBikeId, track.opponentBikeUpgrades);
    } else {
        WriteLog("[RACER CONFIGURATOR] Default player configurator");
        player = OnBike(session.playerBikeId, Profile().GetBike(session.playerBikeId).bikeUpgrades);
    }
    player.helmet = session.selectedHelmetId;
    player.nitroEffect = session.playerNitroEffectId;
    return player;
}

PlayerRaceInfo CreateOpponent(GameModeType gameMode, const TrackData& track) {
    PlayerRaceInfo opponent;
    if (gameMode == GameModeType::TestRide) {
        WriteLog("[RACER CONFIGURATOR] Test Ride opponent configurator");
        opponent = OnStockBike();
    } else {
        WriteLog("[RACER CONFIGURATOR] Default opponent configurator");
        opponent = OnBike(track.opponentBike, track.opponentBikeUpgrades);
    }
    opponent.helmet = track.opponentHelmetId;
    opponent.nitroEffect = track.opponentNitro;
    return opponent;
}

}  // namespace

GameLevelInfo LevelInfoConfigurator::CreateLevelInfo(int seasonIndex, const TrackData& track,
                                                     std::optional<int> trackIndex) const {
    const bool isTestRide = gameMode_ == GameModeType::TestRide;
    // A test ride accepts any track type but StarTask, and the other modes accept any but
    // TestRide.
    Assert(track.type != (isTestRide ? TrackType::StarTask : TrackType::TestRide),
           "the game mode has no rule for a track of this type");
    Assert(trackIndex || track.type == TrackType::SideJob, "only a side job has no track index");

    GameLevelInfo level;
    level.tovraFile = track.tovraFile;
    level.trackTitle = track.title;
    level.cardsDropRule = track.cardsDropRule;
    // The fallback is reached only by a side job, as the assertion above demands an index for the
    // rest.
    level.trackIdx = trackIndex.value_or(0);
    level.seasonIdx = seasonIndex;

    if (isTestRide) {
        WriteLog("[LEVEL CONFIGURATOR] Test Ride configurator");
        // Replaces the track's own type. The early return leaves reward and fuel at the defaults
        // of GameLevelInfo, so a test ride does not take them from the track.
        level.type = TrackType::TestRide;
        level.recommendedBikeRank = OnStockBike().bikeRatingInfo.rating;
        return level;
    }

    if (track.type == TrackType::SideJob) {
        WriteLog("[LEVEL CONFIGURATOR] Side Job configurator");
        // Drops an index that was passed along with a side job: 4 becomes 0.
        level.trackIdx = 0;
    } else {
        WriteLog("[LEVEL CONFIGURATOR][NORMAL OR BOSS TRACK] Default configurator");
    }
    level.type = track.type;
    level.reward = track.reward;
    level.fuelNeeded = track.neededFuel;
    level.recommendedBikeRank = track.recommendedBikeRating;
    return level;
}

PlayerRaceInfo RacerInfoConfigurator::CreateRacerInfo(GameModeType gameMode, const TrackData& track,
                                                      bool isPlayer) const {
    return isPlayer ? CreatePlayer(gameMode, track) : CreateOpponent(gameMode, track);
}

RaceInfo RaceInfoConfigurator::CreateRaceInfo(GameModeType gameMode, int seasonIndex, TrackData& track,
                                              std::optional<int> trackIndex) const {
    WriteLog("[RACE CONFIGURATOR] Create race info");
    // Must come before the infos are built, since they read the opponent's bike, upgrades, helmet
    // and nitro from the track. It works on the caller's object, which is why the track is not
    // const here. A star task keeps the opponent it came with.
    if (track.type != TrackType::StarTask) track.CalcRandomOpponent();

    const RacerInfoConfigurator racers;
    return {
        .gameMode = gameMode,
        .levelInfo = LevelInfoConfigurator(gameMode).CreateLevelInfo(seasonIndex, track, trackIndex),
        .playerInfo = racers.CreateRacerInfo(gameMode, track, true),
        .opponentInfo = racers.CreateRacerInfo(gameMode, track, false),
    };
}

}  // namespace quartermile
