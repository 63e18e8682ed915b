#include "headless/services.h"

#include "headless/content/content_folder.h"
#include "headless/scene/scene_content.h"
#include "host/engine/host.h"
#include "host/services/cheat_params.h"

namespace quartermile {

// The order matters three times over: a service may use those above it while it is built, they hear `HostEvents` in
// this order, and their sections of the save are restored in it.
void InstallServices(Host& host, [[maybe_unused]] const ContentFolder& content) {
    // Game data
    host.Install<Cheats::CheatParams>();

    // The player

    // Economy

    // The race
    InstallClips(host, content);

    // Rewards

    // Online

    // Screens

    // Tutorials
}

}  // namespace quartermile
