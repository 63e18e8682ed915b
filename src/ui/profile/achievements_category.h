#pragma once

#include <memory>

#include "ui/profile/profile_category.h"

namespace quartermile {

/// The tab that lists the achievements and pays their rewards.
std::unique_ptr<ProfileCategory> MakeAchievementsCategory(ProfileLayout& layout, WidgetPtr pageRoot);

}  // namespace quartermile
