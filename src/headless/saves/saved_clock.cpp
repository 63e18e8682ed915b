#include "headless/saves/saved_clock.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "headless/world.h"
#include "host/engine/wall_clock.h"

namespace quartermile {
namespace {

/// The end of the year 9999, by which every timer still fits its type.
constexpr std::int64_t kLatestTime = 253'402'300'799;

void SetClock(double seconds) {
    WallClock& clock = WallClock::GetInstance();
    clock.Advance(seconds - clock.NowExactly());
}

double ReadTime(const DataReader& seconds) {
    const std::int64_t time = seconds.Int64();
    if (time < 0 || time > kLatestTime) seconds.Fail("expected a time from 1970 to 9999");
    return static_cast<double>(time);
}

}  // namespace

SavedClock::SavedClock(SaveManager& saves, const World& world)
    : world_(world), start_(WallClock::GetInstance().NowExactly()) {
    saves.Add("clock", *this, SavePolicy::Always);
}

void SavedClock::Reset() { SetClock(start_); }

void SavedClock::Load(const DataReader& data) {
    const double saved = ReadTime(data["seconds"]);
    // Found only in the file, not among the defaults.
    const std::optional<DataReader> machineSaved = data.Find("machineSeconds");
    const double machineThen = machineSaved ? ReadTime(*machineSaved) : saved;
    switch (world_.savedClockStart) {
        case SavedClockStart::FollowsMachine:
            // Here the start is the machine's time.
            return SetClock(std::min(saved + std::max(0.0, start_ - machineThen), static_cast<double>(kLatestTime)));
        case SavedClockStart::AsSaved: return SetClock(saved);
        case SavedClockStart::Carried: return;
    }
}

Json SavedClock::Save() const {
    return {{"seconds", WallClock::GetInstance().Now()},
            {"machineSeconds", static_cast<Timestamp>(world_.machineTime())}};
}

}  // namespace quartermile
