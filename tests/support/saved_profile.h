#pragma once

#include <string>

namespace quartermile {

/// All that would be saved now, one value a line, but for the time played.
std::string SavedProfile();

}  // namespace quartermile
