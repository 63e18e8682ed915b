#include "headless/rewards/results_flow.h"

#include "headless/states/state_machine.h"
#include "host/engine/format.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/cheat_params.h"
#include "host/services/game_session.h"
#include "host/services/player_profile.h"
#include "host/services/race_event.h"
#include "host/services/star_task.h"

namespace quartermile {
namespace {

bool UsesFuel() { return Build().VERSION_IS_FREEMIUM && !IsTestRide(); }

bool RaceCostsFuel() { return UsesFuel() && !Cheats::CheatParams::GetInstance().RacesDontRequireFuel; }

bool HasRaceFuel() {
    return Profile().IsEnoughFuelPoints(Session().playerBikeId, CurrentRaceInfo().levelInfo.fuelNeeded);
}

void TakeRaceFuel() {
    if (RaceCostsFuel()) Profile().RemoveFuelPoints(Session().playerBikeId, CurrentRaceInfo().levelInfo.fuelNeeded);
}

/// A won race has paid its reward and moved the career on, so it is never offered again. A star task has not,
/// until its objective is met too.
bool CanRaceAgain() {
    const bool missedStar = CurrentRaceInfo().levelInfo.type == TrackType::StarTask && !IsCurrentStarTaskCompleted();
    return IsTestRide() || !Race().DidPlayerWin() || missedStar;
}

void ShowTime(const Widget& root, std::string_view panel, float seconds) {
    root.Require(panel)->Require<TextLabel>("player_time")->SetText(Format("%.3f", seconds));
}

void FillResults() {
    const Widget& root = *Hosted<StateMachine>().GetScreenLayout()->GetRoot();
    ShowTime(root, "player_info", Race().playerRaceInfo.raceTime);
    ShowTime(root, "rival_info", Race().enemy->ratingInfo.time);

    // These only ever hide, as the screen and the tutorials have had their say by now.
    const WidgetPtr buttons = root.Require("bottom_buttons");
    if (!CanRaceAgain()) buttons->Require("restart_btn")->SetVisible(false);
    if (!UsesFuel()) buttons->Require("tearing")->SetVisible(false);
}

}  // namespace

ResultsFlow::ResultsFlow() {
    StateMachine& machine = Hosted<StateMachine>();
    machine.AddAction("fillResults", FillResults);
    machine.AddAction("takeRaceFuel", TakeRaceFuel);
    machine.AddCondition("testRide", IsTestRide);
    machine.AddCondition("canRaceAgain", CanRaceAgain);
    machine.AddCondition("raceCostsFuel", RaceCostsFuel);
    machine.AddCondition("hasRaceFuel", HasRaceFuel);
}

}  // namespace quartermile
