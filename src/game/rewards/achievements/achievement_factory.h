#pragma once

#include <string>
#include <vector>

#include "game/logic.h"
#include "game/rewards/kind_registry.h"
#include "host/services/achievement_manager.h"

namespace quartermile {

/// A kind's id is also the name of its definition.
struct AchievementFactory
    : KindRegistry<Achievement, const std::string&, const Definition&, AchievementStatus, int, int>,
      SharedRecord<AchievementFactory> {
    AchievementFactory() : KindRegistry("Achievement") {}
};

/// One of every kind, at the start of its first level.
Achievements CreateAchievements();
/// One for each entry that names a kind, in the order of the entries; without any entry, the fresh set.
Achievements CreateAchievementsFromSavings(const std::vector<AchievementSaving>& savings);

/// Hands the two builders to the host.
void LoadAchievementFactory();

}  // namespace quartermile
