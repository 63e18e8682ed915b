#pragma once

#include "host/services/item_ids.h"

namespace quartermile::RefuelAction {

/// For a refuel that is paid for: each acts on the tank, saves the profile and refreshes the top bar.
void DoStartRefueling(const BikeId& bikeId);
void DoSkipRefueling(const BikeId& bikeId);

/// Each pays and then acts. When the player is short it changes nothing and answers false; the popup is the caller's.
namespace PerformTransaction {

/// Starts the timed refuel, for soft currency.
[[nodiscard]] bool StartRefueling(const BikeId& bikeId);
/// Fills the tank at once, for hard currency.
[[nodiscard]] bool SkipRefueling(const BikeId& bikeId);

}  // namespace PerformTransaction
}  // namespace quartermile::RefuelAction
