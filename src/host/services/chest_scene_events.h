#pragma once

#include <string_view>

namespace quartermile {

/// On `Game`, from the host, as the state of the chest-opening scene is entered.
struct ChestSceneEnterEvent {};
/// On `Game`, from the cards popup; from the host when the scene or the popup is left in any other way.
struct ChestSceneLeaveEvent {};

/// What the chest scene takes from the `ProjectDatabase`, so that a host can make sure of it before the game runs: the
/// prefab, cloned into room given by the template of this name, and the entities that it must hold, each of its kind.
inline constexpr std::string_view kChestPrefabPath = "/libOpenChest/chest_open_container";
inline constexpr std::string_view kChestTemplateName = "Container";

struct ChestSceneEntity {
    std::string_view name;
    std::string_view kind;
};

inline constexpr ChestSceneEntity kChestSceneEntities[] = {
    {"chest_deco_ledder", "Animated"}, {"chest_deco_special", "Animated"},
    {"chest_deco_elite", "Animated"},  {"chest_deco_ultimate", "Animated"},
    {"chest_deco_SJ", "Animated"},     {"chest_camera", "Camera"},
    {"chest_light", "Light"},          {"chest_particles", "Particles"},
};
/// The animations that the visual of each decoration, an "Animated" entity above, must have.
inline constexpr std::string_view kChestClipNames[] = {"chest_idle", "chest_open"};

// Keys of the session's blackboard that the host keeps for the cards popup.

/// The chest being opened is a daily one, after which the player returns to the lobby.
inline constexpr std::string_view kDailyChestKey = "daily.chest";
inline constexpr std::string_view kCardInfoPopupShownKey = "cardInfoPopupShown";

}  // namespace quartermile
