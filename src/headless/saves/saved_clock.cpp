#include "headless/saves/saved_clock.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "host/engine/wall_clock.h"

namespace quartermile {
namespace {

/// The end of the year 9999, by which every timer still fits its type.
constexpr std::int64_t kLatestTime = 253'402'300'799;

void SetClock(double seconds) {
    WallClock& clock = WallClock::GetInstance();
    clock.Advance(seconds - clock.NowExactly());
}

}  // namespace

SavedClock::SavedClock(SaveManager& saves) : start_(WallClock::GetInstance().NowExactly()) {
    saves.Add("clock", *this, SavePolicy::Always);
}

void SavedClock::Reset() { SetClock(start_); }

void SavedClock::Load(const DataReader& data) {
    const DataReader seconds = data["seconds"];
    const std::int64_t saved = seconds.Int64();
    if (saved < 0 || saved > kLatestTime) seconds.Fail("expected a time from 1970 to 9999");
    if (static_cast<double>(saved) > start_) SetClock(static_cast<double>(saved));
}

Json SavedClock::Save() const { return {{"seconds", WallClock::GetInstance().Now()}}; }

}  // namespace quartermile
