#include "headless/tutorials/headless_recollection_manager.h"

#include "headless/host_events.h"
#include "headless/states/state_machine.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"

namespace quartermile {
namespace {

PlayerRaceInfo OnStockBike(const HelmetId& helmet, const NitroEffectId& trail) {
    PlayerRaceInfo racer;
    racer.SetBikeInfo(GameData::GetInstance().GetDefaultBikeId(), LevelHelper::GetMinLevels());
    racer.helmet = helmet;
    racer.nitroEffect = trail;
    return racer;
}

RaceInfo MakeReplayRace(upgrades::Level nitroLevel) {
    const TrackData& track = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0);
    RaceInfo race;
    race.gameMode = GameModeType::TestRide;
    race.playerInfo = OnStockBike(Session().selectedHelmetId, Session().playerNitroEffectId);
    race.playerInfo.nitroLevel = nitroLevel;
    race.opponentInfo = OnStockBike(track.opponentHelmetId, track.opponentNitro);
    race.levelInfo.type = TrackType::TestRide;
    race.levelInfo.tovraFile = track.tovraFile;
    race.levelInfo.trackTitle = track.title;
    race.levelInfo.recommendedBikeRank = race.opponentInfo.bikeRatingInfo.rating;
    return race;
}

}  // namespace

HeadlessRecollectionManager::HeadlessRecollectionManager() {
    Hosted<StateMachine>().AddCondition("isLessonReplay", [this] { return replaying_; });
    listeners_.Add<LevelBuildingEvent>(Hosted<HostEvents>(), [this](const LevelBuildingEvent& event) {
        if (event.levelType == ZD_Type::Menu) replaying_ = false;
    });
}

void HeadlessRecollectionManager::StartReplay(upgrades::Level nitroLevel) {
    replaying_ = true;
    Session().raceInfo = MakeReplayRace(nitroLevel);
    Session().SetupCurrentTrack();
    GameLogic::EmitTrigger("start_lesson_replay");
}

}  // namespace quartermile
