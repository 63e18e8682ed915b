#pragma once

namespace quartermile {

/// Builds the race's control schemes on request, and tells the current one how the race goes on.
void LoadInputPackage();

}  // namespace quartermile
