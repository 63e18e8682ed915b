#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "host/engine/log.h"
#include "host/services/build_constants.h"

namespace quartermile {

struct WidgetLookUp;

/// The content/ folder of the source tree that was built.
std::string DefaultContentDirectory();
/// Seconds since 1970 by the machine's clock.
double MachineTime();

struct Options {
    BuildConstants constants = BuildConstants::Defaults();
    std::string contentDirectory = DefaultContentDirectory();
    /// Without one the save lives in memory.
    std::optional<std::string> saveDirectory;
    /// Fixes the random source, and the clock's start in a new game.
    std::optional<std::uint64_t> seed;
    /// The machine's calendar time, by which a kept game started without a seed counts the time since its save.
    std::function<double()> machineTime = MachineTime;
    bool skipTutorials = false;
    Log::Sink logSink;
    /// Told of a failed assertion, or of content that fails the code, just before the process stops.
    std::function<void(const std::string& message)> onAssertionFailed;
    /// Told of every look-up that finds a widget built from a layout file.
    std::function<void(const WidgetLookUp& lookUp)> onWidgetLookUp;
};

}  // namespace quartermile
