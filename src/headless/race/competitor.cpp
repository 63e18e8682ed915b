/*
 * Rides one bike and mirrors its state into the shared `Racer` that listeners read. Calls go to
 * `bike_` first, `UpdateRacer` then copies the outcome, and `Announce` sends an event where a gear
 * or the nitro has changed. `bike_` is a copy of its own and takes nothing back from the racer.
 */
#include "headless/race/competitor.h"

#include "headless/race/race_rewards.h"

namespace quartermile {

Competitor::Competitor(std::shared_ptr<Racer> racer, const BikePhysics& bike) : racer_(std::move(racer)), bike_(bike) {
    racer_->maxSpeed = bike_.GetTopSpeed();
    racer_->bikeMechanic.bikeEngine.maxRPM = BikePhysics::kMaxRpm;
    racer_->bikeMechanic.gearBox.highestGear = BikePhysics::kTopGear;
    UpdateRacer();
}

template <class E>
void Competitor::Announce(E event) {
    // Listeners must find the racer as the event describes it, so the mirror is refreshed before
    // anyone is told.
    UpdateRacer();
    if (racer_->isPlayer) TellRewards(event);
    racer_->Dispatch(event);
}

void Competitor::Rev(bool throttle, float seconds) {
    racer_->throttle = throttle ? 1 : 0;
    bike_.Rev(throttle, seconds);
    UpdateRacer();
}

void Competitor::Launch() {
    racer_->throttle = 1;
    const GearBox::ShiftQuality quality = bike_.Launch();
    Announce(GearBoxShiftBeginEvent{GearBox::Neutral, bike_.GetGear(), quality});
    // Unlike `Shift`, which leaves the finish to `Advance`, a launch sends both events at once.
    FinishShift();
}

void Competitor::Shift(int gears) {
    // Read beforehand, because the bike is already in the new gear when its `Shift` returns.
    const int previousGear = bike_.GetGear();
    if (const auto quality = bike_.Shift(gears)) {
        Announce(GearBoxShiftBeginEvent{previousGear, bike_.GetGear(), *quality});
    }
}

void Competitor::FireNitro() {
    if (bike_.FireNitro()) Announce(NitroActivatedEvent{bike_.IsNitroExtreme()});
}

void Competitor::Advance(float seconds) {
    const bool wasShifting = bike_.IsShifting();
    bike_.Advance(seconds);
    UpdateRacer();
    // The bike gives no signal when a shift ends, so the end is seen by comparing `IsShifting`
    // across the step.
    if (wasShifting && !bike_.IsShifting()) FinishShift();
}

void Competitor::FinishShift() { Announce(GearBoxShiftFinishedEvent{bike_.GetGear(), racer_->bikeMechanic.gearBox}); }

void Competitor::UpdateRacer() {
    racer_->position.y = bike_.GetDistance();
    racer_->speed = bike_.GetSpeed();
    racer_->isNitroActive = bike_.IsNitroBurning();
    BikeMechanic& mechanic = racer_->bikeMechanic;
    mechanic.bikeEngine.currentRPM = bike_.GetRpm();
    mechanic.bikeEngine.gearRpmZones = bike_.GetZones();
    mechanic.gearBox.currentGear = bike_.GetGear();
}

}  // namespace quartermile
