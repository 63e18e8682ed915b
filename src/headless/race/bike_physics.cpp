#include "headless/race/bike_physics.h"

#include <algorithm>
#include <array>

#include "host/engine/curves.h"
#include "host/engine/units.h"

namespace quartermile {
namespace {

using Quality = GearBox::ShiftQuality;

constexpr float kIdleRpm = 1500;
constexpr GearRpmZones kLaunchZones{.goodZone = {5000, 8200}, .perfectZone = {6000, 7600}};
constexpr GearRpmZones kShiftZones{.goodZone = {7000, 9400}, .perfectZone = {8000, 9000}};

// RPM a second in neutral: slow enough to keep the needle in the zone with typed commands.
constexpr float kRevUpRate = 2000;
constexpr float kRevDownRate = 800;

/// The needle stands at `kEntryRpm` at a gear's entry speed, and at `kIdealShiftRpm` at its shift speed.
struct Gear {
    float entrySpeed;
    float shiftSpeed;
    float acceleration;
};

constexpr float kEntryRpm = 5000;
constexpr float kIdealShiftRpm = 8500;
constexpr std::array<Gear, BikePhysics::kTopGear> kGears{{
    {0, 18, 9.0f},
    {18, 29, 5.8f},
    {29, 38, 4.4f},
    {38, 45, 3.3f},
    {45, 90, 2.4f},
}};

// In top gear this keeps the needle below the zones: a lesson freezes the race there until the player shifts up.
constexpr float kTopSpeed = 68;

// The engine bogs down at low revs, and fades so that the next gear pulls harder from the middle of the perfect zone.
constexpr RangeMapper kLowTorque{{kIdleRpm, kEntryRpm}, {0.7f, 1}};
constexpr RangeMapper kHighTorque{{kShiftZones.perfectZone.x, kShiftZones.goodZone.y}, {1, 0.25f}};

/// What a quality costs and earns: seconds without drive, and a share of the nitro tank.
struct QualityEffect {
    float wheelspin;
    float shiftTime;
    float nitroEarned;
};

constexpr QualityEffect EffectOf(Quality quality) {
    if (quality == Quality::Perfect) return {0, 0.05f, 0.2f};
    if (quality == Quality::Good) return {0.1f, 0.15f, 0.1f};
    return {0.6f, 0.45f, 0};
}

constexpr float kNitroTankSeconds = 1.5f;
constexpr float kNitroAcceleration = 1.5f;
constexpr float kNitroAccelerationPerLevel = 0.1f;
constexpr float kExtremeNitroFactor = 1.6f;
/// Seconds of the race after a perfect shift.
constexpr float kExtremeNitroWindow = 1.0f;

/// The share of its speed that a bike loses in a second beyond the line.
constexpr float kRollOutDrag = 0.1f;
constexpr float k100KmH = 100 / kKmHPerMetreASecond;

const Gear& GearOf(int gear) { return kGears[static_cast<std::size_t>(gear - 1)]; }

float RpmPerSpeed(const Gear& gear) { return (kIdealShiftRpm - kEntryRpm) / (gear.shiftSpeed - gear.entrySpeed); }

float SpeedLimitOf(const Gear& gear) {
    return std::min(gear.entrySpeed + (BikePhysics::kMaxRpm - kEntryRpm) / RpmPerSpeed(gear), kTopSpeed);
}

/// Takes `seconds` off a timer, and answers with the part of them that is left over.
float RunDown(float& timer, float seconds) {
    const float used = std::min(timer, seconds);
    timer -= used;
    return seconds - used;
}

}  // namespace

Quality JudgeRpm(float rpm, const GearRpmZones& zones) {
    if (rpm < zones.goodZone.x) return Quality::Early;
    if (rpm > zones.goodZone.y) return Quality::Late;
    return rpm >= zones.perfectZone.x && rpm <= zones.perfectZone.y ? Quality::Perfect : Quality::Good;
}

BikePhysics::BikePhysics(float pace, upgrades::Level nitroLevel, float trackLength)
    : pace_(pace),
      nitroLevel_(upgrades::ToInt(nitroLevel)),
      trackLength_(trackLength),
      rpm_(kIdleRpm),
      nitroCharge_(nitroLevel_ > 0 ? 1.0f : 0.0f) {}

void BikePhysics::Rev(bool throttle, float seconds) {
    rpm_ = std::clamp(rpm_ + (throttle ? kRevUpRate : -kRevDownRate) * seconds, kIdleRpm, kMaxRpm);
}

Quality BikePhysics::Launch() {
    const Quality quality = JudgeRpm(rpm_, kLaunchZones);
    hadBadStart_ = quality == Quality::Early || quality == Quality::Late;
    wheelspinLeft_ = EffectOf(quality).wheelspin;
    gear_ = 1;
    FollowSpeedWithNeedle();
    return quality;
}

std::optional<Quality> BikePhysics::Shift(int gears) {
    const int newGear = gear_ + gears;
    if (!IsRacing() || IsShifting() || newGear < 1 || newGear > kTopGear) return std::nullopt;

    // Shifting down is never a merit.
    const Quality quality = gears > 0 ? JudgeRpm(rpm_, kShiftZones) : Quality::Early;
    shiftTimeLeft_ = EffectOf(quality).shiftTime;
    if (nitroLevel_ > 0) nitroCharge_ = std::min(nitroCharge_ + EffectOf(quality).nitroEarned, 1.0f);
    perfectShiftTime_ = quality == Quality::Perfect ? std::optional(time_) : std::nullopt;
    gear_ = newGear;
    FollowSpeedWithNeedle();
    return quality;
}

bool BikePhysics::FireNitro() {
    if (!IsRacing() || nitroBurning_ || nitroCharge_ <= 0) return false;
    nitroBurning_ = true;
    nitroExtreme_ = perfectShiftTime_ && time_ - *perfectShiftTime_ <= kExtremeNitroWindow;
    return true;
}

void BikePhysics::Advance(float seconds) {
    const float speedBefore = GetSpeed();
    Drive(seconds * pace_);
    FollowSpeedWithNeedle();
    const float meanSpeed = (speedBefore + GetSpeed()) / 2;
    distance_ += meanSpeed * seconds;
    time_ += seconds;
    if (result_) return;

    if (!timeTo100KmH_ && GetSpeed() >= k100KmH) timeTo100KmH_ = time_;
    if (distance_ >= trackLength_) {
        result_ = RacerResult{.raceTime = time_ - (distance_ - trackLength_) / meanSpeed,
                              .finishSpeed = GetSpeed(),
                              .timeTo100KmH = timeTo100KmH_,
                              .hadBadStart = hadBadStart_};
        nitroBurning_ = false;
    }
}

GearRpmZones BikePhysics::GetZones() const { return gear_ == GearBox::Neutral ? kLaunchZones : kShiftZones; }

float BikePhysics::GetTopSpeed() const { return kTopSpeed * pace_; }

float BikePhysics::GetAcceleration() const {
    return GearOf(gear_).acceleration * kLowTorque.Map(rpm_) * kHighTorque.Map(rpm_);
}

void BikePhysics::Drive(float modelSeconds) {
    const float driven = RunDown(wheelspinLeft_, RunDown(shiftTimeLeft_, modelSeconds));
    if (result_) {
        modelSpeed_ /= 1 + kRollOutDrag * modelSeconds;
        return;
    }

    float gain = GetAcceleration() * driven;
    if (nitroBurning_) {
        const float thrust = kNitroAcceleration + kNitroAccelerationPerLevel * static_cast<float>(nitroLevel_);
        gain += thrust * (nitroExtreme_ ? kExtremeNitroFactor : 1) * modelSeconds;
        RunDown(nitroCharge_, modelSeconds / kNitroTankSeconds);
        nitroBurning_ = nitroCharge_ > 0;
    }
    // Above the limit, after shifting down, the engine brakes.
    const float limit = SpeedLimitOf(GearOf(gear_));
    modelSpeed_ = modelSpeed_ > limit ? std::max(limit, modelSpeed_ - GearOf(gear_).acceleration * modelSeconds)
                                      : std::min(limit, modelSpeed_ + gain);
}

void BikePhysics::FollowSpeedWithNeedle() {
    const Gear& gear = GearOf(gear_);
    rpm_ = std::clamp(kEntryRpm + (modelSpeed_ - gear.entrySpeed) * RpmPerSpeed(gear), kIdleRpm, kMaxRpm);
}

}  // namespace quartermile
