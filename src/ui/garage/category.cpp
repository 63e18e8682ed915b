/*
 * Runs a garage tab from its tiles to the purchase of one. Activating it attaches its grid,
 * subscribes the tiles and selects the default item; each selection asks the derived class for the
 * item's state and sets the price, race and redirect buttons by it. A purchase is paid at once, or
 * is left in the garage's `pendingAction` and comes back through `ResumePurchase` when the order
 * for soft currency succeeds. The garage calls `DidLoad`, then `LoadItems`, and sets `itemsLayout`
 * before it first activates the tab.
 */
#include "ui/garage/category.h"

#include <algorithm>
#include <optional>

#include "host/engine/assertion.h"
#include "host/engine/log.h"
#include "host/engine/lookup.h"
#include "host/services/dlc_manager.h"
#include "host/services/game.h"
#include "host/services/game_logic.h"
#include "host/services/player_profile.h"
#include "host/services/top_bar.h"
#include "ui/garage/garage.h"
#include "ui/popups/not_enough_currency_popup.h"
#include "ui/script_transaction.h"

namespace quartermile {
namespace {

constexpr float kAtOnce = 0;
constexpr float kReorderScrollMs = 250;

bool Pay(BuyCost cost) {
    using enum ScriptTransactionItemType;
    return ScriptTransaction({{SoftCurrency, cost.soft}, {HardCurrency, cost.hard}}).Perform();
}

}  // namespace

Category::Category(GarageLayout& layout, const Traits& traits)
    : EventNode(Game::GetInstance()),
      layout_(layout),
      root_(layout.GetRoot()),
      upgradeBtn_(root_->Require("upgrade_btn_states")),
      traits_(traits),
      categoryButton_(root_->Require<ButtonBox>(traits.tabId)),
      categoryButtonPromo_(categoryButton_->Require("promo_corner")),
      itemInfoContainer_(root_->Require(traits.infoAreaId)),
      raceBtn_(root_->Require("race_btn")),
      priceButton_(*root_->Require("bottom")) {}

void Category::DidLoad() {
    layout_.redirectBtn->SetVisible(false);
    listeners_.Add<ButtonBoxReleasedEvent, &Category::OnCategoryButtonReleased>(*categoryButton_, this);
    // Each category takes a copy, as each puts the button into its own grid.
    if (layout_.dlcDownloadBtn) dlcDownloadBtn_ = layout_.dlcDownloadBtn->Clone();
}

void Category::WillUnload() {
    listeners_.Clear();
    if (dlcDownloadBtn_) dlcDownloadBtn_->RemoveFromParent();
}

void Category::SetActive(bool active) {
    // `IsActive` reads this button, so it is set before `UpdateTabPromo` asks.
    categoryButton_->SetSelected(active);
    itemInfoContainer_->SetVisible(active);
    UpdateTabPromo();

    if (active) {
        layout_.AttachLayout(itemsLayout, *layout_.itemsLayoutConnectionPoint);
        SubscribeItems();
        // Needed although `SelectItem` clears too: with no default item nothing is selected, and
        // the last tab's offer would stay.
        ClearSelection();
        PickDefaultItem();
        priceButton_.Subscribe([this](const ButtonBoxReleasedEvent&) { OnBuyButtonReleased(); });
        listeners_.Add<ButtonBoxReleasedEvent, &GarageLayout::GoToRace>(*raceBtn_, &layout_);
        upgradeBtn_->SetVisible(traits_.enableUpgradeButton);
    } else {
        UnsubscribeItems();
        priceButton_.Unsubscribe();
        listeners_.RemoveFrom(*raceBtn_);
        // Null when the garage first deactivates a new category, before its layout is made.
        if (itemsLayout) layout_.DetachLayout(*itemsLayout);
    }
    // Set on leaving too, so in a switch the old tab has to be deactivated before the new one is
    // activated.
    CurrentLevel().cameraType = traits_.cameraType;
}

void Category::UpdateTabPromo() { categoryButtonPromo_->SetVisible(!IsActive() && HasPromos()); }

// The tiles

void Category::LoadItems(WidgetPtr grid) {
    itemsContainer_ = std::move(grid);
    for (const std::string& itemId : ListItems()) {
        const auto& tile = items_[itemId] = MakeTile(itemId);
        itemsContainer_->AddChild(tile->root);
    }
    AddDownloadDLCButton();
}

void Category::ReloadItems() {
    UnsubscribeItems();
    itemsContainer_->RemoveAllChildren();
    items_.clear();
    LoadItems(itemsContainer_);
    SubscribeItems();
}

void Category::RefreshIcon(const std::string& itemId) {
    if (!HasTile(itemId)) return;
    std::unique_ptr<IconView>& tile = items_[itemId];
    tile->Unsubscribe();
    // The place is read while the old tile is still in the grid, so that the new one can take it
    // over.
    const std::optional<int> place = itemsContainer_->IndexOf(*tile->root);
    Assert(place.has_value(), "a tile is not in its list");
    tile = MakeTile(itemId);
    itemsContainer_->AddChild(tile->root, *place, InsertMode::Replace);
    if (IsActive()) tile->Subscribe();
}

void Category::ReorderItems() {
    SortItems();
    int place = 0;
    for (const std::string& itemId : ListItems()) {
        // Places count up from 0 in the listed order, so a child that is not listed, like the
        // download button, ends up behind the tiles.
        itemsContainer_->AddChild(ValueAt(items_, itemId, "a listed item has no tile")->root, place++,
                                  InsertMode::Insert);
    }
    ScrollToSelection(kReorderScrollMs);
}

bool Category::HasPromos() const {
    return std::ranges::any_of(items_, [](const auto& item) { return item.second->ShowsPromoCorner(); });
}

void Category::SubscribeItems() {
    for (const auto& [itemId, tile] : items_) tile->Subscribe();
    if (dlcDownloadBtn_ && !IS_DLC_LOADED()) {
        listeners_.Add<ButtonBoxReleasedEvent, &Category::OnDownloadReleased>(*dlcDownloadBtn_, this);
    }
}

void Category::UnsubscribeItems() {
    for (const auto& [itemId, tile] : items_) tile->Unsubscribe();
    // Does not ask about the DLC again, as it may have been loaded since the listener was added.
    if (dlcDownloadBtn_) listeners_.RemoveFrom(*dlcDownloadBtn_);
}

void Category::AddDownloadDLCButton() {
    if (dlcDownloadBtn_ && !IS_DLC_LOADED()) itemsContainer_->AddChild(dlcDownloadBtn_);
}

IconView* Category::FindTile(const std::string& itemId) const {
    const auto found = items_.find(itemId);
    return found == items_.end() ? nullptr : found->second.get();
}

// The selection

void Category::PickDefaultItem() {
    OnItemSelected(GetDefaultItem());
    ScrollToSelection(kAtOnce);
}

void Category::OnItemSelected(const std::string& itemId) {
    if (HasTile(itemId)) SelectItem(itemId);
}

void Category::SelectItem(const std::string& itemId) {
    ClearSelection();
    selectedItem_ = itemId;
    if (IconView* tile = FindTile(itemId)) tile->SetSelected(true);

    const ItemState state = GetItemState(itemId);
    // `ClearSelection` has hidden the price and redirect buttons, so just the one that fits the
    // state shows.
    if (state == ItemState::Purchasable) priceButton_.Update(GetBuyCost(itemId));
    raceBtn_->SetVisible(state == ItemState::Owned);
    layout_.redirectBtn->SetVisible(state == ItemState::Locked);
    ShowItem(itemId, state);
}

/// Also takes away what was on offer for the item selected last, which may have been another category's.
void Category::ClearSelection() {
    if (IconView* tile = FindTile(selectedItem_)) tile->SetSelected(false);
    selectedItem_.clear();
    priceButton_.Show(false);
    layout_.redirectBtn->SetVisible(false);
    layout_.blueprintOverlay.SetState(false);
    layout_.vanityItemClue.SetState(false);
}

void Category::ScrollToSelection(float transitionMs) const {
    if (const IconView* tile = FindTile(selectedItem_))
        layout_.itemsScroll->ScrollToWidgetCentered(*tile->root, transitionMs);
}

// The purchase

void Category::OnBuyButtonReleased() {
    // A copy, because `SelectItem` clears `selectedItem_` before it uses the id it was given.
    const std::string itemId = selectedItem_;
    if (itemId.empty() || GetItemState(itemId) != ItemState::Purchasable) return;

    const BuyCost cost = GetBuyCost(itemId);
    if (Pay(cost)) {
        FinalizePurchase(itemId);
    } else if (cost.soft > 0) {
        ThrowNotEnoughSoftCurrencyPopUp(cost.soft);
        // Remembered until the order is processed: for a price of 500 soft and 10 hard, the order
        // pays the 500 and `ResumePurchase` takes the 10.
        layout_.pendingAction = {GarageLayout::PendingAction::ItemPurchase, itemId, GetId(), cost};
    } else {
        ThrowNotEnoughHardCurrencyPopUp();
    }
}

void Category::ResumePurchase(const std::string& itemId, BuyCost cost) {
    const bool isOnSale = GetItemState(itemId) == ItemState::Purchasable;
    // An item no longer on sale is not charged; the soft price goes back in that case as well as
    // when the hard currency falls short.
    if (isOnSale && Pay({.hard = cost.hard})) {
        FinalizePurchase(itemId);
        return;
    }
    Profile().AddSoftCurrency(cost.soft, Credit::Refund);
    TopBar::GetInstance().UpdateCurrency();
    if (isOnSale) ThrowNotEnoughHardCurrencyPopUp();
}

void Category::FinalizePurchase(const std::string& itemId) {
    GiveItem(itemId);
    PlayerProfileManager::GetInstance().SaveProfile();
    TopBar::GetInstance().UpdateCurrency();

    // The old tile is moved first and then replaced where it stands. The new one comes unselected,
    // so the item is selected again, which also brings the buttons in line with its new state.
    ReorderItems();
    RefreshIcon(itemId);
    // A resumed purchase may belong to a tab that has been left.
    if (IsActive()) SelectItem(itemId);
}

void Category::OnCategoryButtonReleased() { layout_.PickCategory(GetId()); }

void Category::OnDownloadReleased() {
    WriteLog("On download content button pressed");
    GameLogic::EmitTrigger("to_GS_PopUp_DLC");
}

}  // namespace quartermile
