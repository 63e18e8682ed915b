#pragma once

#include <string_view>

#include "ui/garage/category.h"
#include "ui/garage/vanity_item_views.h"

namespace quartermile {

/// What the helmets and the trails have in common.
class VanityCategory : public Category {
protected:
    VanityCategory(GarageLayout& layout, GarageCategory category, MenuCameraType cameraType, std::string_view tabId);

    BuyCost GetBuyCost(const std::string& itemId) const override;

    /// Shows the name and the bonuses and, for a locked item, the hint with the key `unlockHint` and the redirect.
    void ShowDetails(const VanityItemData& item, ItemState state, std::string_view unlockHint);

private:
    VanityItemInfo itemInfoWidget_;
};

}  // namespace quartermile
