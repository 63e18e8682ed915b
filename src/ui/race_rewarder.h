#pragma once

#include <memory>
#include <optional>

#include "game/logic.h"
#include "ui/rewarder.h"

namespace quartermile {

/// What one finished race pays. It is gathered on construction, so the race's results must be final by then.
class RacePayout {
public:
    virtual ~RacePayout() = default;

    /// Credits the items and announces them on `Game`.
    virtual void Claim() = 0;

    /// None for a test ride.
    std::optional<RewardItems> rewards;
};

/// What the last payout leaves for the results screen.
struct LastPayout : SharedRecord<LastPayout> {
    /// Set by whoever claims a `RacePayout`, to its `rewards`.
    std::optional<RewardItems> RaceRewards = RewardItems{};
    /// Whether the first soft-currency item is the reward of the win; a lost race leaves it as it was.
    bool WinRewardHasSC = false;
};

namespace UI {

struct RewarderFactory {
    /// The payout that belongs to the game mode of the race just run.
    static std::unique_ptr<RacePayout> CreateRewarder();
};

}  // namespace UI
}  // namespace quartermile
