/*
 * Takes a lesson from waiting for the action phase, through the race, to the next point once the
 * player finishes. `OnInit` waits for the phase, `OnStateEntered` opens teaching and adds the
 * finish listener, and detaching the layout closes teaching again. Derived lessons that override
 * these must call them too, or the gate never opens.
 */
#include "game/tutorial/lessons/race_point.h"

#include "host/engine/frame_clock.h"
#include "host/engine/sound_player.h"
#include "host/services/game.h"
#include "host/services/race_event.h"

namespace quartermile {

RacePoint::RacePoint(TutorialManager& owner, std::string id, RacePointSetup setup)
    : ScreenPoint(owner, std::move(id), setup.log), setup_(setup) {
    if (setup.allowsBackKey) AllowHardwareBackButton();
}

void RacePoint::OnInit() {
    inActionPhase_ = false;
    AwaitState<EnteredActionPhaseEvent>();
    listeners_.Add<&RacePoint::OnGamePauseEntered>(GameLogic::GetEventTarget(), this);
}

void RacePoint::OnStateEntered() {
    LogTagged("Entered action phase");
    inActionPhase_ = true;
    listeners_.Add<PlayerFinishedEvent, &RacePoint::OnRaceEventFinished>(Game::GetInstance(), this);
}

// With the flag down `IsTeaching()` is false, so the lessons' updates and handlers stop touching a
// screen that has gone.
void RacePoint::OnLayoutDetached() { inActionPhase_ = false; }

void RacePoint::Freeze(float transitionMs) {
    SetTimeScale(0, transitionMs);
    SoundPlayer::GetInstance().PauseAll();
    isPaused = true;
}

void RacePoint::Thaw(float transitionMs) {
    SetTimeScale(1, transitionMs);
    ResumeSounds();
}

// Apart from `Thaw` for callers that set the time scale themselves.
void RacePoint::ResumeSounds() {
    SoundPlayer::GetInstance().ResumeAll();
    isPaused = false;
}

void RacePoint::OnGamePauseEntered(const EnteredGamePauseEvent& event) {
    LogHandler("OnGamePauseEntered");
    setup_.processPauseWidget(*event.root);
}

void RacePoint::OnRaceEventFinished() {
    LogTagged("Race event finished");
    manager.SetActivePoint(setup_.next);
}

}  // namespace quartermile
