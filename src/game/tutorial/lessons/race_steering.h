#pragma once

#include <string_view>

#include "host/engine/control_scheme.h"

namespace quartermile {

inline constexpr float kSlowMotion = 0.05f;

/// The player's needle, and the perfect zone of the current gear.
struct RpmGauge {
    /// A race must be loaded.
    static RpmGauge Read();

    /// Whether the needle has passed this share of the zone.
    bool IsPast(float share) const { return rpm > lower + share * (upper - lower); }

    float rpm = 0;
    float lower = 0;
    float upper = 0;
};

/// Counts `seconds` down by `dt`. True once a call finds nothing left, so a frame after it ran out.
bool HasRunOut(float& seconds, float dt);

/// Takes the controls of a race screen over: each stays hidden and disabled until it is switched on.
ControlSchemePtr UseTutorialScheme(const WidgetPtr& hudRoot);

}  // namespace quartermile
