/*
 * Moves the state machine through a race. The machine calls in through named actions, and the code
 * answers with triggers, either at once or after a delay kept in `nextTrigger_`. There is one such
 * slot, so a newly timed trigger replaces the one that was waiting.
 */
#include "headless/race/race_flow.h"

#include "headless/race/headless_race.h"
#include "headless/states/state_machine.h"
#include "host/engine/frame_clock.h"
#include "host/services/game.h"

namespace quartermile {
namespace {

// As long as the sweep of the start camera in race_cameras.cpp; change both together.
constexpr float kIntroSeconds = 3;
constexpr float kSecondsToOutcome = 1.5f;

}  // namespace

RaceFlow::RaceFlow() {
    StateMachine& machine = Hosted<StateMachine>();
    machine.AddAction("EnteredPreraceEvent", [this] { EnterPrerace(); });
    machine.AddAction("beginActionPhase", [this] { BeginActionPhase(); });
    machine.AddAction("leaveRacePhase", [this] { LeavePhase(); });
    machine.AddAction("IntroCinematicSkippedEvent", [] { Game::GetInstance().Dispatch(IntroCinematicSkippedEvent{}); });
    machine.AddAction("ActionPhaseIsGonnaRestartEvent",
                      [] { Game::GetInstance().Dispatch(ActionPhaseIsGonnaRestartEvent{}); });

    HostEvents& host = Hosted<HostEvents>();
    listeners_.Add<SimulateEvent, &RaceFlow::OnSimulate>(host, this);
    listeners_.Add<RaceDecidedEvent>(host, [this] { nextTrigger_ = {"to_raceOutcome", kSecondsToOutcome}; });
}

void RaceFlow::EnterPrerace() {
    // Listeners may set `skipPrerace` on this object, so it is read only after the dispatch.
    EnteredPreraceEvent event;
    GameLogic::GetEventTarget().Dispatch(event);
    if (event.skipPrerace) {
        GameLogic::EmitTrigger("skip_Prerace");
    } else {
        nextTrigger_ = {"to_ActionPhase", kIntroSeconds};
    }
}

void RaceFlow::BeginActionPhase() {
    instruments_.emplace(*Hosted<StateMachine>().GetScreenLayout()->GetRoot(), Hosted<HeadlessRace>().GetTrackLength());
    // Fills the instruments now, so that they do not wait for the next simulation step.
    ShowInstruments();
    Game::GetInstance().Dispatch(StartCameraFinishedEvent{});
    Race().countdown->Activate();
}

void RaceFlow::LeavePhase() {
    // A trigger still waiting would otherwise fire in a later phase.
    nextTrigger_.reset();
    instruments_.reset();
}

void RaceFlow::OnSimulate() {
    if (instruments_) ShowInstruments();
    if (!nextTrigger_) return;
    nextTrigger_->secondsLeft -= RealFrameTime();
    // Fires in the first step that uses up the time: 1.5 seconds at 0.4 a step leave 1.1, 0.7, 0.3
    // and -0.1, so the fourth step fires.
    if (nextTrigger_->secondsLeft > 0) return;
    GameLogic::EmitTrigger(nextTrigger_->name);
    nextTrigger_.reset();
}

void RaceFlow::ShowInstruments() {
    const HeadlessRace& race = Hosted<HeadlessRace>();
    instruments_->Show(race.GetPlayerBike(), race.GetOpponentBike());
}

}  // namespace quartermile
