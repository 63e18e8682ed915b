/*
 * Holds the two ways out of a replay and the settings its points share. ReturnToTutorialsPage ends
 * one that is finished and moves to the settings, while AbandonReplay only cleans up, since the
 * player is already leaving.
 */
#include "game/tutorial/points/recollection/replay.h"

#include <utility>

#include "host/engine/frame_clock.h"
#include "host/engine/sound_player.h"
#include "host/services/game.h"
#include "host/services/scene_world.h"
#include "ui/settings/settings.h"

namespace quartermile {

void ReturnToTutorialsPage() {
    TutorialManager::GetInstance().SetActivePoint("");
    // The page is chosen before the trigger, so that it is already set when the settings open.
    Settings::GetInstance().StartPage = Settings::Pages::Tutorials;
    GameLogic::EmitTrigger("Trigger.ToSettings");
}

void AbandonReplay() {
    TutorialManager& manager = TutorialManager::GetInstance();
    // The point must be released from its pause while it is still the active one; a point has to
    // be active when this is called.
    manager.GetActivePoint()->isPaused = false;
    manager.SetActivePoint("");
    SetTimeScale(1);
    SoundPlayer::GetInstance().ResumeAll();
}

void AbandonReplayWithTheRace(ListenerGroup& listeners) {
    listeners.Add<LevelUnloadEvent>(Game::GetInstance(), [] { AbandonReplay(); });
}

RacePointSetup ReplaySetup(std::string_view overlay, std::string_view next) {
    return {.overlay = overlay,
            .next = next,
            .log = PointLog::Silent(),
            .processPauseWidget = ProcessRecollectionPauseWidget};
}

ReplayResultPoint::ReplayResultPoint(TutorialManager& owner, std::string id)
    : Replayed(owner, std::move(id), "", PointLog::Silent()) {}

void ReplayResultPoint::ProcessRaceResultLayout() {
    ResultPoint::ProcessRaceResultLayout();
    Screen().Require("level")->SetVisible(false);
}

}  // namespace quartermile
