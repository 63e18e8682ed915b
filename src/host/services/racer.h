#pragma once

#include "host/engine/events.h"
#include "host/engine/vectors.h"
#include "host/services/bike_rating_manager.h"
#include "host/services/game_data.h"

namespace quartermile {

struct GearBox {
    /// Gears count from 1.
    enum GearId { Neutral = 0 };
    enum class ShiftQuality { Early, Good, Perfect, Late };

    int currentGear = Neutral;
    int lowestGear = 1;
    int highestGear = 1;
};

/// Each zone runs from `x` to `y` RPM. The perfect zone lies inside the good one.
struct GearRpmZones {
    Vec2 goodZone;
    Vec2 perfectZone;
};

struct BikeEngine {
    float currentRPM = 0;
    float maxRPM = 1;
    /// Those of the current gear.
    GearRpmZones gearRpmZones;
};

struct BikeMechanic {
    BikeEngine bikeEngine;
    GearBox gearBox;
};

/// One bike with its rider, as the race keeps it up to date. Lengths are in metres, speeds in metres per second.
class Racer : public EventTarget {
public:
    /// 0 to 1.
    float GetNormRpm() const { return bikeMechanic.bikeEngine.currentRPM / bikeMechanic.bikeEngine.maxRPM; }

    /// The entity's id; no two racers of a run share one.
    int id = 0;
    bool isPlayer = false;
    BikeId bikeId;
    BikeClass bikeClass = BikeClass::D;
    BikeRatingInfo ratingInfo;

    /// The start line is at y = 0.
    Vec3 position;
    float speed = 0;
    float maxSpeed = 0;
    bool isNitroActive = false;
    BikeMechanic bikeMechanic;
};

// A racer's events, dispatched on it.

/// The launch is the shift whose `previousGear` is `GearBox::Neutral`.
struct GearBoxShiftBeginEvent {
    int previousGear = GearBox::Neutral;
    int newGear = GearBox::Neutral;
    GearBox::ShiftQuality quality = GearBox::ShiftQuality::Early;
};
struct GearBoxShiftFinishedEvent {
    int newGear = GearBox::Neutral;
    GearBox target;
};
struct NitroActivatedEvent {
    bool extreme = false;
};
struct BikeUnloadEvent {};

/// On `Game`, when a racer has been placed on the track; a handler may move it.
struct BikeEntityClonedEvent {
    bool isPlayer = false;
    Racer& bike;
};

}  // namespace quartermile
