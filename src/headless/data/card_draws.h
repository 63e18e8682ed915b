#pragma once

#include "host/engine/math_helpers.h"
#include "host/services/game_data.h"
#include "host/services/player_profile.h"

namespace quartermile {

/// `range` is not empty.
template <class Range>
auto PickOne(const Range& range) {
    return range[static_cast<std::size_t>(MathHelpers::RandomIntRange(0, static_cast<int>(range.size())))];
}

/// The bike of a newly drawn card: one of the player's for a bike-specific card, and none for any other.
inline BikeId PickBikeFor(Card::Rarity rarity) {
    if (rarity != Card::Rarity::BikeSpecific) return {};
    const std::vector<BikeId> owned = Profile().GetBikeIds();
    return owned.empty() ? GameData::GetInstance().GetDefaultBikeId() : PickOne(owned);
}

}  // namespace quartermile
