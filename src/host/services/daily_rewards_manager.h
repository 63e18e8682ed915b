#pragma once

#include <string>
#include <vector>

#include "host/engine/host.h"
#include "host/services/reward.h"

namespace quartermile {

/// The calendar of login rewards of the freemium edition.
class DailyRewardsManager : public Service<DailyRewardsManager> {
public:
    virtual const std::vector<Reward>& GetRewards() const = 0;
    /// Also the index of the reward that comes next.
    virtual int GetClaimedRewardCount() const = 0;
    virtual bool IsRewardAvailable() const = 0;
    virtual std::string GetTimeToClaimRewardAsString() const = 0;
    /// Credits the ready reward, if there is one, and starts the wait for the next.
    virtual void ClaimRewardAndReset() = 0;
};

}  // namespace quartermile
