#include "host/services/player_profile.h"

#include "host/engine/assertion.h"

namespace quartermile {

const UpgradeCard* PlayerProfile::GetBikeUpgradeCardPtr(int index) const {
    const std::vector<UpgradeCard>& cards = GetBikeUpgradeCards();
    return index >= 0 && index < std::ssize(cards) ? &cards[static_cast<std::size_t>(index)] : nullptr;
}

const progress::Season& PlayerProfile::GetSeason(int index) const {
    const std::vector<progress::Season>& seasons = GetSeasons();
    Assert(index >= 0 && index < std::ssize(seasons), "the profile has no such season");
    return seasons[index];
}

}  // namespace quartermile
