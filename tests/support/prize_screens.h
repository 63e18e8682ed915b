#pragma once

#include <string>
#include <vector>

namespace quartermile {

class Driver;

/// Taps through whatever prize screens stand between the results and the menus; answers with the states passed.
std::vector<std::string> PassPrizeScreens(Driver& driver);

}  // namespace quartermile
