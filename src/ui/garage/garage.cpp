#include "ui/garage/garage.h"

#include <utility>

#include "host/engine/localizer.h"
#include "host/services/build_constants.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/game_session.h"
#include "host/services/garage_sorting_data.h"
#include "host/services/player_profile.h"
#include "host/services/scene_world.h"
#include "host/services/top_bar.h"
#include "host/services/tutorial_keys.h"
#include "ui/base.h"
#include "ui/garage/bike_category.h"
#include "ui/garage/garage_state.h"
#include "ui/garage/helmet_category.h"
#include "ui/garage/nitro_effect_category.h"
#include "ui/garage/tearing_system_view.h"
#include "ui/refueling.h"

namespace quartermile {
namespace {

/// In the order of `kGarageCategories`.
constexpr std::array kGridIds{"bikes_grid", "helmets_grid", "trails_grid"};

WidgetPtr WrapInStackContainer(const WidgetPtr& widget) {
    const auto wrapper = std::make_shared<StackBox>(widget->GetId() + "_wrapper");
    wrapper->AddChild(widget);
    return wrapper;
}

}  // namespace

GarageLayout::GarageLayout(WidgetPtr root)
    : HostingLayout(std::move(root)),
      itemsScroll(root_->Require<ScrollBox>("items_scroll")),
      itemsLayoutConnectionPoint(root_->Require("items_grid")->GetParent()),
      itemTemplates(*root_->Require("items_grid")),
      blueprintOverlay(root_->Require("blueprint_clue")),
      vanityItemClue(root_->Require("helmet_trail_lock")),
      redirectBtn(root_->Require<ButtonBox>("redirect_btn")),
      itemsContainer_(root_->Require("items_grid")),
      redirectManager_(*redirectBtn, blueprintOverlay.clueText) {}

GarageLayout::~GarageLayout() = default;

void GarageLayout::DidLoad() {
    GarageSortingData::GetInstance().Sort();
    InitializeNewArrivalsList();

    TopBar::GetInstance().UpdateLocation(Localize("STR_TOP_BAR_GARAGE"));
    TopBar::GetInstance().garageButton->SetSelected(true);
    CurrentLevel().SetFreeCameraSensor(root_->Require<TouchSensor>("Sensor"));

    if (!Build().VERSION_IS_FREEMIUM) {
        dlcDownloadBtn = root_->Require("download_btn");
        dlcDownloadBtn->RemoveFromParent();
    }
    InitializeFuelPanel();
    LoadCategories();
    listeners_.Add<ButtonBoxReleasedEvent, &RedirectManager::OnRedirect>(*redirectBtn, &redirectManager_);

    PickCategory(GarageState::GetInstance().selectedCategory.value_or(GarageCategory::Bikes));
    SelectUnlockedBike();

    if (tearingSystemView_) {
        tearingSystemView_->Subscribe(dynamic_cast<BikeCategory&>(GetCategory(GarageCategory::Bikes)));
    }
    for (const auto& category : categories_) category->UpdateTabPromo();
    listeners_.Add<&GarageLayout::OnSoftCurrencyOrderCommit>(Game::GetInstance(), this);
}

void GarageLayout::WillUnload() {
    TopBar::GetInstance().garageButton->SetSelected(false);
    if (tearingSystemView_) tearingSystemView_->Unsubscribe();
    ClearActiveCategory();
    for (const auto& category : categories_) category->WillUnload();

    for (const WidgetPtr& container : itemTemplates.containers) itemsContainer_->AddChild(container);
    itemsLayoutConnectionPoint->AddChild(itemsContainer_);
    tasks_.CompleteAll();
}

void GarageLayout::PickCategory(GarageCategory category) {
    ClearActiveCategory();
    activeCategory_ = &GetCategory(category);
    activeCategory_->SetActive(true);
    GarageState::GetInstance().selectedCategory = category;
    if (tearingSystemUpdateTask_ && category != GarageCategory::Bikes) tearingSystemUpdateTask_->bike.reset();
    GameLogic::GetEventTarget().Dispatch(GarageCategoryEnteredEvent{category});
}

void GarageLayout::GoToRace() { GameLogic::EmitTrigger("to_GS_Career"); }

void GarageLayout::ShowFuelOf(const BikeId& bikeId) {
    if (tearingSystemUpdateTask_) tearingSystemUpdateTask_->bike = bikeId;
}

void GarageLayout::InitializeNewArrivalsList() {
    NewArrivalsStorage& arrivals = Profile().GetGarageNewArrivalsStorage();
    if (arrivals.IsInitialized()) return;
    const GarageSortingData& sortingData = GarageSortingData::GetInstance();
    for (const auto* list : {&sortingData.bikes, &sortingData.helmets, &sortingData.nitroEffects}) {
        for (const std::string& itemId : *list) arrivals.SetNew(itemId);
    }
}

void GarageLayout::InitializeFuelPanel() {
    if (!Build().VERSION_IS_FREEMIUM) {
        if (const WidgetPtr panel = root_->Find("refuelling_panel")) panel->SetVisible(false);
        return;
    }
    tearingSystemView_ = std::make_shared<TearingSystemView>(root_->Require("refuelling_panel"));
    if (!IsTutorialPassed(DoneKey::kFueling)) tearingSystemView_->Hide();
    tearingSystemUpdateTask_ = tasks_.Start<TearingSystemUpdateTask>(tearingSystemView_);
}

void GarageLayout::LoadCategories() {
    itemsContainer_->RemoveFromParent();
    itemsContainer_->RemoveAllChildren();

    categories_ = {std::make_unique<BikeCategory>(*this), std::make_unique<HelmetCategory>(*this),
                   std::make_unique<NitroEffectCategory>(*this)};
    for (const auto& category : categories_) {
        const WidgetPtr grid = itemsContainer_->Clone();
        grid->SetId(kGridIds[IndexOf(category->GetId())]);
        category->DidLoad();
        category->SetActive(false);
        category->LoadItems(grid);
        category->itemsLayout = std::make_shared<ScreenLayout>(WrapInStackContainer(grid));
    }
}

void GarageLayout::SelectUnlockedBike() {
    const std::optional<BikeId> bikeId = Session().lastUnlockedBikeId;
    if (!bikeId) return;
    PickCategory(GarageCategory::Bikes);
    activeCategory_->OnItemSelected(*bikeId);
    Session().ResetLastUnlockedBikeId();
}

void GarageLayout::ClearActiveCategory() {
    if (Category* category = std::exchange(activeCategory_, nullptr)) category->SetActive(false);
}

Category& GarageLayout::GetCategory(GarageCategory category) const { return *categories_[IndexOf(category)]; }

void GarageLayout::OnSoftCurrencyOrderCommit(const SoftCurrencyOrderProcessedEvent& event) {
    // Forgotten whatever the outcome: the next order may be that of a popup over the garage.
    const Pending pending = std::exchange(pendingAction, {});
    if (!event.succeeded) return;

    if (pending.action == PendingAction::ItemPurchase) {
        GetCategory(pending.category).ResumePurchase(pending.itemId, pending.cost);
    } else if (pending.action == PendingAction::StartRefuel) {
        RefuelAction::DoStartRefueling(pending.itemId);
        if (tearingSystemView_) tearingSystemView_->Update(pending.itemId);
    }
}

void LoadGarage() { UI::RegisterEditionLayout<GarageLayout>("GarageLayout", "garage/default", "garage_pre/default"); }

}  // namespace quartermile
