#pragma once

namespace quartermile {

/// Registers the conditions that a star task can set on the bike and gear that the player brings.
void LoadStarTaskRequirementKinds();

}  // namespace quartermile
