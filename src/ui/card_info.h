#pragma once

#include <string_view>

#include "host/services/cards.h"

namespace quartermile::CardInfo {

/// A text key with its leading "$".
std::string_view SubsystemDescription(upgrades::Subsystem subsystem);

/// The text style of a label that names the rarity.
std::string_view RarityLabelStyles(Card::Rarity rarity);

/// The name of the rarity's tile: its prefab, and its widget in a layout that holds one tile of each rarity.
std::string_view RarityPrefabName(Card::Rarity rarity);

}  // namespace quartermile::CardInfo
