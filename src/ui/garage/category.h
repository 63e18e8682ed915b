#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/screen_layout.h"
#include "host/services/garage_category.h"
#include "host/services/scene_world.h"
#include "ui/garage/icon_view.h"
#include "ui/price_button_container.h"

namespace quartermile {

class GarageLayout;

/// An owned item is `Owned` whether or not it is unlocked.
enum class ItemState { Owned, Purchasable, Locked };

/// One tab of the garage: its tiles, its selection, and the purchase of the item selected. Items are named by their
/// ids throughout, as tiles are replaced and lists sorted while an item is being dealt with.
/// What is dispatched on a category reaches `Game`.
class Category : public EventNode, public EventReceiver {
public:
    GarageCategory GetId() const { return traits_.category; }
    GarageLayout& GetLayout() const { return layout_; }
    virtual ItemState GetItemState(const std::string& itemId) const = 0;

    virtual void DidLoad();
    virtual void WillUnload();
    virtual void SetActive(bool active);
    /// The tab is flagged while it is not shown and one of its tiles is.
    void UpdateTabPromo();

    void LoadItems(WidgetPtr grid);
    /// Makes all tiles afresh, and selects none.
    virtual void ReloadItems();
    /// An item that has no tile is ignored.
    void OnItemSelected(const std::string& itemId);

    /// Goes on with a purchase whose soft price an order has just paid. Takes the hard price, or gives the soft back.
    void ResumePurchase(const std::string& itemId, BuyCost cost);

    /// Holds the category's grid, and is attached to the garage while the category is active.
    LayoutPtr itemsLayout;

protected:
    struct Traits {
        GarageCategory category;
        MenuCameraType cameraType;
        std::string_view tabId;
        std::string_view infoAreaId;
        bool enableUpgradeButton = false;
    };

    Category(GarageLayout& layout, const Traits& traits);

    /// The items that get a tile, in display order.
    virtual std::vector<std::string> ListItems() const = 0;
    virtual void SortItems() = 0;
    virtual std::unique_ptr<IconView> MakeTile(const std::string& itemId) = 0;
    /// Empty when there is none.
    virtual std::string GetDefaultItem() const = 0;
    virtual BuyCost GetBuyCost(const std::string& itemId) const = 0;
    /// Shows the item's details and equips it if it is owned. The price, race and redirect buttons are set by then.
    virtual void ShowItem(const std::string& itemId, ItemState state) = 0;
    /// Adds the item to the profile, and announces it.
    virtual void GiveItem(const std::string& itemId) = 0;

    bool HasTile(const std::string& itemId) const { return items_.contains(itemId); }
    void PickDefaultItem();
    /// Replaces the item's tile, if it has one, by one that fits the item's present state.
    void RefreshIcon(const std::string& itemId);

    GarageLayout& layout_;
    const WidgetPtr root_;
    const WidgetPtr upgradeBtn_;

private:
    bool IsActive() const { return categoryButton_->IsReadonly(); }
    bool HasPromos() const;
    void SubscribeItems();
    void UnsubscribeItems();
    void AddDownloadDLCButton();

    IconView* FindTile(const std::string& itemId) const;
    void SelectItem(const std::string& itemId);
    void ClearSelection();
    void ScrollToSelection(float transitionMs) const;

    void OnBuyButtonReleased();
    void FinalizePurchase(const std::string& itemId);
    void ReorderItems();

    void OnCategoryButtonReleased();
    void OnDownloadReleased();

    const Traits traits_;
    const ButtonPtr categoryButton_;
    const WidgetPtr categoryButtonPromo_;
    const WidgetPtr itemInfoContainer_;
    const WidgetPtr raceBtn_;
    PriceButtonContainer priceButton_;
    /// Null in the freemium edition.
    WidgetPtr dlcDownloadBtn_;

    WidgetPtr itemsContainer_;
    std::map<std::string, std::unique_ptr<IconView>> items_;
    /// Empty when nothing is selected. The item stays selected when a filter takes its tile away.
    std::string selectedItem_;
};

}  // namespace quartermile
