#pragma once

#include <string_view>

#include "host/services/player_profile.h"

namespace quartermile::BlueprintsHelper {

/// False once the bike is owned or may be bought.
inline bool CanGiveAnotherBlueprintForBike(std::string_view bikeId) { return !Profile().IsBikeUnlocked(bikeId); }

}  // namespace quartermile::BlueprintsHelper
