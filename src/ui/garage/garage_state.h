#pragma once

#include <optional>

#include "game/logic.h"
#include "host/services/garage_category.h"

namespace quartermile {

/// What `GarageLayout` keeps between its visits, and shares with the screens that lead to it.
struct GarageState : SharedRecord<GarageState> {
    /// The category on which the garage opens, and the last one picked. With none it opens on the bikes.
    std::optional<GarageCategory> selectedCategory;
};

}  // namespace quartermile
