#pragma once

#include <map>

#include "host/engine/screen_layout.h"
#include "ui/shop/shop_item.h"

namespace quartermile {

/// Makes the tiles of one shop screen, and numbers their widgets "shop_item_1", "shop_item_2" and so on.
class ShopItemFactory {
public:
    /// The screen must still hold its tile templates.
    explicit ShopItemFactory(const ScreenLayout& shop);

    /// Freemium edition only.
    ShopItemPtr CreateGoldItem(const StoreItemInfo& itemInfo);
    ShopItemPtr CreateBoxItem(const StoreItemInfo& itemInfo);

private:
    enum class TemplateId { Gold = 1, Box = 2 };

    WidgetPtr CloneTemplate(TemplateId templateId);

    std::map<TemplateId, WidgetPtr> templates_;
    int nextTileNumber_ = 1;
};

}  // namespace quartermile
