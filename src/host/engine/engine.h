#pragma once

#include <cstdint>

#include "host/engine/log.h"

namespace quartermile {

struct EngineSettings {
    std::uint64_t seed = 0;
    /// Seconds since 1970.
    double startTime = 0;
    Log::Sink logSink;
};

/// Gives `host` every facility of the engine, still without content.
void InstallEngine(Host& host, EngineSettings settings);

}  // namespace quartermile
