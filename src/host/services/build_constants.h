#pragma once

#include <string>

#include "host/engine/host.h"

namespace quartermile {

/// Chooses the edition and the optional features; fixed for a run.
struct BuildConstants {
    /// The values that the build was configured with.
    static BuildConstants Defaults();

    void SetFreemium(bool freemium) {
        VERSION_IS_FREEMIUM = freemium;
        VERSION_IS_PREMIUM = !freemium;
    }

    bool VERSION_IS_FREEMIUM = false;
    bool VERSION_IS_PREMIUM = false;
    bool VERSION_HAS_CHEATS = false;
    bool USE_DLC_MANAGER = false;
    bool ONLINE_MODE = false;
    bool USE_QAZ_ANDROID_WRAPPER = false;
    bool USE_ZOT_PHD = false;
    /// What `IS_DLC_LOADED()` answers until the content is downloaded.
    bool dlcPreinstalled = false;
    std::string GAME_VERSION;
};

inline const BuildConstants& Build() { return Hosted<BuildConstants>(); }

}  // namespace quartermile
