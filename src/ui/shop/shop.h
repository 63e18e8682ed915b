#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "host/engine/screen_layout.h"
#include "host/services/shop_category.h"
#include "ui/shop/shop_item_factory.h"

namespace quartermile {

/// Sells boxes of cards and, in the freemium edition, gold. One page is shown at a time, and only its tiles listen.
class ShopLayout final : public ScreenLayout {
public:
    using CategoryId = ShopCategoryId;
    using ItemCreator = std::function<ShopItemPtr(ShopLayout&, const StoreItemInfo&)>;

    using ScreenLayout::ScreenLayout;

    void DidLoad() override;

    // Filled by `DidLoad`. The shop tutorial adds a tile of its own through these.

    CategoryId currentCategory = CategoryId::Boxes;
    /// Only the tabs of the edition.
    std::map<CategoryId, ButtonPtr> categoryButtons;
    /// The children of a page are the widgets of its tiles.
    std::map<CategoryId, WidgetPtr> categoryPages;
    std::map<CategoryId, std::vector<ShopItemPtr>> categoryItems;
    /// Only for the categories that sell something.
    std::map<CategoryId, ItemCreator> itemCreators;

private:
    void WillUnload() override;

    void AddTab(CategoryId category, std::string_view buttonId);
    void CreatePages();
    void LoadCategoryItems(CategoryId category, const std::vector<StoreItemInfo>& items);
    void BindTopBarButton(CategoryId category, const ButtonPtr& button);

    void OnCategoryChangedEvent(const ButtonBoxReleasedEvent& event);
    void SetCategory(CategoryId category);
    void HideCurrentCategoryPage();

    std::optional<ShopItemFactory> itemsFactory_;
    WidgetPtr pagesRoot_;
    std::map<CategoryId, ButtonPtr> bindedTopbarButtons_;
};

void LoadShop();

}  // namespace quartermile
