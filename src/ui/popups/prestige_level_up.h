#pragma once

namespace quartermile {

/// The popup that tells the player which level the race has brought.
void LoadPrestigeLevelUp();

}  // namespace quartermile
