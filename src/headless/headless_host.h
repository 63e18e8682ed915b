#pragma once

#include <string>

#include "headless/world.h"
#include "host/engine/host.h"
#include "host/engine/log.h"
#include "host/services/build_constants.h"

namespace quartermile {

class ContentFolder;

inline constexpr int kFramesPerSecond = 60;

/// The engine with the stand-ins of all native services, and the frame loop.
/// In order: construct it, load the logic, `Start`, run frames, `Shutdown`, destroy the logic, destroy it.
class HeadlessHost {
public:
    /// Reads the content and restores the save. Throws `ContentError` or `SaveError`.
    HeadlessHost(World& world, const BuildConstants& constants, const std::string& contentDirectory, Log::Sink logSink);
    /// The same, from a folder that may have read some files already.
    HeadlessHost(World& world, const BuildConstants& constants, const ContentFolder& content, Log::Sink logSink);

    /// Shows the first screen. Throws `ContentError`.
    void Start();
    /// Hands the clock and the random source on to the next game of the world.
    void Shutdown();

    void RunFrame();
    /// The device's Back key, down and up.
    void PressBackKey();
    /// Moves the calendar on without running frames, as when the device sleeps.
    void SkipTime(double seconds);

private:
    /// That every definition that the logic looked for by name at its start was there.
    void CheckDefinitionsFound() const;

    World& world_;
    Host host_;
};

}  // namespace quartermile
