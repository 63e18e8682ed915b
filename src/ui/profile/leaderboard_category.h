#pragma once

#include <memory>

#include "ui/profile/profile_category.h"

namespace quartermile {

/// The tab with the global, the regional and the friends' board.
std::unique_ptr<ProfileCategory> MakeLeaderboardCategory(ProfileLayout& layout, WidgetPtr pageRoot);

}  // namespace quartermile
