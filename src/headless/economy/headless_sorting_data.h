#pragma once

#include "host/services/garage_sorting_data.h"

namespace quartermile {

/// Lists what is owned, then what can be bought, then what is locked, each in the order of the data. Until its content
/// pack is there, the premium edition leaves out the pack's items that the player does not own.
class HeadlessSortingData final : public GarageSortingData {
public:
    void Sort() override;
    void SortBikes() override;
    void SortHelmets() override;
    void SortNitroEffects() override;

    std::vector<NitroEffectId> GetNitrofEffectsForBike(std::string_view bikeId) const override;
};

}  // namespace quartermile
