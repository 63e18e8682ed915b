/*
 * Fills the shop with a tab and a page of tiles per category and shows one page at a time.
 * `DidLoad` sets up the tile factory, the empty pages, the tabs and the creators, in that order,
 * before it loads the items and opens the start category. Presses on tabs and top bar buttons all
 * end in `SetCategory`, which detaches the old page, attaches the new one and moves the tile
 * subscriptions along. `LoadShop` registers the layout and the widgets its resources need.
 */
#include "ui/shop/shop.h"

#include "host/engine/format.h"
#include "host/engine/layout_registry.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/top_bar.h"
#include "ui/base.h"

namespace quartermile {
namespace {

using enum ShopCategoryId;

/// A request for a page holds for one visit.
ShopCategoryId TakeStartCategory() {
    // Premium has no gold tab, so it opens on the boxes and leaves the blackboard untouched.
    if (!Build().VERSION_IS_FREEMIUM) return Boxes;

    constexpr int kNeverWritten = 0;
    constexpr int kTaken = -1;
    const int requested = Session().blackboard.GetIntValue(kShopCategoryKey);
    // Marks the request as used. A request read on this visit comes back as -1 on the next one,
    // which then opens on gold.
    Session().blackboard.SetIntValue(kShopCategoryKey, kTaken);
    return requested == kNeverWritten || requested == kTaken ? Gold : static_cast<ShopCategoryId>(requested);
}

}  // namespace

void ShopLayout::DidLoad() {
    const Store& store = Store::GetInstance();
    TopBar& topBar = TopBar::GetInstance();

    // The tile templates lie in the page template, which is emptied next.
    itemsFactory_.emplace(*this);
    CreatePages();

    // Bundles get a tab but no creator and no items here, so their page starts empty.
    if (Build().VERSION_IS_FREEMIUM) {
        AddTab(Gold, "hard_btn");
        AddTab(Bundles, "bundles_btn");
        BindTopBarButton(Gold, topBar.currencyButton);
        // The creator captures nothing and reaches the factory through its `shop` argument. It has
        // to be stored before `LoadCategoryItems` calls it, since an empty `std::function` throws.
        itemCreators[Gold] = [](ShopLayout& shop, const StoreItemInfo& item) {
            return shop.itemsFactory_->CreateGoldItem(item);
        };
        LoadCategoryItems(Gold, store.GetGoldPacks());
    }

    AddTab(Boxes, "boxes_btn");
    BindTopBarButton(Boxes, topBar.chestsButton);
    itemCreators[Boxes] = [](ShopLayout& shop, const StoreItemInfo& item) {
        return shop.itemsFactory_->CreateBoxItem(item);
    };
    LoadCategoryItems(Boxes, store.GetBoxes());

    // Comes after the tabs and tiles: `SetCategory` asserts that the tab exists and subscribes the
    // tiles present at that moment.
    SetCategory(TakeStartCategory());
    topBar.UpdateLocation("$STR_REDIRECT_SHOP");
}

// Unsubscribes the tiles still shown, and clears the selection on the top bar, whose buttons are
// not part of this layout.
void ShopLayout::WillUnload() {
    HideCurrentCategoryPage();
    for (const auto& [category, button] : bindedTopbarButtons_) button->SetSelected(false);
}

void ShopLayout::AddTab(CategoryId category, std::string_view buttonId) {
    const ButtonPtr tab = root_->Require<ButtonBox>(buttonId);
    // The button carries its category as a number, which lets one handler serve all tabs;
    // `OnCategoryChangedEvent` casts it back.
    tab->SetUserData(static_cast<int>(category));
    listeners_.Add<&ShopLayout::OnCategoryChangedEvent>(*tab, this);
    categoryButtons[category] = tab;
}

// Makes a page for every category in both editions, though a category without a tab cannot be
// opened.
void ShopLayout::CreatePages() {
    const WidgetPtr pageTemplate = root_->Require("grid");
    pageTemplate->RemoveAllChildren();
    // The parent is read before the template is detached from it. Afterwards the local pointer
    // still holds the template for cloning.
    pagesRoot_ = pageTemplate->GetParent();
    pagesRoot_->RemoveAllChildren();

    for (const CategoryId category : {Gold, Boxes, Bundles}) {
        // Pages stay unattached until `SetCategory` adds one to `pagesRoot_`.
        const WidgetPtr page = pageTemplate->Clone();
        page->SetId(Format("shop_grid_%d", category));
        categoryPages[category] = page;
        // Creates the empty tile list beside the page, so a category that sells nothing still has
        // an entry.
        categoryItems.try_emplace(category);
    }
}

// Needs the page and the creator of the category to be in place. An empty list of items leaves the
// page as it is.
void ShopLayout::LoadCategoryItems(CategoryId category, const std::vector<StoreItemInfo>& items) {
    for (const StoreItemInfo& item : items) {
        // The tile is kept in `categoryItems` as well as on the page, because subscribing works on
        // tiles and not on widgets. The reference is used before another append can move the
        // vector's storage.
        const ShopItemPtr& tile = categoryItems[category].emplace_back(itemCreators[category](*this, item));
        categoryPages[category]->AddChild(tile->widget);
    }
}

// Gives the category a second way in. The button is remembered so that `SetCategory` can keep its
// selection equal to that of the tab.
void ShopLayout::BindTopBarButton(CategoryId category, const ButtonPtr& button) {
    listeners_.Add<ButtonBoxReleasedEvent>(*button, [this, category] { SetCategory(category); });
    bindedTopbarButtons_[category] = button;
}

void ShopLayout::OnCategoryChangedEvent(const ButtonBoxReleasedEvent& event) {
    SetCategory(static_cast<CategoryId>(event.button->GetUserData()));
}

// Choosing the category already shown is allowed: its page is detached and attached again, and its
// tiles are unsubscribed before they subscribe anew, so subscriptions do not pile up.
void ShopLayout::SetCategory(CategoryId category) {
    Assert(categoryButtons.contains(category), "the shop has no tab for this category");
    for (const auto& [id, tab] : categoryButtons) tab->SetSelected(id == category);
    for (const auto& [id, button] : bindedTopbarButtons_) button->SetSelected(id == category);

    // Must run before `currentCategory` changes, since it finds the page to hide by that field.
    HideCurrentCategoryPage();
    pagesRoot_->AddChild(categoryPages[category]);
    currentCategory = category;
    for (const ShopItemPtr& tile : categoryItems[category]) tile->Subscribe();
}

void ShopLayout::HideCurrentCategoryPage() {
    const WidgetPtr& page = categoryPages[currentCategory];
    // On the first `SetCategory` the page of the default category exists but has no parent, so
    // there is nothing to undo. The test for null covers a call before the pages were made, when
    // `operator[]` inserts an empty pointer.
    if (!page || !page->GetParent()) return;
    for (const ShopItemPtr& tile : categoryItems[currentCategory]) tile->Unsubscribe();
    page->RemoveFromParent();
}

namespace {

// The box widgets and the grid are needed in both editions; the tabs and the template for gold and
// bundles only in freemium.
WidgetNeeds ShopLayoutNeeds() {
    const WidgetNeeds freemium{Need<ButtonBox>("bundles_btn"), Need<ButtonBox>("hard_btn"), Need("hard_template")};
    const WidgetNeeds premium{};
    return Joined({{Need("box_template"), Need<ButtonBox>("boxes_btn"), Need("grid")},
                   Build().VERSION_IS_FREEMIUM ? freemium : premium});
}

// Empty in premium, whose box tile is registered separately with the needs from
// `ShopPreBoxTileNeeds`.
WidgetNeeds ShopBoxTileNeeds() {
    const WidgetNeeds freemium{Need<TextLabel>("box_desc"), Need<TextLabel>("box_name"),  Need<Picture>("box_pic"),
                               Need<ButtonBox>("buy_btn"),  Need<TextLabel>("new_price"), Need("old"),
                               Need<TextLabel>("old_price")};
    const WidgetNeeds premium{};
    return Build().VERSION_IS_FREEMIUM ? freemium : premium;
}

WidgetNeeds ShopBuyButtonNeeds() {
    const WidgetNeeds freemium{Need<ButtonBox>(""), Need<TextLabel>("new_price"), Need("old"),
                               Need<TextLabel>("old_price")};
    const WidgetNeeds premium{};
    return Build().VERSION_IS_FREEMIUM ? freemium : premium;
}

/// The premium shop sells no gold, and its layout is another file.
WidgetNeeds ShopDefaultNeeds() {
    const WidgetNeeds freemium{Need("hard_template/best_offer"),
                               Need<ButtonBox>("hard_template/buy_btn"),
                               Need("hard_template/discount"),
                               Need<TextLabel>("hard_template/hard_quantity"),
                               Need<TextLabel>("hard_template/new_price"),
                               Need("hard_template/old"),
                               Need<TextLabel>("hard_template/old_price"),
                               Need("hard_template/free_coins_info"),
                               Need<Picture>("hard_template/hard_pic")};
    const WidgetNeeds premium{};
    return Build().VERSION_IS_FREEMIUM ? freemium : premium;
}

WidgetNeeds ShopOfferMarksNeeds() {
    const WidgetNeeds freemium{Need("best_offer"), Need("discount"), Need<TextLabel>("discount/discount_size"),
                               Need<TextLabel>("discount/timer")};
    const WidgetNeeds premium{};
    return Build().VERSION_IS_FREEMIUM ? freemium : premium;
}

// The reverse of `ShopBoxTileNeeds`: the same seven widgets, required in premium and not in
// freemium.
WidgetNeeds ShopPreBoxTileNeeds() {
    const WidgetNeeds freemium{};
    const WidgetNeeds premium{Need<TextLabel>("box_desc"), Need<TextLabel>("box_name"),  Need<Picture>("box_pic"),
                              Need<ButtonBox>("buy_btn"),  Need<TextLabel>("new_price"), Need("old"),
                              Need<TextLabel>("old_price")};
    return Build().VERSION_IS_FREEMIUM ? freemium : premium;
}

}  // namespace

// The edition is read while the lists are built, so the build constants must be set before this
// call. Resources of the other edition are registered too, with empty lists.
void LoadShop() {
    LayoutRegistry::GetInstance().RegisterResourceNeeds("shop_pre/box_tile", ShopPreBoxTileNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("shop/offer_marks", ShopOfferMarksNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("shop/default", ShopDefaultNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("shop/buy_button", ShopBuyButtonNeeds());
    LayoutRegistry::GetInstance().RegisterResourceNeeds("shop/box_tile", ShopBoxTileNeeds());
    UI::RegisterEditionLayout<ShopLayout>("ShopLayout", "shop/default", "shop_pre/default", ShopLayoutNeeds());
}

}  // namespace quartermile
