#pragma once

namespace quartermile {

class Driver;

enum class RidingStyle {
    /// Launches and shifts in the perfect zone, and fires nitro after every shift.
    Well,
    /// Leaves the throttle alone, rushes through the gears and forgets the nitro, as far as a lesson allows.
    Badly,
};

/// Whether the race's intro or its screen is on top.
bool IsThereARaceToRide();

/// Whether riding would move the race on: not while a lesson holds it still for a control that a rider leaves alone.
bool CanRideOn();

/// Rides the race through the buttons of its screen, skipping the intro. Returns when that screen has gone, when a
/// popup covers it, or when time is frozen and no race control thaws it. Throws `CommandError` when there is no race.
void RideRace(Driver& driver, RidingStyle style);

}  // namespace quartermile
