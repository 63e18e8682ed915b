#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "headless/saves/save_storage.h"

namespace quartermile {

/// What lies outside the game and outlasts a restart of it.
struct World {
    std::unique_ptr<SaveStorage> storage;
    /// Seconds since 1970. A running game keeps the time in its `WallClock` and hands it back when it ends.
    double time = 0;
    /// Seeds the next run.
    std::uint64_t seed = 0;
    bool connected = true;
    /// The languages that the distributor's wrapper offers.
    std::vector<std::string> wrapperLanguages{"EN", "FR", "DE", "RU", "AR"};

    /// What the device tells the player outside the game's own screens; the console prints and clears them.
    std::vector<std::string> notices;
};

}  // namespace quartermile
