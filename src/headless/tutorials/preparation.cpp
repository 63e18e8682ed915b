/*
 * Supplies two actions that the state graph runs by name. One prepares the session for the first
 * lesson, if that is still due, and marks the data as ready on the tutorial blackboard. The other
 * emits the trigger that leads on to the lobby.
 */
#include "headless/tutorials/preparation.h"

#include "headless/states/state_machine.h"
#include "host/services/career_data.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "host/services/tutorial_manager.h"

namespace quartermile {
namespace {

/// The career's first ladder race, which the first lesson rides without the career screen having set it up.
void PrepareFirstRace() {
    // A copy, so that drawing an opponent leaves the career data as it was.
    TrackData track = CareerData::GetInstance().GetSeason(0).ladderTracks.front();
    track.CalcRandomOpponent();

    GameSession& session = Session();
    // Replaces any race that the session still holds, so fields not set below have their defaults.
    RaceInfo& race = session.raceInfo.emplace();
    race.levelInfo = {.tovraFile = track.tovraFile,
                      .trackTitle = track.title,
                      .cardsDropRule = track.cardsDropRule,
                      .type = track.type,
                      .reward = track.reward,
                      .fuelNeeded = track.neededFuel,
                      .recommendedBikeRank = track.recommendedBikeRating};
    race.playerInfo.SetBikeInfo(session.playerBikeId, Profile().GetBike(session.playerBikeId).bikeUpgrades);
    race.playerInfo.helmet = session.selectedHelmetId;
    race.playerInfo.nitroEffect = session.playerNitroEffectId;
    race.opponentInfo.SetBikeInfo(track.opponentBike, track.opponentBikeUpgrades);
    race.opponentInfo.helmet = track.opponentHelmetId;
    race.opponentInfo.nitroEffect = track.opponentNitro;
    session.SetupCurrentTrack();
}

void PrepareData() {
    Blackboard& keys = TutorialManager::GetInstance().blackboard;
    if (!keys.GetBoolValue(DoneKey::kBasicStep)) PrepareFirstRace();
    // Raised last, and also when no race was needed: the change makes a tutorial poll due, and a
    // point that starts from it must find the race in place.
    keys.SetBoolValue(kDataPreparationFinished, true);
}

}  // namespace

Preparation::Preparation() {
    StateMachine& machine = Hosted<StateMachine>();
    machine.AddAction("prepareData", PrepareData);
    machine.AddAction("leavePreparation", [] { GameLogic::EmitTrigger("TriggerFromPreparationToLobby"); });
}

}  // namespace quartermile
