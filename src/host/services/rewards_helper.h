#pragma once

#include <optional>
#include <string_view>

#include "host/engine/host.h"
#include "host/services/game_data.h"

namespace quartermile {

/// Knows what it takes to unlock an item.
class RewardsHelper : public Service<RewardsHelper> {
public:
    /// The first season whose races still pay blueprints of the bike, else the last that paid them.
    virtual std::optional<int> GetBikeUnlockSeasonIdx(std::string_view bikeId) const = 0;
    /// A season whose star tasks pay blueprints of the bike.
    virtual std::optional<int> GetBikeStarTaskUnlockSeasonIdx(std::string_view bikeId) const = 0;

    /// Whether it may be bought. An item that was won can be owned without being unlocked.
    virtual bool IsUnlocked(const HelmetData& helmet) const = 0;
    virtual bool IsUnlocked(const NitroEffectData& nitroEffect) const = 0;
};

}  // namespace quartermile
