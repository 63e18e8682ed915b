#pragma once

namespace quartermile {

/// The two popups about the current bike's tank: one offers a timed refuel, the other offers to end it at once.
/// Gives the graph the conditions "bikeIsRefueling" and "tankIsFull".
class FuelPopups final {
public:
    FuelPopups();
};

}  // namespace quartermile
