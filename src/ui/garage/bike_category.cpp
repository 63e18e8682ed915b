/*
 * Fills the garage's bike tab and carries out what the player does there. The base category asks
 * for the list, the tiles, the cost and the state of items; showing an item then updates the
 * session, the info panel, the buttons, the blueprints and the fuel display. The session holds two
 * bikes that may differ: the one looked at in the menu and the player's own, which changes only
 * when an owned bike is shown.
 */
#include "ui/garage/bike_category.h"

#include "host/engine/math_helpers.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/garage_sorting_data.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"
#include "host/services/price_manager.h"
#include "host/services/purchase_events.h"
#include "host/services/top_bar.h"
#include "host/services/upgrades_helper.h"
#include "online/online_user.h"
#include "ui/garage/garage.h"
#include "ui/popups/not_enough_currency_popup.h"
#include "ui/race_info_configurator.h"
#include "ui/refueling.h"

namespace quartermile {
namespace {

const BikeData& GetBike(const BikeId& bikeId) { return GameData::GetInstance().GetBike(bikeId); }

// The session is written first, so that the top bar is refreshed when the new bike is already in
// place.
void MakePlayerBike(const BikeData& bike) {
    Session().playerBikeId = bike.bikeId;
    Session().playerBikeRating = RateAsOwned(bike);
    TopBar::GetInstance().UpdateBikeInfo();
    TopBar::GetInstance().UpdateGasoline();
}

}  // namespace

// The filter's callback runs only after a later pick, never while the filter is being built, so it
// can't reach a half-constructed category. The members below rely on root_ and upgradeBtn_, which
// the base class has set by then.
BikeCategory::BikeCategory(GarageLayout& layout)
    : Category(layout, {.category = GarageCategory::Bikes,
                        .cameraType = MenuCameraType::GarageBike,
                        .tabId = "bikes_btn",
                        .infoAreaId = "bike_char",
                        .enableUpgradeButton = true}),
      infoView_(root_->Require("bike_char"), *root_->RequireChild("content")),
      bikeClassWidget_(BikeClassWidget::Create(root_->Require("bikes_filter"), [this] { ReloadItems(); })),
      testRideBtn_(upgradeBtn_->Require("test_ride_btn")) {}

// Ownership is tested first, so an obtained bike counts as owned whether or not it is unlocked.
ItemState BikeCategory::GetItemState(const std::string& bikeId) const {
    if (Profile().IsBikeObtained(bikeId)) return ItemState::Owned;
    return Profile().IsBikeUnlocked(bikeId) ? ItemState::Purchasable : ItemState::Locked;
}

void BikeCategory::DidLoad() {
    infoView_.Subscribe();
    listeners_.Add<ButtonBoxReleasedEvent, &BikeCategory::OnTestRideReleased>(*testRideBtn_, this);
    Category::DidLoad();
}

void BikeCategory::WillUnload() {
    bikeClassWidget_->Unsubscribe();
    infoView_.Unsubscribe();
    Category::WillUnload();
}

void BikeCategory::SetActive(bool active) {
    Category::SetActive(active);
    bikeClassWidget_->root->SetVisible(active);
    infoView_.SetActive(active);
    if (active) return;
    // Drops a bike that was only looked at. If the player rides A and was viewing B, which is for
    // sale, the menu goes back to A.
    Session().menuSelectedBikeId = Session().playerBikeId;
    // A test ride takes the menu's bike, which is no longer the one that it was offered for.
    testRideBtn_->SetVisible(false);
}

// A new filter may have removed the bike that was selected, so a selection is made again after
// each rebuild.
void BikeCategory::ReloadItems() {
    Category::ReloadItems();
    PickDefaultItem();
}

void BikeCategory::OnStartRefueling() {
    const BikeId bikeId = infoView_.GetBikeId();
    if (RefuelAction::PerformTransaction::StartRefueling(bikeId)) return;
    ThrowNotEnoughSoftCurrencyPopUp(GasolineManager::GetInstance().GetBaseInfo(bikeId).refuelFullCost);
    // Keeps the refused action together with its bike, since another bike may be on show by the
    // time it is taken up.
    layout_.pendingAction = {.action = GarageLayout::PendingAction::StartRefuel, .itemId = bikeId};
}

void BikeCategory::OnSkipRefueling() {
    const BikeId bikeId = infoView_.GetBikeId();
    if (RefuelAction::PerformTransaction::SkipRefueling(bikeId)) return;
    ThrowNotEnoughHardCurrencyPopUp();
    layout_.pendingAction = {.action = GarageLayout::PendingAction::SkipRefuel, .itemId = bikeId};
}

std::vector<std::string> BikeCategory::ListItems() const {
    // Filters a copy, so the shared list stays complete for the next class picked. Removal keeps
    // the sorted order of the rest.
    std::vector<BikeId> bikes = GarageSortingData::GetInstance().bikes;
    std::erase_if(bikes, [this](const BikeId& bikeId) { return !bikeClassWidget_->Passes(GetBike(bikeId).bikeClass); });
    return bikes;
}

void BikeCategory::SortItems() { GarageSortingData::GetInstance().SortBikes(); }

std::unique_ptr<IconView> BikeCategory::MakeTile(const std::string& bikeId) {
    return std::make_unique<BikeIconView>(*this, GetBike(bikeId));
}

std::string BikeCategory::GetDefaultItem() const { return Session().playerBikeId; }

BuyCost BikeCategory::GetBuyCost(const std::string& bikeId) const {
    return PriceManager::GetInstance().GetBikeProduct(bikeId).GetBuyCost();
}

// Runs for bikes in any state. The menu's bike and the fuel display follow each of them, but only
// an owned one becomes the player's, and only a locked one brings up the blueprints.
void BikeCategory::ShowItem(const std::string& bikeId, ItemState state) {
    const BikeData& bike = GetBike(bikeId);
    Session().menuSelectedBikeId = bikeId;
    Session().lastInspectedBikeId = bikeId;
    infoView_.SetBike(bike);
    ShowUpgradeButtons(bike, state);
    if (state == ItemState::Owned) MakePlayerBike(bike);
    if (state == ItemState::Locked) ShowBlueprints(bikeId);
    layout_.ShowFuelOf(bikeId);
}

void BikeCategory::GiveItem(const std::string& bikeId) {
    const int fullTank = GetBike(bikeId).fuelPoints;
    // A new bike starts at the lowest levels with both fuel figures at the bike's full amount. It
    // is added before the event goes out, so receivers already find it in the profile.
    Profile().AddBike({bikeId, LevelHelper::GetMinLevels(), fullTank, fullTank});
    PostProfileStatisticToLeaderboard();
    Dispatch(BikePurchasedEvent{bikeId});
}

void BikeCategory::ShowUpgradeButtons(const BikeData& bike, ItemState state) {
    const UpgradesHelper& upgrades = UpgradesHelper::GetInstance();
    const bool isOwned = state == ItemState::Owned;
    const bool isAllMax = LevelHelper::IsAllMax(upgrades.GetUpgradesByBike(bike, true));
    const WidgetPtr available = upgradeBtn_->RequireChild("upgrade_available_btn");

    // This is the parent of the other buttons, so hiding it for a locked bike hides them all. A
    // bike for sale shows the test ride alone; an owned one shows either the "full" or the
    // "available" button, never both.
    upgradeBtn_->SetVisible(state != ItemState::Locked);
    testRideBtn_->SetVisible(state == ItemState::Purchasable);
    upgradeBtn_->RequireChild("upgrade_full_btn")->SetVisible(isOwned && isAllMax);
    available->SetVisible(isOwned && !isAllMax);
    // Set for every state, but seen only while the "available" button around it is visible.
    available->Require("promo_corner")->SetVisible(upgrades.HasAvailableUpgrades(bike.bikeId));
}

void BikeCategory::ShowBlueprints(const BikeId& bikeId) {
    layout_.UpdateRedirectState(bikeId);
    layout_.blueprintOverlay.SetState(true, Profile().GetBlueprint(bikeId).count,
                                      GameData::GetInstance().GetBlueprintCostForBike(bikeId));
    layout_.blueprintOverlay.SetBike(bikeId);
}

void BikeCategory::OnTestRideReleased() {
    // The season is drawn at random, starting from index 0, and the ride uses the first ladder
    // track of that season.
    const int seasonIndex = MathHelpers::RandomIntRange(0, Profile().GetCurrentSeasonIndex() + 1);
    TrackData& track = CareerData::GetInstance().GetSeason(seasonIndex).GetLadderTrack(0);
    // The race info must be in the session before the track is set up from it, and both must be
    // done before the trigger leaves for the race.
    Session().raceInfo = RaceInfoConfigurator().CreateRaceInfo(GameModeType::TestRide, seasonIndex, track, 0);
    Session().SetupCurrentTrack();
    GameLogic::EmitTrigger("GS_Tracks_to_GS_GamePlay");
}

}  // namespace quartermile
