/*
 * Stores the ids already seen; `SetNew` removes an id, `SetOld` adds one, and the save is marked
 * only on a change.
 */
#include "headless/profile/profile_arrivals.h"

#include <nlohmann/json.hpp>

#include "headless/saves/save_manager.h"
#include "host/engine/host.h"

namespace quartermile {

ProfileArrivals::ProfileArrivals(const DataReader& data) : initialized_(data["initialized"].Bool()) {
    for (const DataReader& item : data["seen"].Items()) seen_.insert(item.String());
}

Json ProfileArrivals::Save() const { return {{"initialized", initialized_}, {"seen", seen_}}; }

void ProfileArrivals::SetNew(std::string_view itemId) {
    if (IsNew(itemId)) return;
    // Until this is set nothing counts as new; setting it makes each item outside `seen_` new.
    initialized_ = true;
    seen_.erase(std::string(itemId));
    Hosted<SaveManager>().MarkChanged();
}

void ProfileArrivals::SetOld(std::string_view itemId) {
    if (seen_.emplace(itemId).second) Hosted<SaveManager>().MarkChanged();
}

}  // namespace quartermile
