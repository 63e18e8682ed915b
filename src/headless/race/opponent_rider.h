#pragma once

#include "headless/race/bike_physics.h"

namespace quartermile {

/// What a rider does in one frame.
struct RiderMoves {
    bool throttle = false;
    bool shiftUp = false;
    bool nitro = false;
};

/// The opponent launches and shifts well but never perfectly, and fires its nitro once.
RiderMoves ChooseOpponentMoves(const BikePhysics& bike);

/// How the opponent will finish if it rides on from here; `bike` must have launched.
RacerResult RideToFinish(BikePhysics bike);

/// The pace at which the opponent's riding takes a bike with that nitro over the quarter mile in `seconds`.
float PaceForQuarterMileTime(float seconds, upgrades::Level nitroLevel);

}  // namespace quartermile
