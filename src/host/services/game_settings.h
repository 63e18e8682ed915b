#pragma once

#include "host/engine/host.h"

namespace quartermile {

/// The player's preferences on this device.
class GameSettings : public Service<GameSettings> {
public:
    /// False for miles an hour.
    bool isSpeedFormatKmH = true;
};

}  // namespace quartermile
