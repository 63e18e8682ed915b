/*
 * Implements the points that the steps chain together: a career screen with one way on, a race
 * result that can send the player back to the race, a cards popup and an upgrades screen. They
 * wait for the event of their screen, trim that screen once its layout is attached, and hook a
 * button that makes the next point active by id. The career point checks whether the step is due,
 * and the upgrade point marks it as passed when RACES is pressed.
 */
#include "game/tutorial/points/ftue/step_points.h"

#include <algorithm>

#include "game/tutorial/points/ftue/steps.h"
#include "game/tutorial/screen_utilities.h"
#include "host/services/build_constants.h"
#include "host/services/player_profile.h"
#include "ui/popups/finish_common.h"
#include "ui/upgrades/upgrades_layout.h"

namespace quartermile {

CareerPoint::CareerPoint(TutorialManager& owner, std::string id, Setup setup)
    : ScreenPoint(owner, std::move(id)), setup_(setup) {}

bool CareerPoint::IsTriggered() { return IsStepDue(setup_.stepKey); }

bool CareerPoint::IsRaceOpen(const progress::Season& firstSeason) const {
    // With 8 ladder tracks, index 7 is the last race still open, and index 8 means that none is
    // left.
    return firstSeason.GetCurrentLadderTrackIndex() < firstSeason.GetLadderTracksCount();
}

void CareerPoint::OnInit() {
    // Debug commands can move the career past the step, which would then leave nothing to tap.
    if (Profile().GetCurrentSeasonIndex() > 0 || !IsRaceOpen(Profile().GetSeason(0))) {
        // Passed here so that the step is not due again. No screen is awaited on this path, and
        // the empty id leaves no point to follow.
        PassStep(setup_.stepKey);
        EnableInterruptions();
        return manager.SetActivePoint("");
    }
    BeginStep();
    GameLogic::EmitTrigger("TriggerFromPreparationToCareer");
    AwaitState<EnteredCareerEvent>();
}

void CareerPoint::OnLayoutAttached() {
    // Runs before the overlay is loaded, so an override of ProcessCareerLayout cannot use overlay_
    // yet.
    ProcessCareerLayout();
    overlay_.Load(setup_.overlay);
    overlay_.Show();
    ChangeTopBarElementsVisibility(false);
    HandOverOn(RaceButton("race_btn"));
}

void CareerPoint::OnLayoutDetached() { ChangeTopBarElementsVisibility(true); }

void CareerPoint::ProcessCareerLayout() {
    for (const char* id : {"boss", "side_job_race", "bottom"}) Screen().Require(id)->SetVisible(false);
    Screen().Require("bike_info")->Require("garage_btn")->SetVisible(false);
}

Widget& CareerPoint::RaceButton(std::string id) const {
    // Asked for `race_btn`, an edition that is not freemium looks up `race_btn_pre`.
    return *Screen().Require(Build().VERSION_IS_FREEMIUM ? id : id + "_pre");
}

void CareerPoint::HandOverOn(Widget& raceButton) {
    OnceReleased(raceButton, [this] { manager.SetActivePoint(setup_.next); });
}

RetryResultPoint::RetryResultPoint(TutorialManager& owner, std::string id, Setup setup)
    : ResultPoint(owner, std::move(id), setup.next), setup_(setup) {}

void RetryResultPoint::ProcessRaceResultLayout() {
    // A win is left to ResultPoint, which got the next id in the constructor; the rest is for a
    // loss.
    if (playerWon_) return ResultPoint::ProcessRaceResultLayout();

    Screen().RequireChild("v")->SetVisible(false);
    overlay_.Load(setup_.lossOverlay);
    OnceReleased(*overlay_->Require("restart_btn"), [this] { OnRestartButtonReleased(); });
    overlay_.AttachTo(layout_);
}

void RetryResultPoint::OnRestartButtonReleased() {
    // The sum is read from the popup before the restart trigger can take it away. If the popup
    // counts 120 coins, 120 are removed, so repeated losses earn nothing.
    Profile().RemoveSoftCurrency(LayoutCast<FinishPopUpCommon>(layout_)->GetTotalCoinsAmount());
    GameLogic::EmitTrigger("RaceRestart");
    manager.SetActivePoint(setup_.racePoint);
}

CardsPoint::CardsPoint(TutorialManager& owner, std::string id, std::string_view next)
    : ScreenPoint(owner, std::move(id)), next_(next) {}

void CardsPoint::OnLayoutAttached() {
    ProcessCardsPopUpLayout();
    OnceReleased(*Screen().Require("garage_btn"), [this] { OnGarageButtonReleased(); });
}

void CardsPoint::ProcessCardsPopUpLayout() const {
    // The popup shows the button itself once the cards are dealt, but leaves its container alone.
    Screen().Require("forward_btn")->GetParent()->SetVisible(false);
}

UpgradePoint::UpgradePoint(TutorialManager& owner, std::string id, std::string_view stepKey, std::string_view next)
    : ScreenPoint(owner, std::move(id)), stepKey_(stepKey), next_(next) {}

void UpgradePoint::OnInit() {
    GameLogic::EmitTrigger("to_GS_Upgrade");
    AwaitState<EnteredUpgradesEvent>();
}

void UpgradePoint::OnLayoutAttached() {
    HideGetCardsButtons();
    ChangeTopBarElementsVisibility(false);
    // Counted before the first press, since an upgrade can change which buttons are visible. With
    // a count of 0, RACES is shown at once.
    availableUpgradeCount_ = GetAvailableUpgradeCount();
    performedUpgradeCount_ = 0;
    listeners_.Add(Screen(), this, &UpgradePoint::OnButtonReleased, false);

    const WidgetPtr racesButton = Screen().Require("redirect_btn");
    OnceReleased(*racesButton, [this] { OnRacesButtonReleased(); });
    racesButton->SetVisible(availableUpgradeCount_ == 0);
}

void UpgradePoint::OnLayoutDetached() { ChangeTopBarElementsVisibility(true); }

void UpgradePoint::OnButtonReleased(const ButtonBoxReleasedEvent& event) {
    if (event.button->GetId() != "upgrade_btn") return;
    // The row has acted on the release already, and may now ask for cards.
    HideGetCardsButtons();
    // Presses are counted, not rows: with 3 upgrades on offer, the first two presses return here
    // and the third brings RACES.
    if (++performedUpgradeCount_ != availableUpgradeCount_) return;

    Screen().Require("redirect_btn")->SetVisible(true);
    OnUpgradesPerformed();
    // The arguments have to match those of the Add call in OnLayoutAttached, so that the same
    // listener is meant.
    listeners_.Remove(Screen(), this, &UpgradePoint::OnButtonReleased, false);
}

void UpgradePoint::OnRacesButtonReleased() {
    // Marked before the hand-over, which ends this point.
    PassStep(stepKey_);
    manager.SetActivePoint(next_);
}

void UpgradePoint::HideGetCardsButtons() const {
    for (const auto& [subsystem, row] : LayoutCast<UI::UpgradesLayout>(layout_)->subsystemWidgets) {
        row->defaultState.getCardsButton->SetVisible(false);
    }
}

int UpgradePoint::GetAvailableUpgradeCount() const {
    // A row counts if its upgrade button is visible at this moment, so the rows must be filled in
    // before the count is taken.
    const auto offersUpgrade = [](const auto& entry) { return entry.second->defaultState.upgradeButton->IsVisible(); };
    return static_cast<int>(
        std::ranges::count_if(LayoutCast<UI::UpgradesLayout>(layout_)->subsystemWidgets, offersUpgrade));
}

}  // namespace quartermile
