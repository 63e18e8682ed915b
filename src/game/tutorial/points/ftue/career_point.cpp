/*
 * Opens a tutorial step on the career screen, or skips the step if its race is no longer on offer.
 * On the normal path the step begins, the game is sent to the career screen, and the attached
 * layout is stripped, given its overlay and wired so that a race button hands over to the next
 * point.
 */
#include "game/tutorial/points/ftue/career_point.h"

#include "game/tutorial/points/ftue/steps.h"
#include "game/tutorial/screen_utilities.h"
#include "host/services/build_constants.h"
#include "host/services/player_profile.h"

namespace quartermile {

CareerPoint::CareerPoint(TutorialManager& owner, std::string id, Setup setup)
    : ScreenPoint(owner, std::move(id)), setup_(setup) {}

bool CareerPoint::IsTriggered() { return IsStepDue(setup_.stepKey); }

// The index counts from zero: with five ladder tracks, 4 is still open and 5 means that the ladder
// is done.
bool CareerPoint::IsRaceOpen(const progress::Season& firstSeason) const {
    return firstSeason.GetCurrentLadderTrackIndex() < firstSeason.GetLadderTracksCount();
}

void CareerPoint::OnInit() {
    // Debug commands can move the career past the step, which would then leave nothing to tap.
    if (Profile().GetCurrentSeasonIndex() > 0 || !IsRaceOpen(Profile().GetSeason(0))) {
        // The step is marked as passed before leaving, so that it does not come due again, and the
        // empty id names no point to follow.
        PassStep(setup_.stepKey);
        EnableInterruptions();
        return manager.SetActivePoint("");
    }
    BeginStep();
    GameLogic::EmitTrigger("TriggerFromPreparationToCareer");
    AwaitState<EnteredCareerEvent>();
}

void CareerPoint::OnLayoutAttached() {
    ProcessCareerLayout();
    overlay_.Load(setup_.overlay);
    overlay_.Show();
    ChangeTopBarElementsVisibility(false);
    HandOverOn(RaceButton("race_btn"));
    HandOverOn(RaceButton("race_medium_rank_btn"));
}

// Undoes the hiding done in `OnLayoutAttached`; without it the top bar would stay stripped after
// this screen.
void CareerPoint::OnLayoutDetached() { ChangeTopBarElementsVisibility(true); }

void CareerPoint::ProcessCareerLayout() {
    for (const char* id : {"boss", "side_job_race", "bottom"}) Screen().Require(id)->SetVisible(false);
    Screen().Require("bike_info")->Require("garage_btn")->SetVisible(false);
}

// In an edition that is not freemium, "race_btn" becomes "race_btn_pre".
Widget& CareerPoint::RaceButton(std::string id) const {
    return *Screen().Require(Build().VERSION_IS_FREEMIUM ? id : id + "_pre");
}

void CareerPoint::HandOverOn(Widget& raceButton) {
    OnceReleased(raceButton, [this] { manager.SetActivePoint(setup_.next); });
}

}  // namespace quartermile
