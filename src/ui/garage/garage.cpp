/*
 * Builds the garage screen and switches between its tabs. Loading takes the shared grid apart into
 * tile models and an empty frame, gives each category a clone of the frame, and then picks the tab
 * last used; unloading puts the grid together again. `PickCategory` deactivates the old tab before
 * it activates the new one, as both use the same buttons and the same place on the screen. A
 * currency order that is processed meanwhile is matched with `pendingAction` to finish a purchase
 * or a refuel. The last part registers the widgets that the screen and its tiles need.
 */
#include "ui/garage/garage.h"

#include <utility>

#include "host/engine/layout_registry.h"
#include "host/engine/localizer.h"
#include "host/engine/widgets.h"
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
#include "ui/reward_boxes.h"

namespace quartermile {
namespace {

/// In the order of `kGarageCategories`.
constexpr std::array kGridIds{"bikes_grid", "helmets_grid", "trails_grid"};

// The id follows the grid's, so the wrapper of `bikes_grid` is `bikes_grid_wrapper`; the grid has
// to be named first.
WidgetPtr WrapInStackContainer(const WidgetPtr& widget) {
    const auto wrapper = std::make_shared<StackBox>(widget->GetId() + "_wrapper");
    wrapper->AddChild(widget);
    return wrapper;
}

}  // namespace

// The tile models are picked out of the grid here, which must happen before `LoadCategories`
// empties it.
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

// Defined here, where the category classes are complete, as a `unique_ptr` needs the full type to
// delete its object.
GarageLayout::~GarageLayout() = default;

void GarageLayout::DidLoad() {
    GarageSortingData::GetInstance().Sort();
    InitializeNewArrivalsList();

    TopBar::GetInstance().UpdateLocation(Localize("STR_TOP_BAR_GARAGE"));
    TopBar::GetInstance().garageButton->SetSelected(true);
    CurrentLevel().SetFreeCameraSensor(root_->Require<TouchSensor>("Sensor"));

    if (!Build().VERSION_IS_FREEMIUM) {
        // Made ready before `LoadCategories`, in which each category clones it. In the freemium
        // edition it stays null and the tabs get no download button.
        dlcDownloadBtn = root_->Require("download_btn");
        dlcDownloadBtn->RemoveFromParent();
    }
    // Comes before the first `PickCategory`, because `ShowFuelOf` drops a bike while there is no
    // update task.
    InitializeFuelPanel();
    LoadCategories();
    listeners_.Add<ButtonBoxReleasedEvent, &RedirectManager::OnRedirect>(*redirectBtn, &redirectManager_);

    PickCategory(GarageState::GetInstance().selectedCategory.value_or(GarageCategory::Bikes));
    // Overrides the remembered tab when a bike has just been unlocked.
    SelectUnlockedBike();

    if (tearingSystemView_) {
        // The cast to a reference throws `std::bad_cast` if the first category is not a
        // `BikeCategory`, so this leans on the order in `LoadCategories`.
        tearingSystemView_->Subscribe(dynamic_cast<BikeCategory&>(GetCategory(GarageCategory::Bikes)));
    }
    // The promo marks set by `SetActive(false)` in `LoadCategories` were worked out before there
    // were tiles, so they were all off; now each tab can be judged.
    for (const auto& category : categories_) category->UpdateTabPromo();
    listeners_.Add<&GarageLayout::OnSoftCurrencyOrderCommit>(Game::GetInstance(), this);
}

void GarageLayout::WillUnload() {
    TopBar::GetInstance().garageButton->SetSelected(false);
    if (tearingSystemView_) tearingSystemView_->Unsubscribe();
    ClearActiveCategory();
    for (const auto& category : categories_) category->WillUnload();

    // Undoes `LoadCategories`: the models return to the grid, and the grid to its parent.
    for (const WidgetPtr& container : itemTemplates.containers) itemsContainer_->AddChild(container);
    itemsLayoutConnectionPoint->AddChild(itemsContainer_);
    tasks_.CompleteAll();
}

void GarageLayout::PickCategory(GarageCategory category) {
    // Runs even if the same tab is picked again, which then starts over with its default item.
    ClearActiveCategory();
    activeCategory_ = &GetCategory(category);
    activeCategory_->SetActive(true);
    GarageState::GetInstance().selectedCategory = category;
    // The task would otherwise keep the id of the last bike while helmets or trails are shown.
    if (tearingSystemUpdateTask_ && category != GarageCategory::Bikes) tearingSystemUpdateTask_->bike.reset();
    GameLogic::GetEventTarget().Dispatch(GarageCategoryEnteredEvent{category});
}

void GarageLayout::GoToRace() { GameLogic::EmitTrigger("to_GS_Career"); }

void GarageLayout::ShowFuelOf(const BikeId& bikeId) {
    // There is a task in the freemium edition only; elsewhere the call does nothing.
    if (tearingSystemUpdateTask_) tearingSystemUpdateTask_->bike = bikeId;
}

void GarageLayout::InitializeNewArrivalsList() {
    NewArrivalsStorage& arrivals = Profile().GetGarageNewArrivalsStorage();
    // Fills the storage once. Later visits leave it alone, or every item would be set as new
    // again.
    if (arrivals.IsInitialized()) return;
    const GarageSortingData& sortingData = GarageSortingData::GetInstance();
    for (const auto* list : {&sortingData.bikes, &sortingData.helmets, &sortingData.nitroEffects}) {
        for (const std::string& itemId : *list) arrivals.SetNew(itemId);
    }
}

// Leaves the view and its task null outside the freemium edition, so the other methods check them
// before use.
void GarageLayout::InitializeFuelPanel() {
    if (!Build().VERSION_IS_FREEMIUM) {
        // `Find` rather than `Require`, since the panel is listed as needed for the freemium
        // edition alone.
        if (const WidgetPtr panel = root_->Find("refuelling_panel")) panel->SetVisible(false);
        return;
    }
    tearingSystemView_ = std::make_shared<TearingSystemView>(root_->Require("refuelling_panel"));
    // Hidden until the fueling tutorial has been passed; the update task starts all the same.
    if (!IsTutorialPassed(DoneKey::kFueling)) tearingSystemView_->Hide();
    tearingSystemUpdateTask_ = tasks_.Start<TearingSystemUpdateTask>(tearingSystemView_);
}

void GarageLayout::LoadCategories() {
    // Off the screen, the emptied grid serves as the model of the category grids. The tile models
    // live on in `itemTemplates`, which shares their ownership.
    itemsContainer_->RemoveFromParent();
    itemsContainer_->RemoveAllChildren();

    // `GetCategory` finds a category by its enum value minus one, so the order here has to stay
    // that of `kGarageCategories`.
    categories_ = {std::make_unique<BikeCategory>(*this), std::make_unique<HelmetCategory>(*this),
                   std::make_unique<NitroEffectCategory>(*this)};
    for (const auto& category : categories_) {
        const WidgetPtr grid = itemsContainer_->Clone();
        grid->SetId(kGridIds[IndexOf(category->GetId())]);
        category->DidLoad();
        // Hides the item details of each tab until one is picked. `itemsLayout` is still null, so
        // there is nothing to detach.
        category->SetActive(false);
        category->LoadItems(grid);
        // Has to be there before `PickCategory`, as activating a category attaches it.
        category->itemsLayout = std::make_shared<ScreenLayout>(WrapInStackContainer(grid));
    }
}

void GarageLayout::SelectUnlockedBike() {
    const std::optional<BikeId> bikeId = Session().lastUnlockedBikeId;
    if (!bikeId) return;
    // `OnItemSelected` is called on the active category, so the bikes tab comes first. Its default
    // bike, if there is one, is selected and then replaced.
    PickCategory(GarageCategory::Bikes);
    activeCategory_->OnItemSelected(*bikeId);
    // Reset even if the bike has no tile and was ignored, so the next visit does not try again.
    Session().ResetLastUnlockedBikeId();
}

void GarageLayout::ClearActiveCategory() {
    // The pointer is nulled before the call, so a second call, or the first one on a new garage,
    // does nothing.
    if (Category* category = std::exchange(activeCategory_, nullptr)) category->SetActive(false);
}

Category& GarageLayout::GetCategory(GarageCategory category) const { return *categories_[IndexOf(category)]; }

void GarageLayout::OnSoftCurrencyOrderCommit(const SoftCurrencyOrderProcessedEvent& event) {
    // Forgotten whatever the outcome: the next order may be that of a popup over the garage.
    const Pending pending = std::exchange(pendingAction, {});
    if (!event.succeeded) return;

    if (pending.action == PendingAction::ItemPurchase) {
        // The category is looked up by the stored id, as the player may have changed tabs since
        // the order was placed.
        GetCategory(pending.category).ResumePurchase(pending.itemId, pending.cost);
    } else if (pending.action == PendingAction::StartRefuel) {
        // Here the item id is that of the bike to refuel, and the view is brought up to date with
        // it at once.
        RefuelAction::DoStartRefueling(pending.itemId);
        if (tearingSystemView_) tearingSystemView_->Update(pending.itemId);
    }
}

namespace {

/// The clue over a bike that blueprints open, which shows only when such a bike is chosen.
WidgetNeeds BlueprintClueNeeds() {
    // These are the paths that `BlueprintOverlay` looks up, along with what its blueprint box
    // needs. `GarageLayoutNeeds` places them within `blueprint_clue`, so they are relative to it.
    return Joined({{Need<TextLabel>("clue_text"), Need("progress"), Need<ProgressBar>("progress/Progress"),
                    Need<TextLabel>("progress/blueprints_collected"), Need<TextLabel>("number"), Need("blueprint")},
                   BlueprintBoxNeeds()});
}

// The widgets required of the garage screen, each by its path and some also by their type. A path
// changed here must be changed in the lookup too: `items_scroll`, for one, is fetched as a
// `ScrollBox` in the constructor.
WidgetNeeds GarageLayoutNeeds() {
    // `refuelling_panel` is here because `InitializeFuelPanel` requires it in this edition.
    const WidgetNeeds freemium{Need<TextLabel>("1_bonus/param_1"),
                               Need<TextLabel>("1_bonus/param_1_num"),
                               Need<TextLabel>("1_bonus/trail_helmet_name"),
                               Need<TextLabel>("buy_hard_btn/price"),
                               Need<TextLabel>("empty_state/?refuelling_time"),
                               Need<TextLabel>("empty_state/current_tearing_level"),
                               Need("empty_state/garage_tearing_btn"),
                               Need("empty_state/garage_tearing_free_btn"),
                               Need<TextLabel>("empty_state/max_tearing_level"),
                               Need<TextLabel>("full_state/current_tearing_level"),
                               Need<ButtonBox>("full_state/garage_tearing_btn"),
                               Need<TextLabel>("full_state/max_tearing_level"),
                               Need<TextLabel>("garage_tearing_btn/price"),
                               Need<ProgressBar>("grip/actual_progress"),
                               Need<ProgressBar>("grip/bg_progress"),
                               Need<TextLabel>("info_refueling/refueling"),
                               Need<ProgressBar>("nitro/actual_progress"),
                               Need<ProgressBar>("nitro/bg_progress"),
                               Need("other_classes/1"),
                               Need("other_classes/2"),
                               Need("other_classes/3"),
                               Need("other_classes/4"),
                               Need<ProgressBar>("power/actual_progress"),
                               Need<ProgressBar>("power/bg_progress"),
                               Need("purchased_btn_template/info_empty"),
                               Need("purchased_btn_template/info_refueling"),
                               Need("refuelling_panel"),
                               Need("refuelling_panel/default_state"),
                               Need("refuelling_panel/empty_state"),
                               Need("refuelling_panel/full_state"),
                               Need("refuelling_panel/refuelling_state"),
                               Need("refuelling_state/garage_tearing_btn"),
                               Need<TextLabel>("refuelling_state/garage_tearing_btn/price"),
                               Need("refuelling_state/garage_tearing_free_btn"),
                               Need<TextLabel>("refuelling_state/refuelling_time"),
                               Need<ProgressBar>("shifttime/actual_progress"),
                               Need<ProgressBar>("shifttime/bg_progress"),
                               Need<ProgressBar>("weight/actual_progress"),
                               Need<ProgressBar>("weight/bg_progress")};
    // `download_btn` is here because `DidLoad` requires it outside the freemium edition.
    const WidgetNeeds premium{Need("arrow/>down"),
                              Need("arrow/>up"),
                              Need("bikes_filter/arrow"),
                              Need("download_btn"),
                              Need("other_classes/class_a_btn"),
                              Need("other_classes/class_all_btn"),
                              Need("other_classes/class_b_btn"),
                              Need("other_classes/class_c_btn"),
                              Need("other_classes/class_d_btn")};
    // Needed in both editions. `Category` relies on `bottom`, `race_btn`, `upgrade_btn_states` and
    // `promo_corner` for every tab.
    return Joined({{Need("test_ride_btn"),
                    Need("1_bonus"),
                    Need<TouchSensor>("Sensor"),
                    Need(">content"),
                    Need<ButtonBox>("helmets_btn"),
                    Need<ButtonBox>("trails_btn"),
                    Need("upgrade_available_btn"),
                    Need("bike_char"),
                    Need("bike_char/bike_info_btn"),
                    Need<Picture>("bike_char/bike_logo"),
                    Need<TextLabel>("bike_char/bike_max_rank"),
                    Need<TextLabel>("bike_char/bike_name"),
                    Need<TextLabel>("bike_char/bike_rank"),
                    Need("bike_char/classes"),
                    Need("bike_char/params"),
                    Need("bike_char/params_panel"),
                    Need<ButtonBox>("bikes_btn"),
                    Need("bikes_filter"),
                    Need("bikes_filter/chosen_class"),
                    Need("bikes_filter/other_classes"),
                    Need("bottom"),
                    Need<ButtonBox>("bottom/buy_free_btn"),
                    Need<ButtonBox>("bottom/buy_hard_btn"),
                    Need<ButtonBox>("bottom/buy_soft_btn"),
                    Need<TextLabel>("buy_soft_btn/price"),
                    Need("chosen_class/chosen_class_a_btn"),
                    Need("chosen_class/chosen_class_all_btn"),
                    Need("chosen_class/chosen_class_b_btn"),
                    Need("chosen_class/chosen_class_c_btn"),
                    Need("chosen_class/chosen_class_d_btn"),
                    Need<TextLabel>("grip/num"),
                    Need("helmet_trail_lock"),
                    Need<TextLabel>("helmet_trail_lock/clue_text"),
                    Need("items_grid"),
                    Need("items_grid/bike"),
                    Need("items_grid/helmet"),
                    Need("items_grid/trail"),
                    Need<ScrollBox>("items_scroll"),
                    Need("left"),
                    Need<TextLabel>("nitro/num"),
                    Need<TextLabel>("no_bonuses/trail_helmet_name"),
                    Need<TransformBox>("other_classes/tc_classes"),
                    Need("params/grip"),
                    Need("params/nitro"),
                    Need("params/power"),
                    Need("params/shifttime"),
                    Need("params/weight"),
                    Need<TextLabel>("power/num"),
                    Need("promo_corner"),
                    Need("race_btn"),
                    Need<ButtonBox>("redirect_btn"),
                    Need<TextLabel>("redirect_btn/Label"),
                    Need<TextLabel>("shifttime/num"),
                    Need("trail_helmet_bonuses"),
                    Need("trail_helmet_bonuses/2_bonus"),
                    Need("trail_helmet_bonuses/no_bonuses"),
                    Need("upgrade_btn_states"),
                    Need("upgrade_btn_states/>upgrade_available_btn"),
                    Need("upgrade_btn_states/>upgrade_full_btn"),
                    Need("upgrade_btn_states/test_ride_btn"),
                    Need<TextLabel>("weight/num")},
                   Within("blueprint_clue", BlueprintClueNeeds()),
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

// Kept apart from the screen's list, as the tile is a resource registered under its own name.
WidgetNeeds GarageBikeTileNeeds() {
    return {Need<Picture>("bike_logo"),  Need<Picture>("bike_pic"),    Need<ButtonBox>("bike_pic/.."),
            Need("bike_pic/../classes"), Need<TextLabel>("bike_rank"), Need<TextLabel>("?item_name")};
}

WidgetNeeds GarageBonusesNeeds() {
    const WidgetNeeds freemium{Need<TextLabel>("no_bonuses/trail_helmet_name")};
    // With this empty list `Joined` yields the three shared entries; the freemium edition gets
    // four.
    const WidgetNeeds premium{};
    return Joined({{Need<TextLabel>("1_bonus/param_1"), Need<TextLabel>("1_bonus/param_1_num"),
                    Need<TextLabel>("1_bonus/trail_helmet_name")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

WidgetNeeds GarageClassesNeeds() {
    // One widget for each bike class, a to d; a new class needs an entry of its own.
    return {Need("bike_class_a"), Need("bike_class_a/.."), Need("bike_class_b"), Need("bike_class_c"),
            Need("bike_class_d")};
}

WidgetNeeds GarageHelmetTileNeeds() {
    return {Need<Picture>("helmet_pic"), Need<ButtonBox>("helmet_pic/.."), Need<TextLabel>("?item_name")};
}

WidgetNeeds GarageItemsNeeds() {
    const WidgetNeeds freemium{};
    const WidgetNeeds premium{Need("info_empty"), Need("info_refueling")};
    // The template names have to match `kTemplateIds` of `CategoryItemsTemplates`, under the
    // containers it opens. `not_suitable_btn_template` is listed for trails only, so a bike or
    // helmet tile cannot count on one.
    return Joined(
        {{Need("bike/locked_btn_template"), Need("bike/opened_btn_template"), Need("bike/purchased_btn_template"),
          Need<TextLabel>("blueprints_number"), Need("helmet/locked_btn_template"), Need("helmet/opened_btn_template"),
          Need("helmet/purchased_btn_template"), Need("trail/locked_btn_template"),
          Need("trail/not_suitable_btn_template"), Need("trail/opened_btn_template"),
          Need("trail/purchased_btn_template"), Need("upgrade_available")},
         Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

WidgetNeeds GarageTrailTileNeeds() {
    return {Need<TextLabel>("?item_name"), Need<Picture>("trail_pic"), Need<ButtonBox>("trail_pic/..")};
}

}  // namespace

// Each list is built as it is registered, so the build constants must be set by then: the edition
// read now decides which widgets are asked for.
void LoadGarage() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("garage/trail_tile", GarageTrailTileNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("garage/items", GarageItemsNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("garage/helmet_tile", GarageHelmetTileNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("garage/classes", GarageClassesNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("garage/bonuses", GarageBonusesNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("garage/bike_tile", GarageBikeTileNeeds());
    UI::RegisterEditionLayout<GarageLayout>("GarageLayout", "garage/default", "garage_pre/default",
                                            GarageLayoutNeeds());
}

}  // namespace quartermile
