#include "headless/saves/saved_clock.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "headless/world.h"
#include "host/engine/wall_clock.h"

namespace quartermile {
namespace {

/// The end of the year 9999, by which every timer still fits its type.
constexpr double kLatestTime = 253'402'300'799;

void SetClock(double seconds) {
    WallClock& clock = WallClock::GetInstance();
    clock.Advance(seconds - clock.NowExactly());
}

/// The time when a save can hold it: from 1970 to 9999.
std::optional<double> SavableTime(double seconds) {
    if (seconds >= 0 && seconds <= kLatestTime) return seconds;
    return std::nullopt;
}

double ReadTime(const DataReader& seconds) {
    const std::optional<double> time = SavableTime(static_cast<double>(seconds.Int64()));
    if (!time) seconds.Fail("expected a time from 1970 to 9999");
    return *time;
}

}  // namespace

double NearestSavableTime(double seconds) { return seconds > 0 ? std::min(seconds, kLatestTime) : 0; }

SavedClock::SavedClock(SaveManager& saves, World& world)
    : world_(world), start_(WallClock::GetInstance().NowExactly()) {
    saves.Add("clock", *this, SavePolicy::Always);
}

void SavedClock::Reset() { SetClock(start_); }

void SavedClock::Load(const DataReader& data) {
    const double saved = ReadTime(data["seconds"]);
    // Found only in the file, not among the defaults. A save from before it was kept counts from the game's time.
    const std::optional<DataReader> machineSaved = data.Find("machineSeconds");
    const std::optional<double> machineThen =
        machineSaved ? SavableTime(static_cast<double>(machineSaved->Int64())) : saved;
    const std::optional<double> machineNow = MachineTime();
    // A machine's clock that went back, or that is set outside the years of a save, adds nothing.
    const double passed = machineThen && machineNow ? std::max(0.0, *machineNow - *machineThen) : 0;
    switch (world_.savedClockStart) {
        case SavedClockStart::FollowsMachine:
            world_.uncountedMachineTime = 0;
            return SetClock(std::min(saved + passed, kLatestTime));
        case SavedClockStart::AsSaved:
            // Counted at the next start that follows the machine.
            world_.uncountedMachineTime = passed;
            return SetClock(saved);
        case SavedClockStart::Carried: return;
    }
}

Json SavedClock::Save() const {
    // A clock moved on past the years of a save goes on from their end.
    Json clock{{"seconds", static_cast<Timestamp>(NearestSavableTime(WallClock::GetInstance().NowExactly()))}};
    // Without the machine's time, when its clock tells none, the next start counts as from a save before it was kept.
    if (const std::optional<double> machineNow = MachineTime()) {
        // Earlier by the time that this game's clock has not counted, so that the next that follows the machine does.
        clock["machineSeconds"] = static_cast<Timestamp>(std::max(0.0, *machineNow - world_.uncountedMachineTime));
    }
    return clock;
}

std::optional<double> SavedClock::MachineTime() const { return SavableTime(world_.machineTime()); }

}  // namespace quartermile
