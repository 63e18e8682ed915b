#pragma once

#include <string_view>

namespace quartermile {

/// The keys of the tutorial blackboard that say where the player is. Only the host writes them, and none is saved.
namespace SituationFlag {

// Each holds from the entry into its state until that state's layout is attached.
inline constexpr std::string_view kEnteredBlackMarket = "EnteredBlackMarket";
inline constexpr std::string_view kEnteredCardsPopUp = "EnteredCardsPopUp";
inline constexpr std::string_view kEnteredCareer = "EnteredCareer";
inline constexpr std::string_view kEnteredDailyTaskCollectReward = "EnteredDailyTaskCollectReward";
inline constexpr std::string_view kEnteredDailyTasks = "EnteredDailyTasks";
inline constexpr std::string_view kEnteredRefueling = "EnteredRefueling";
inline constexpr std::string_view kEnteredShop = "EnteredShop";

/// From before the race screen is attached until the race is finished, restarted or left.
inline constexpr std::string_view kEnteredActionPhase = "EnteredActionPhase";
/// For one frame after the career screen has turned to another season.
inline constexpr std::string_view kCareerPageChanged = "CareerPageChanged";

// Each holds while the garage shows that category.
inline constexpr std::string_view kEnteredHelmetsCategory = "EnteredHelmetsCategory";
inline constexpr std::string_view kEnteredNitroEffectsCategory = "EnteredNitroEffectsCategory";

}  // namespace SituationFlag

/// A number in the session's blackboard, which the host counts up.
inline constexpr std::string_view kCareerEnterCountKey = "Career enter count after StarTasks unlocked for first season";

}  // namespace quartermile
