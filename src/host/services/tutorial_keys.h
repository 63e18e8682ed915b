#pragma once

#include <string_view>

#include "host/services/tutorial_manager.h"

namespace quartermile {

/// The keys of the tutorial blackboard that say what the player has been taught. Each is set once and never cleared.
namespace DoneKey {

// The first-time tutorial
inline constexpr std::string_view kTutorialHasBegun = "Tutorial has begun passed";
inline constexpr std::string_view kBasicStep = "Basic FTUE step passed";
inline constexpr std::string_view kNitroStep = "Nitro FTUE step passed";
inline constexpr std::string_view kEnsurePlayersKnowledgeStep = "EnsurePlayersKnowledge FTUE step passed";
inline constexpr std::string_view kBossAndBikePurchasingStep = "BossAndBikePurchasing FTUE step passed";

// The situational tutorials
inline constexpr std::string_view kBlackMarket = "BlackMarket tutorial passed";
inline constexpr std::string_view kDailyTasksCombo = "DailyTasks combo tutorial passed";
inline constexpr std::string_view kDailyTasksMainInfo = "DailyTasks main info tutorial passed";
inline constexpr std::string_view kExtremeNitro = "ExtremeNitro tutorial passed";
inline constexpr std::string_view kFueling = "Fueling tutorial passed";
inline constexpr std::string_view kHelmets = "Helmets tutorial passed";
inline constexpr std::string_view kShop = "Shop tutorial passed";
inline constexpr std::string_view kSideJob = "SideJob tutorial passed";
inline constexpr std::string_view kStarTasks = "StarTasks tutorial passed";
inline constexpr std::string_view kTrails = "Trails tutorial passed";

}  // namespace DoneKey

inline bool IsTutorialPassed(std::string_view doneKey) {
    return TutorialManager::GetInstance().blackboard.GetBoolValue(doneKey);
}

}  // namespace quartermile
