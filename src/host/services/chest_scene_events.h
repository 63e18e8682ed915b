#pragma once

#include <string_view>

namespace quartermile {

/// On `Game`, from the host, as the state of the chest-opening scene is entered.
struct ChestSceneEnterEvent {};
/// On `Game`, from the cards popup; from the host when the scene or the popup is left in any other way.
struct ChestSceneLeaveEvent {};

// Keys of the session's blackboard that the host keeps for the cards popup.

/// The chest being opened is a daily one, after which the player returns to the lobby.
inline constexpr std::string_view kDailyChestKey = "daily.chest";
inline constexpr std::string_view kCardInfoPopupShownKey = "cardInfoPopupShown";

}  // namespace quartermile
