/*
 * Draws a bike's fuel tank as one of four widgets, picked from the fuel manager's answers, and
 * sends its buttons to the bike category. The frame task drives it: once the tutorial is passed,
 * each run either updates the panel for an owned bike or hides it. The state is worked out anew on
 * each update, so a finished refuel shows on the next one.
 */
#include "ui/garage/tearing_system_view.h"

#include "host/engine/format.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/tutorial_keys.h"
#include "ui/garage/bike_category.h"

namespace quartermile {
namespace {

using enum RefuelingState;

constexpr std::string_view kPaidButton = "garage_tearing_btn";
constexpr std::string_view kFreeButton = "garage_tearing_free_btn";

// Refuelling is tested first, so it wins over what the tank holds; Default is what remains, a tank
// neither full nor empty.
RefuelingState StateOf(const BikeId& bikeId) {
    const GasolineManager& gasoline = GasolineManager::GetInstance();
    if (gasoline.IsRefueling(bikeId)) return Refueling;
    if (gasoline.IsTankFull(bikeId)) return Full;
    return gasoline.IsTankEmpty(bikeId) ? Empty : Default;
}

void ShowTank(const Widget& state, const ObtainedBike& bike) {
    state.Require<TextLabel>("current_tearing_level")->SetText(std::to_string(bike.currentFuelPoints));
    state.Require<TextLabel>("max_tearing_level")->SetText(Format("/%d", bike.fullFuelPoints));
}

// A cost of 0 swaps the priced button for the free one, so both must exist in the state's widget.
void ShowCost(const Widget& state, int cost) {
    const WidgetPtr paid = state.Require(kPaidButton);
    state.Require(kFreeButton)->SetVisible(cost == 0);
    paid->SetVisible(cost != 0);
    if (cost != 0) paid->Require<TextLabel>("price")->SetText(std::to_string(cost));
}

}  // namespace

// The widgets are listed by enum value, Empty 1 to Full 4, because `GetWidget` subtracts 1:
// Default, 3, is found at index 2.
TearingSystemView::TearingSystemView(WidgetPtr root)
    : root_(std::move(root)),
      states_{root_->Require("empty_state"), root_->Require("refuelling_state"), root_->Require("default_state"),
              root_->Require("full_state")} {
    for (const WidgetPtr& state : states_) state->SetVisible(false);
    GetWidget(Full).Require<ButtonBox>(kPaidButton)->SetReadonly(true);
}

void TearingSystemView::Subscribe(BikeCategory& category) {
    for (const RefuelingState state : {Empty, Default, Refueling}) {
        // Both buttons share a handler, since `ShowCost` only decides which one is visible. Full
        // is left out, as its button is read-only.
        for (const std::string_view button : {kPaidButton, kFreeButton}) {
            Widget& widget = *GetWidget(state).Require(button);
            if (state == Refueling) {
                listeners_.Add<ButtonBoxReleasedEvent, &BikeCategory::OnSkipRefueling>(widget, &category);
            } else {
                listeners_.Add<ButtonBoxReleasedEvent, &BikeCategory::OnStartRefueling>(widget, &category);
            }
        }
    }
}

void TearingSystemView::Update(const BikeId& bikeId) {
    const RefuelingState state = StateOf(bikeId);
    root_->SetVisible(true);
    SetState(state);

    const Widget& widget = GetWidget(state);
    const GasolineManager& gasoline = GasolineManager::GetInstance();
    if (state == Refueling) {
        const RefuelInfo running = gasoline.GetCurrentInfo(bikeId);
        widget.Require<TextLabel>("refuelling_time")->SetText(running.time.ToString());
        ShowCost(widget, running.skipRefuelCost);
        return;
    }

    const RefuelInfo estimate = gasoline.GetEstimatedInfo(bikeId);
    ShowTank(widget, Profile().GetBike(bikeId));
    if (const auto time = widget.Find<TextLabel>("refuelling_time")) time->SetText(estimate.time.ToString());
    // The constructor demands only the priced button of Full, while `ShowCost` demands both.
    if (state != Full) ShowCost(widget, estimate.refuelFullCost);
}

void TearingSystemView::SetState(RefuelingState state) {
    for (const WidgetPtr& widget : states_) widget->SetVisible(widget.get() == &GetWidget(state));
}

void TearingSystemUpdateTask::OnExecute() {
    // Once the tutorial is passed the flag stays false and the question is not asked again; until
    // then the panel is neither updated nor hidden.
    waitsForTutorial_ = waitsForTutorial_ && !IsTutorialPassed(DoneKey::kFueling);
    if (waitsForTutorial_) return;

    if (bike && Profile().IsBikeObtained(*bike)) {
        view_->Update(*bike);
    } else {
        view_->Hide();
    }
}

}  // namespace quartermile
