/*
 * Plays the opponent by a fixed rule on rpm and gear, and rides copies of a bike by that rule to
 * predict times.
 */
#include "headless/race/opponent_rider.h"

#include "host/engine/assertion.h"

namespace quartermile {
namespace {

constexpr float kStepSeconds = 1.0f / 60;
constexpr int kNitroGear = 3;

}  // namespace

RiderMoves ChooseOpponentMoves(const BikePhysics& bike) {
    const GearRpmZones zones = bike.GetZones();
    // Aims three quarters of the way from good to perfect: zones starting at 8000 and 8400 give
    // 8300.
    const bool belowAim = bike.GetRpm() < (zones.goodZone.x + 3 * zones.perfectZone.x) / 4;
    return {.throttle = belowAim, .shiftUp = !belowAim, .nitro = belowAim && bike.GetGear() == kNitroGear};
}

RacerResult RideToFinish(BikePhysics bike) {
    while (!bike.GetResult()) {
        const RiderMoves moves = ChooseOpponentMoves(bike);
        if (moves.shiftUp) bike.Shift(+1);
        if (moves.nitro) bike.FireNitro();
        bike.Advance(kStepSeconds);
    }
    return *bike.GetResult();
}

float PaceForQuarterMileTime(float seconds, upgrades::Level nitroLevel) {
    Assert(seconds > 0, "a racer has no rating");
    BikePhysics model(1, nitroLevel, kQuarterMile);
    while (ChooseOpponentMoves(model).throttle) model.Rev(true, kStepSeconds);
    model.Launch();
    // Time shrinks in proportion to pace: 15 s at pace 1 and a wanted 10 s give 1.5.
    return RideToFinish(model).raceTime / seconds;
}

}  // namespace quartermile
