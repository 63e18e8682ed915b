#pragma once

#include <optional>
#include <string_view>

#include "host/engine/host.h"
#include "host/services/game_data.h"

namespace quartermile {

/// Knows what it takes to unlock an item.
class RewardsHelper : public Service<RewardsHelper> {
public:
    /// The season whose races pay the last of the bike's blueprints that the career has.
    virtual std::optional<int> GetBikeUnlockSeasonIdx(std::string_view bikeId) const = 0;
    /// A season whose star tasks pay blueprints of the bike.
    virtual std::optional<int> GetBikeStarTaskUnlockSeasonIdx(std::string_view bikeId) const = 0;

    /// Whether it may be bought. An item that was won can be owned without being unlocked.
    virtual bool IsUnlocked(const HelmetData& helmet) const = 0;
    virtual bool IsUnlocked(const NitroEffectData& nitroEffect) const = 0;
};

}  // namespace quartermile
