#pragma once

#include <vector>

#include "host/services/traffic.h"

namespace quartermile {

struct TrafficCar {
    /// Metres ahead of the start line when the race begins.
    float start = 0;
    DodgeSide passOn = DodgeSide::Left;
    /// Whether a rider looks back at it afterwards.
    bool looksBack = false;
};

/// Cars that drive the racers' way at one speed, the nearest first.
struct TrafficLane {
    float speed = 0;
    std::vector<TrafficCar> cars;
    /// Metres that each has driven since the race began.
    float travelled = 0;
};

}  // namespace quartermile
