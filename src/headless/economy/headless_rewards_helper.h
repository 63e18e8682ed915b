#pragma once

#include "host/services/rewards_helper.h"

namespace quartermile {

/// Reads the sources of blueprints off the career's data. A helmet or a trail unlocks when its season opens.
class HeadlessRewardsHelper final : public RewardsHelper {
public:
    std::optional<int> GetBikeUnlockSeasonIdx(std::string_view bikeId) const override;
    /// The first such season that has stars left to win, or else the last.
    std::optional<int> GetBikeStarTaskUnlockSeasonIdx(std::string_view bikeId) const override;

    bool IsUnlocked(const HelmetData& helmet) const override;
    bool IsUnlocked(const NitroEffectData& nitroEffect) const override;
};

}  // namespace quartermile
