/*
 * Counts presses of the upgrade buttons against the number on offer when the screen was attached,
 * and shows the button to the races once the two match. OnInit asks for the screen,
 * OnLayoutAttached takes the count and places the listeners, and OnRacesButtonReleased passes the
 * step and activates the next point.
 */
#include "game/tutorial/points/ftue/upgrade_point.h"

#include <algorithm>

#include "game/tutorial/points/ftue/steps.h"
#include "game/tutorial/screen_utilities.h"
#include "ui/upgrades/upgrades_layout.h"

namespace quartermile {

UpgradePoint::UpgradePoint(TutorialManager& owner, std::string id, std::string_view stepKey, std::string_view next)
    : ScreenPoint(owner, std::move(id)), stepKey_(stepKey), next_(next) {}

void UpgradePoint::OnInit() {
    GameLogic::EmitTrigger("to_GS_Upgrade");
    AwaitState<EnteredUpgradesEvent>();
}

void UpgradePoint::OnLayoutAttached() {
    HideGetCardsButtons();
    ChangeTopBarElementsVisibility(false);
    availableUpgradeCount_ = GetAvailableUpgradeCount();
    performedUpgradeCount_ = 0;
    listeners_.Add<&UpgradePoint::OnButtonReleased>(Screen(), this, false);

    const WidgetPtr racesButton = Screen().Require("redirect_btn");
    OnceReleased(*racesButton, [this] { OnRacesButtonReleased(); });
    // With nothing on offer the button shows at once, because the first release would make the
    // counter 1 against 0 and the two could never match.
    racesButton->SetVisible(availableUpgradeCount_ == 0);
}

void UpgradePoint::OnLayoutDetached() { ChangeTopBarElementsVisibility(true); }

void UpgradePoint::OnButtonReleased(const ButtonBoxReleasedEvent& event) {
    if (event.button->GetId() != "upgrade_btn") return;
    // The row has acted on the release already, and may now ask for cards.
    HideGetCardsButtons();
    // With two upgrades on offer the first release gives 1 and returns, and the second gives 2 and
    // goes on to show the button.
    if (++performedUpgradeCount_ != availableUpgradeCount_) return;

    Screen().Require("redirect_btn")->SetVisible(true);
    OnUpgradesPerformed();
    listeners_.Remove<&UpgradePoint::OnButtonReleased>(Screen(), this, false);
}

void UpgradePoint::OnRacesButtonReleased() {
    PassStep(stepKey_);
    manager.SetActivePoint(next_);
}

void UpgradePoint::HideGetCardsButtons() const {
    for (const auto& [subsystem, row] : LayoutCast<UI::UpgradesLayout>(layout_)->subsystemWidgets) {
        row->defaultState.getCardsButton->SetVisible(false);
    }
}

int UpgradePoint::GetAvailableUpgradeCount() const {
    const auto offersUpgrade = [](const auto& entry) { return entry.second->defaultState.upgradeButton->IsVisible(); };
    return static_cast<int>(
        std::ranges::count_if(LayoutCast<UI::UpgradesLayout>(layout_)->subsystemWidgets, offersUpgrade));
}

}  // namespace quartermile
