#pragma once

#include <vector>

#include "host/engine/animation/animation_clip.h"
#include "host/engine/scene/scene_entity.h"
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

enum class RacerWheelId { Front, Back };

/// One bike with its rider, as the race keeps it up to date. Lengths are in metres, speeds in metres per second.
/// The start line is at y = 0.
class Racer : public SceneEntity {
public:
    /// 0 to 1.
    float GetNormRpm() const { return bikeMechanic.bikeEngine.currentRPM / bikeMechanic.bikeEngine.maxRPM; }
    float GetWheelRadius(RacerWheelId wheel) const {
        return wheel == RacerWheelId::Front ? frontWheelRadius : backWheelRadius;
    }
    /// The point that cameras frame. It stays over the lane while the bike swerves.
    Vec3 GetFocusPosition() const { return position + focusOffset; }
    /// Follows the bike's dodges and wheelies.
    Vec3 GetCenterOfMassPos() const {
        const SceneNode* node = bikeModel.FindNodeByName("center_of_mass");
        return node ? bikeModel.GetAbsolutePosition(*node) : position;
    }

    bool isPlayer = false;
    BikeId bikeId;
    BikeClass bikeClass = BikeClass::D;
    BikeRatingInfo ratingInfo;

    float speed = 0;
    float maxSpeed = 0;
    /// 0 to 1.
    float throttle = 0;
    bool isNitroActive = false;
    BikeMechanic bikeMechanic;

    SceneModel bikeModel{*this};
    SceneModel characterModel{*this};
    /// Each clip carries the tracks of both models.
    std::vector<ClipEntry> animations;
    Vec3 focusOffset;
    float frontWheelRadius = 0;
    float backWheelRadius = 0;
};

// A racer's events, dispatched on it.

struct GearBoxShiftBeginEvent {
    bool IsLaunch() const { return previousGear == GearBox::Neutral; }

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
