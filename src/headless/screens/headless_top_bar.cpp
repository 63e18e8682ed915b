/*
 * Loads the top bar's layout when the game starts and then follows the state machine: a state that
 * is no popup either hides the bar or shows it with an empty location and a back button to match.
 * The update methods copy values from the session and the profile into labels found by id. They
 * reach these through `root`, which `Load` sets, so they rely on the game having started.
 */
#include "headless/screens/headless_top_bar.h"

#include <string>

#include "headless/host_events.h"
#include "headless/states/state_machine.h"
#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_data.h"
#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"

namespace quartermile {

HeadlessTopBar::HeadlessTopBar() {
    listeners_.Add<GameStartingEvent, &HeadlessTopBar::Load>(Hosted<HostEvents>(), this);
}

void HeadlessTopBar::UpdateLocation(std::string_view text) { SetLabel("location", text); }

void HeadlessTopBar::UpdateCurrency() {
    const Localizer& localizer = Localizer::GetInstance();
    SetLabel("soft_balance", localizer.FormatCurrency(Profile().GetSoftCurrency()));
    if (Build().VERSION_IS_FREEMIUM) SetLabel("hard_balance", localizer.FormatCurrency(Profile().GetHardCurrency()));
}

void HeadlessTopBar::UpdateBikeInfo() {
    SetLabel("current_bike_name", GameData::GetInstance().GetBikeDisplayForBikeId(Session().playerBikeId).fullName);
    SetLabel("current_bike_rating", std::to_string(Session().playerBikeRating.rating));
}

void HeadlessTopBar::UpdateGasoline() {
    // Leaves before it looks for the label, so only the freemium edition's layout has to have
    // "tearing_points".
    if (!Build().VERSION_IS_FREEMIUM) return;
    const BikeId& bikeId = Session().playerBikeId;
    // The profile is asked for a bike's record only if the player owns it; for one seen but not
    // owned, a default record supplies the points.
    const ObtainedBike bike = Profile().IsBikeObtained(bikeId) ? Profile().GetBike(bikeId) : ObtainedBike{};
    SetLabel("tearing_points", Localizer::GetInstance().GetFraction(bike.currentFuelPoints, bike.fullFuelPoints));
}

void HeadlessTopBar::Update() {
    UpdateCurrency();
    UpdateBikeInfo();
    UpdateGasoline();
    layout_->DidUpdate();
}

// The order counts: the widgets are found first, then the layout gets its `DidLoad`, and the
// listener for states comes after both, as `OnStateEntering` uses the layout and the back button.
void HeadlessTopBar::Load() {
    layout_ = LayoutRegistry::GetInstance().CreateLayout("TopBar");
    root = layout_->GetRoot();
    backButton = root->Require<ButtonBox>("back_btn");
    chestsButton = root->Require<ButtonBox>("shop_chests_btn");
    currencyButton = root->Require<ButtonBox>("shop_currency_btn");
    garageButton = root->Require<ButtonBox>("top_bar_garage_btn");
    profileButton = root->Require<ButtonBox>("user_btn");
    settingsButton = root->Require<ButtonBox>("settings_btn");
    if (Build().VERSION_IS_FREEMIUM) {
        tearingButton = root->Require<ButtonBox>("tearing_btn");
        listeners_.Add<BikeRefuelFinishedEvent, &HeadlessTopBar::UpdateGasoline>(GasolineManager::GetInstance(), this);
    }
    layout_->DidLoad();

    Hosted<StateMachine>().BindButtons(*layout_, listeners_);
    listeners_.Add<&HeadlessTopBar::OnStateEntering>(Hosted<HostEvents>(), this);
    listeners_.Add<GameShutdownEvent, &HeadlessTopBar::Unload>(Game::GetInstance(), this);
}

void HeadlessTopBar::Unload() {
    // Goes first, so that no state or fuel event reaches a layout that is being unloaded.
    listeners_.Clear();
    layout_->Unload();
    ScreenManager::GetInstance().Hide(*layout_);
}

void HeadlessTopBar::OnStateEntering(const StateEnteringEvent& event) {
    // A popup leaves the bar as the screen beneath it has set it.
    if (event.isPopup) return;
    if (!event.showsTopBar) {
        ScreenManager::GetInstance().Hide(*layout_);
        return;
    }

    // The entered state must be in the graph, as the result of `find` is used at once.
    const State& state = Hosted<StateMachine>().GetGraph().states.find(event.state)->second;
    ScreenManager::GetInstance().Show(layout_, ScreenLayer::TopBar);
    UpdateLocation("");
    // Whether the button is visible and enabled is left to the tutorials.
    backButton->SetReadonly(state.back.empty());

    // Only in the menus: from a race's payout to its results, `ProfileLevel` must stay as it was before the race.
    if (state.groups.contains("menu")) {
        profileButton->SetVisible(true);
        Update();
    }
}

void HeadlessTopBar::SetLabel(std::string_view id, std::string_view text) const {
    root->Require<TextLabel>(id)->SetText(text);
}

}  // namespace quartermile
