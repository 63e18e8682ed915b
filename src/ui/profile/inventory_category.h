#pragma once

#include <memory>

#include "ui/profile/profile_category.h"

namespace quartermile {

/// The tab with the player's upgrade cards and the black market's offers.
std::unique_ptr<ProfileCategory> MakeInventoryCategory(ProfileLayout& layout, WidgetPtr pageRoot);

}  // namespace quartermile
