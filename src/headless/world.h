#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/saves/save_storage.h"

namespace quartermile {

/// Where the clock of a game that starts from its save stands.
enum class SavedClockStart {
    /// At its saved time, moved on by the machine's time that has passed since that save.
    FollowsMachine,
    /// At its saved time, as when a seed fixes the clock.
    AsSaved,
    /// At `World::time`, where the game before it in this run ended, so that only the game's time counts.
    Carried,
};

/// What lies outside the game and outlasts a restart of it.
struct World {
    std::unique_ptr<SaveStorage> storage;
    /// Seconds since 1970. A new game's clock starts here; a running game keeps the time in its `WallClock` and hands
    /// it back when it ends.
    double time = 0;
    SavedClockStart savedClockStart = SavedClockStart::FollowsMachine;
    /// The machine's calendar time, in seconds since 1970, which each save keeps beside the game's.
    std::function<double()> machineTime;
    /// The machine's time that passed before this run and that its clock did not count, as a seed fixed it. Each save
    /// keeps it, so that the next start whose clock follows the machine counts it.
    double uncountedMachineTime = 0;
    /// Seeds the next run.
    std::uint64_t seed = 0;
    bool connected = true;
    /// The languages that the distributor's wrapper offers.
    std::vector<std::string> wrapperLanguages{"EN", "FR", "DE", "RU", "AR"};

    /// What the device tells the player outside the game's own screens; the console prints and clears them.
    std::vector<std::string> notices;
};

}  // namespace quartermile
