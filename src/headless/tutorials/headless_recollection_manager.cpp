/*
 * Sets up the replay of a lesson. A start raises the replay flag, writes a test ride into the
 * session, sets up its track and makes the named tutorial point active. The nitro lessons then
 * emit a trigger for the state graph, while the basic lesson leaves the asking to its point. The
 * graph reads the flag through a condition, and the flag falls when a menu level is building.
 */
#include "headless/tutorials/headless_recollection_manager.h"

#include "headless/host_events.h"
#include "headless/states/state_machine.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/tutorial_manager.h"

namespace quartermile {
namespace {

// Starts from the minimum levels and raises nitro alone, so the player's own bike and upgrades
// play no part.
PlayerRaceInfo OnStockBike(const HelmetId& helmet, const NitroEffectId& trail, upgrades::Level nitroLevel) {
    upgrades::Levels levels = LevelHelper::GetMinLevels();
    levels[upgrades::Subsystem::Nitro] = nitroLevel;
    PlayerRaceInfo racer;
    racer.SetBikeInfo(GameData::GetInstance().GetDefaultBikeId(), levels);
    racer.helmet = helmet;
    racer.nitroEffect = trail;
    return racer;
}

RaceInfo MakeReplayRace(upgrades::Level nitroLevel) {
    const TrackData& track = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0);
    RaceInfo race;
    race.gameMode = GameModeType::TestRide;
    race.playerInfo = OnStockBike(Session().selectedHelmetId, Session().playerNitroEffectId, nitroLevel);
    race.opponentInfo = OnStockBike(track.opponentHelmetId, track.opponentNitro, upgrades::Level::Level0);
    race.levelInfo.type = TrackType::TestRide;
    race.levelInfo.tovraFile = track.tovraFile;
    race.levelInfo.trackTitle = track.title;
    // Read from the opponent's info, so the opponent must be filled in first.
    race.levelInfo.recommendedBikeRank = race.opponentInfo.bikeRatingInfo.rating;
    return race;
}

}  // namespace

HeadlessRecollectionManager::HeadlessRecollectionManager() {
    // The graph needs this name by `StateMachine::Start`, so this object must be built before that
    // call.
    Hosted<StateMachine>().AddCondition("isLessonReplay", [this] { return replaying_; });
    listeners_.Add<LevelBuildingEvent>(Hosted<HostEvents>(), [this](const LevelBuildingEvent& event) {
        if (event.levelType == ZD_Type::Menu) replaying_ = false;
    });
}

void HeadlessRecollectionManager::StartBasicTutorial() {
    // This point asks for its race itself.
    Start("RecollectionStartingPhaseTutorialPoint", upgrades::Level::Level0);
}

void HeadlessRecollectionManager::Start(std::string_view firstPoint, upgrades::Level nitroLevel) {
    replaying_ = true;
    // The race is in place before the point becomes active, because activation runs the point's
    // `Init` at once.
    Session().raceInfo = MakeReplayRace(nitroLevel);
    Session().SetupCurrentTrack();
    TutorialManager::GetInstance().SetActivePoint(firstPoint);
}

void HeadlessRecollectionManager::StartWithNitro(std::string_view firstPoint) {
    Start(firstPoint, upgrades::Level::Level1);
    GameLogic::EmitTrigger("start_lesson_replay");
}

}  // namespace quartermile
