#pragma once

#include <string_view>
#include <vector>

#include "host/engine/host.h"
#include "host/services/item_ids.h"

namespace quartermile {

/// The items that the garage lists, in display order. Each list stays as it is until it is sorted again.
class GarageSortingData : public Service<GarageSortingData> {
public:
    /// Draws the three lists up afresh.
    virtual void Sort() = 0;
    /// These reorder a list and keep its members.
    virtual void SortBikes() = 0;
    virtual void SortHelmets() = 0;
    virtual void SortNitroEffects() = 0;

    /// Those of `nitroEffects` that the bike can wear.
    virtual std::vector<NitroEffectId> GetNitrofEffectsForBike(std::string_view bikeId) const = 0;

    std::vector<BikeId> bikes;
    std::vector<HelmetId> helmets;
    std::vector<NitroEffectId> nitroEffects;
};

}  // namespace quartermile
