/*
 * Flattens the exported profile to a single level of path and value, so that two saves can be
 * compared as text.
 */
#include "support/saved_profile.h"

#include <nlohmann/json.hpp>

#include "headless/saves/save_manager.h"
#include "host/engine/host.h"

namespace quartermile {

std::string SavedProfile() {
    Json values = Hosted<SaveManager>().ExportProfile().flatten();
    for (auto value = values.begin(); value != values.end();) {
        // The suffix matches both playTime and PlayTime, and erase hands back the next entry,
        // which keeps the loop valid.
        value = value.key().ends_with("layTime") ? values.erase(value) : std::next(value);
    }
    return values.dump(1);
}

}  // namespace quartermile
