#pragma once

namespace quartermile {

/// Loads the screens, the reward rules, the race scene, the debug commands and the tutorials, and starts listening.
void LoadGamePackage();

}  // namespace quartermile
