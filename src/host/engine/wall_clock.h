#pragma once

#include <cstdint>

#include "host/engine/host.h"

namespace quartermile {

/// Whole seconds since 1970, UTC.
using Timestamp = std::int64_t;

/// The calendar time by which refuels, offers and days pass. It ignores the time scale and the pause.
class WallClock final : public Service<WallClock> {
public:
    explicit WallClock(double start) : seconds_(start) {}

    Timestamp Now() const { return static_cast<Timestamp>(seconds_); }
    double NowExactly() const { return seconds_; }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_;
};

inline Timestamp Now() { return WallClock::GetInstance().Now(); }

}  // namespace quartermile
