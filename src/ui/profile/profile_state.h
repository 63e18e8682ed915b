#pragma once

#include "game/logic.h"

namespace quartermile {

enum class ProfileCategoryId { Stats = 1, Leaderboard = 2, Achievements = 3, Inventory = 4 };

/// What `ProfileLayout` keeps between its visits, and shares with the screens that lead to it.
struct ProfileState : SharedRecord<ProfileState> {
    /// The tab on which the profile opens; the profile writes back every tab that it switches to.
    ProfileCategoryId selectedCategory = ProfileCategoryId::Stats;
};

}  // namespace quartermile
