/*
 * Puts an even race into the session and steps a running game to chosen moments of it. SetUp
 * starts the game and stages the race, the Enter methods go from there to the track, and the RunTo
 * methods then advance frame by frame until a condition on the live race holds.
 */
#include "support/race_test.h"

#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"
#include "ui/race_info_configurator.h"

namespace quartermile {
namespace {

template <class Condition>
void RunUntil(Driver& driver, Condition holds) {
    // A condition that already holds runs no frame, and one that still fails after 3600 frames
    // throws, so a stuck race cannot hang the test.
    constexpr int kMostFrames = 3600;
    for (int frame = 0; frame < kMostFrames && !holds(); ++frame) driver.RunFrames(1);
    if (!holds()) throw CommandError("the race did not get there");
}

}  // namespace

RaceInfo& SetUpEvenRace() {
    TrackData& track = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0);
    // The reference points into the session, so changes made through it reach the race, and
    // replacing the session's race info overwrites what it refers to.
    RaceInfo& race =
        Session().raceInfo.emplace(RaceInfoConfigurator().CreateRaceInfo(GameModeType::Default, 0, track, 0));
    for (PlayerRaceInfo* racer : {&race.playerInfo, &race.opponentInfo}) {
        racer->SetBikeInfo(GameData::GetInstance().GetDefaultBikeId(), LevelHelper::GetMinLevels());
    }
    Session().SetupCurrentTrack();
    return race;
}

void FitNitro(PlayerRaceInfo& racer) { racer.nitroLevel = upgrades::Level::Level1; }

void RaceTest::SetUp() {
    Start();
    SetUpEvenRace();
}

void RaceTest::EnterPrerace() {
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    driver_->RunFrames(1);
}

void RaceTest::EnterActionPhase() {
    EnterPrerace();
    Play("tap skip_btn");
}

void RaceTest::RunToLaunch() {
    RunUntil(*driver_, [] { return Race().hasStarted; });
}

void RaceTest::RunToPerfectZone() {
    const BikeEngine& engine = Race().player->bikeMechanic.bikeEngine;
    // Only the lower edge of the zone is tested, so revs that are already beyond the zone also end
    // the run at once.
    RunUntil(*driver_, [&] { return engine.currentRPM > engine.gearRpmZones.perfectZone.x; });
}

}  // namespace quartermile
