/*
 * Keeps one saved flag, whether the content pack was downloaded. A build with the pack
 * preinstalled reports it as loaded whatever the flag says, and the flag itself stays as it was.
 */
#include "headless/online/headless_dlc_manager.h"

#include <nlohmann/json.hpp>

#include "host/services/build_constants.h"

namespace quartermile {

HeadlessDLCManager::HeadlessDLCManager() { Hosted<SaveManager>().Add("contentPack", *this, SavePolicy::Always); }

bool HeadlessDLCManager::IsLoaded() const { return downloaded_ || Build().dlcPreinstalled; }

void HeadlessDLCManager::Download() {
    downloaded_ = true;
    Hosted<SaveManager>().MarkChanged();
}

void HeadlessDLCManager::Load(const DataReader& data) { downloaded_ = data["downloaded"].Bool(); }

Json HeadlessDLCManager::Save() const { return {{"downloaded", downloaded_}}; }

}  // namespace quartermile
