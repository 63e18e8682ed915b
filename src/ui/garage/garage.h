#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "host/engine/screen_layout.h"
#include "host/engine/widgets.h"
#include "host/services/buy_cost.h"
#include "host/services/garage_category.h"
#include "ui/garage/blueprint_overlay.h"
#include "ui/garage/category_items_templates.h"
#include "ui/garage/redirect_manager.h"
#include "ui/garage/vanity_item_views.h"

namespace quartermile {

class Category;
class TearingSystemUpdateTask;
class TearingSystemView;
struct SoftCurrencyOrderProcessedEvent;

/// The screen in which bikes, helmets and nitro trails are browsed, bought and equipped. Its three categories take
/// turns with one scroll area and one set of buttons.
class GarageLayout final : public HostingLayout {
public:
    enum class PendingAction { None, ItemPurchase, StartRefuel, SkipRefuel };

    /// What the player could not pay for, kept until the soft-currency order is settled.
    struct Pending {
        PendingAction action = PendingAction::None;
        std::string itemId;
        GarageCategory category = GarageCategory::Bikes;
        BuyCost cost;
    };

    explicit GarageLayout(WidgetPtr root);
    ~GarageLayout() override;

    void DidLoad() override;

    void PickCategory(GarageCategory category);
    void GoToRace();

    /// Points the redirect button and its hint at where a locked item is earned.
    template <class Item>
    void UpdateRedirectState(const Item& item) {
        redirectManager_.ConfigureRedirect(item);
        redirectManager_.UpdateVisual();
    }

    /// The fuel panel, where there is one, follows this bike for as long as its tab is shown.
    void ShowFuelOf(const BikeId& bikeId);

    Pending pendingAction;

    // What the categories share
    const std::shared_ptr<ScrollBox> itemsScroll;
    /// Where the grid of the active category is attached.
    const WidgetPtr itemsLayoutConnectionPoint;
    CategoryItemsTemplates itemTemplates;
    const BlueprintOverlay blueprintOverlay;
    const VanityItemClue vanityItemClue;
    const ButtonPtr redirectBtn;
    /// The model of the download tile; null in the freemium edition.
    WidgetPtr dlcDownloadBtn;

private:
    void WillUnload() override;

    void InitializeNewArrivalsList();
    void InitializeFuelPanel();
    void LoadCategories();
    void SelectUnlockedBike();
    void ClearActiveCategory();
    Category& GetCategory(GarageCategory category) const;
    void OnSoftCurrencyOrderCommit(const SoftCurrencyOrderProcessedEvent& event);

    /// The grid of the layout file, which is out of the tree while the screen lives.
    const WidgetPtr itemsContainer_;
    RedirectManager redirectManager_;
    std::array<std::unique_ptr<Category>, kGarageCategories.size()> categories_;
    Category* activeCategory_ = nullptr;
    /// Both are null in the premium edition.
    std::shared_ptr<TearingSystemView> tearingSystemView_;
    std::shared_ptr<TearingSystemUpdateTask> tearingSystemUpdateTask_;
};

void LoadGarage();

}  // namespace quartermile
