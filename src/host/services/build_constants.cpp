/*
 * Fills the edition and feature switches from the configured defaults. The premium flag is derived
 * as the opposite of the freemium one, so exactly one of the two is set.
 */
#include "host/services/build_constants.h"

namespace quartermile {

BuildConstants BuildConstants::Defaults() {
    return {.VERSION_IS_FREEMIUM = DEFAULT_VERSION_IS_FREEMIUM,
            .VERSION_IS_PREMIUM = !DEFAULT_VERSION_IS_FREEMIUM,
            .VERSION_HAS_CHEATS = DEFAULT_VERSION_HAS_CHEATS,
            .USE_DLC_MANAGER = DEFAULT_USE_DLC_MANAGER,
            .ONLINE_MODE = DEFAULT_ONLINE_MODE,
            .USE_QAZ_ANDROID_WRAPPER = DEFAULT_USE_QAZ_ANDROID_WRAPPER,
            .USE_ZOT_PHD = DEFAULT_USE_ZOT_PHD,
            .dlcPreinstalled = DEFAULT_IS_DLC_LOADED,
            .GAME_VERSION = DEFAULT_GAME_VERSION};
}

}  // namespace quartermile
