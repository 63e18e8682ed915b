#pragma once

#include <memory>

#include "ui/profile/profile_category.h"

namespace quartermile {

/// The tab with the player's name, level, totals, progress and best times, and the social login.
std::unique_ptr<ProfileCategory> MakeStatsCategory(ProfileLayout& layout, WidgetPtr pageRoot);

}  // namespace quartermile
