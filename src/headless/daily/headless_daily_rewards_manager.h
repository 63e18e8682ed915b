#pragma once

#include <vector>

#include "headless/saves/save_manager.h"
#include "host/services/daily_rewards_manager.h"

namespace quartermile {

class ContentFolder;

/// One reward on every day after the player's first. A missed day forfeits nothing, and after its last reward the
/// calendar begins again.
class HeadlessDailyRewardsManager final : public DailyRewardsManager, private SaveSection {
public:
    explicit HeadlessDailyRewardsManager(const ContentFolder& content);

    const std::vector<Reward>& GetRewards() const override { return rewards_; }
    int GetClaimedRewardCount() const override;
    bool IsRewardAvailable() const override;
    std::string GetTimeToClaimRewardAsString() const override;
    void ClaimRewardAndReset() override;

    /// Whether the reward last claimed was a chest.
    bool WasChestClaimed() const;

private:
    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

    std::vector<Reward> rewards_;
    int claimedCount_ = 0;
    /// The day of the last claim, or before any the player's first day.
    int lastDay_ = 0;
};

}  // namespace quartermile
