#pragma once

namespace quartermile {

/// Loads every screen module; their order is the order in which the layouts register.
void LoadUIPackage();

}  // namespace quartermile
