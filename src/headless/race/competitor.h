#pragma once

#include <memory>

#include "headless/race/bike_physics.h"

namespace quartermile {

/// Works a bike for the player or the opponent: keeps its `Racer` up to date and sends the racer's events.
/// Of the racer's position it writes only the distance along the track.
class Competitor {
public:
    Competitor(std::shared_ptr<Racer> racer, const BikePhysics& bike);

    const BikePhysics& GetBike() const { return bike_; }

    // Each does what the `BikePhysics` operation of its name does.
    void Rev(bool throttle, float seconds);
    void Launch();
    void Shift(int gears);
    void FireNitro();
    void Advance(float seconds);

private:
    template <class E>
    void Announce(E event);
    void FinishShift();
    void UpdateRacer();

    std::shared_ptr<Racer> racer_;
    BikePhysics bike_;
};

}  // namespace quartermile
