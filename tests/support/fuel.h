#pragma once

#include "host/services/game_session.h"
#include "host/services/gasoline_manager.h"
#include "host/services/player_profile.h"

namespace quartermile {

inline GasolineManager& Gasoline() { return GasolineManager::GetInstance(); }

// The tank of the bike that the player rides.
inline int Fuel() { return Profile().GetBike(Session().playerBikeId).currentFuelPoints; }
inline void EmptyTank() { Profile().RemoveFuelPoints(Session().playerBikeId, Fuel()); }

}  // namespace quartermile
