#pragma once

#include <optional>

#include "host/services/race_event.h"
#include "host/services/upgrades.h"

namespace quartermile {

/// Metres.
inline constexpr float kQuarterMile = 402.336f;

/// One bike on the straight. It is a plain value that sends no event, so a copy can be ridden ahead of the race.
/// All bikes are one model: a bike of twice the `pace` does the same things in half the time.
class BikePhysics {
public:
    static constexpr int kTopGear = 5;
    static constexpr float kMaxRpm = 10000;

    BikePhysics(float pace, upgrades::Level nitroLevel, float trackLength);

    /// Before the launch: the needle follows the throttle.
    void Rev(bool throttle, float seconds);
    /// From neutral into first gear. The throttle stays open from here on.
    GearBox::ShiftQuality Launch();
    /// One gear up or down. None when there is no such gear, during a shift, and outside the race.
    std::optional<GearBox::ShiftQuality> Shift(int gears);
    /// Burns all that is in the tank. False when it is empty or burning, and outside the race.
    bool FireNitro();
    /// After the launch. Beyond the line the bike rolls out.
    void Advance(float seconds);

    bool IsRacing() const { return gear_ != GearBox::Neutral && !result_; }
    bool IsShifting() const { return shiftTimeLeft_ > 0; }
    int GetGear() const { return gear_; }
    float GetRpm() const { return rpm_; }
    GearRpmZones GetZones() const;
    float GetDistance() const { return distance_; }
    float GetSpeed() const { return modelSpeed_ * pace_; }
    float GetTopSpeed() const;
    /// Seconds since the launch; it stops at the line.
    float GetRaceTime() const { return result_ ? result_->raceTime : time_; }

    /// 0 to 1. Full at the start, and topped up by good shifts; always empty without the nitro upgrade.
    float GetNitroCharge() const { return nitroCharge_; }
    bool IsNitroBurning() const { return nitroBurning_; }
    /// Whether the latest nitro was fired right after a perfect shift.
    bool IsNitroExtreme() const { return nitroExtreme_; }

    /// Set once the bike has crossed the line; who won is not known here.
    const std::optional<RacerResult>& GetResult() const { return result_; }

private:
    float GetAcceleration() const;
    void Drive(float modelSeconds);
    void FollowSpeedWithNeedle();

    float pace_;
    int nitroLevel_;
    float trackLength_;

    int gear_ = GearBox::Neutral;
    float rpm_;
    float distance_ = 0;
    float time_ = 0;
    std::optional<float> perfectShiftTime_;
    float nitroCharge_;
    bool nitroBurning_ = false;
    bool nitroExtreme_ = false;

    // These are of the model, whose clock runs `pace_` times as fast as the race's.
    float modelSpeed_ = 0;
    float shiftTimeLeft_ = 0;
    float wheelspinLeft_ = 0;

    bool hadBadStart_ = false;
    std::optional<float> timeTo100KmH_;
    std::optional<RacerResult> result_;
};

/// How a shift or a launch at `rpm` is judged.
GearBox::ShiftQuality JudgeRpm(float rpm, const GearRpmZones& zones);

}  // namespace quartermile
