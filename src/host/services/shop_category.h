#pragma once

#include <string_view>

#include "host/services/game_session.h"

namespace quartermile {

/// The pages of the shop.
enum class ShopCategoryId { Gold = 1, Boxes = 2, Bundles = 3, Count = Bundles };

/// In the session's blackboard: the page on which the shop opens.
inline constexpr std::string_view kShopCategoryKey = "shop.currentCategory";

inline void SelectShopCategory(ShopCategoryId category) {
    Session().blackboard.SetIntValue(kShopCategoryKey, static_cast<int>(category));
}

}  // namespace quartermile
