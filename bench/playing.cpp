/*
 * Moves a running game from screen to screen for the benchmarks by emitting its triggers and then
 * running frames through the driver. The functions share the game's session and profile
 * singletons, so a game must be running, and RideToResults continues from where EnterFirstRace
 * stops.
 */
#include "playing.h"

#include "console/rider.h"
#include "host/engine/screen_manager.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "ui/race_info_configurator.h"

namespace quartermile {

void Follow(Driver& driver, std::string_view trigger) {
    GameLogic::EmitTrigger(trigger);
    driver.RunFrames(1);
    ScreenManager::GetInstance().ForceLayout();
}

void EnterFirstRace(Driver& driver, TrackType type) {
    TrackData& track = CareerData::GetInstance().GetSeason(0).GetLadderTrack(0);
    Session().raceInfo = RaceInfoConfigurator().CreateRaceInfo(GameModeType::Default, 0, track, 0);
    // Overrides the type after CreateRaceInfo has filled the race info, but before the track is
    // set up and the trigger goes out, so the same ladder track can also serve as a StarTask race.
    Session().raceInfo->levelInfo.type = type;
    Session().SetupCurrentTrack();
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
    driver.Until("GamePlay");
}

void RideToResults(Driver& driver) {
    RideRace(driver, RidingStyle::Well);
    driver.Until("FinishPopUpCommon");
}

void OwnEverything() {
    const GameData& data = GameData::GetInstance();
    PlayerProfile& profile = Profile();
    for (const BikeData& bike : data.GetBikes()) {
        // A bike whose blueprint cost is zero gets no blueprint entry, but still the bike itself
        // and one card for each subsystem.
        const int blueprints = data.GetBlueprintCostForBike(bike.bikeId);
        if (blueprints > 0) profile.AddBlueprint({bike.bikeId, blueprints});
        profile.AddBike({bike.bikeId, LevelHelper::GetMinLevels(), bike.fuelPoints, bike.fuelPoints});
        for (const upgrades::Subsystem subsystem : upgrades::kSubsystems) {
            profile.AddBikeUpgradeCards({subsystem, Card::Rarity::BikeSpecific, bike.bikeId, 1});
        }
    }
    for (const HelmetData& helmet : data.GetHelmets()) profile.AddHelmet(helmet.helmetId);
    for (const NitroEffectData& trail : data.GetNitroEffects()) profile.AddNitroEffect(trail.nitroEffectId);
}

}  // namespace quartermile
