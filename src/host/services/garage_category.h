#pragma once

namespace quartermile {

enum class GarageCategory { Bikes = 1, Helmets = 2, NitroEffects = 3 };

/// On the state machine's event target, whenever the garage picks a category.
struct GarageCategoryEnteredEvent {
    GarageCategory category = GarageCategory::Bikes;
};

}  // namespace quartermile
