#pragma once

#include <array>
#include <cstddef>

#include "host/engine/widgets.h"
#include "host/services/garage_category.h"

namespace quartermile {

inline constexpr std::array kGarageCategories{GarageCategory::Bikes, GarageCategory::Helmets,
                                              GarageCategory::NitroEffects};

/// The category's place in `kGarageCategories`.
constexpr std::size_t IndexOf(GarageCategory category) { return static_cast<std::size_t>(category) - 1; }

/// The looks of a tile: owned, on sale, not unlocked, or a trail that the bike cannot wear.
enum class CategoryItemTemplate { Purchased = 1, Opened = 2, Locked = 3, NotSuitable = 4 };

/// The models from which the tiles of one garage visit are cloned.
class CategoryItemsTemplates {
public:
    explicit CategoryItemsTemplates(const Widget& grid);

    /// Each clone has an id of its own. One that is `NotSuitable` is disabled.
    ButtonPtr CloneTemplate(GarageCategory category, CategoryItemTemplate kind);

    /// In the order of `kGarageCategories`.
    const std::array<WidgetPtr, kGarageCategories.size()> containers;

private:
    int cloneCounter_ = 1;
};

}  // namespace quartermile
