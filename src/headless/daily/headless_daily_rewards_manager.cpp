/*
 * Runs the reward calendar on two saved numbers, the count of rewards claimed in this round and
 * the day of the last claim. The rewards themselves come from data/daily.json and are not saved.
 * Availability follows from the day alone, and the count tells which reward is next.
 */
#include "headless/daily/headless_daily_rewards_manager.h"

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "headless/daily/days.h"
#include "headless/rewards/credit_reward.h"
#include "host/services/build_constants.h"
#include "host/services/gasoline_manager.h"

namespace quartermile {

HeadlessDailyRewardsManager::HeadlessDailyRewardsManager(const ContentFolder& content) {
    for (const DataReader& day : content.Read("data/daily.json")["calendar"].Items(1)) {
        day.AllowOnly({"reward", "critical"});
        rewards_.push_back(ReadReward(day["reward"]));
        rewards_.back().isCritical = day.OptionalFlag("critical");
    }
    Hosted<SaveManager>().Add("dailyRewards", *this);
}

int HeadlessDailyRewardsManager::GetClaimedRewardCount() const {
    // With 7 rewards all claimed, the count stays 7 for the rest of that day and reads as 0 once
    // the next reward is available.
    return claimedCount_ == std::ssize(rewards_) && IsRewardAvailable() ? 0 : claimedCount_;
}

bool HeadlessDailyRewardsManager::IsRewardAvailable() const {
    return Build().VERSION_IS_FREEMIUM && Today() > lastDay_;
}

std::string HeadlessDailyRewardsManager::GetTimeToClaimRewardAsString() const {
    return TimeSpan{SecondsToEndOf(lastDay_)}.ToString();
}

void HeadlessDailyRewardsManager::ClaimRewardAndReset() {
    if (!IsRewardAvailable()) return;
    // The index must be taken before lastDay_ changes: after that the reward no longer counts as
    // available, and a full calendar would give 7 instead of 0, past the end of rewards_.
    const int index = GetClaimedRewardCount();
    claimedCount_ = index + 1;
    lastDay_ = Today();
    Hosted<SaveManager>().MarkChanged();
    CreditReward(rewards_[index]);
}

bool HeadlessDailyRewardsManager::WasChestClaimed() const {
    // Uses the raw count, since GetClaimedRewardCount falls back to 0 when a new round is due and
    // would lose the last reward.
    return claimedCount_ > 0 && rewards_[claimedCount_ - 1].type == Reward::Type::Chest;
}

void HeadlessDailyRewardsManager::Reset() {
    claimedCount_ = 0;
    lastDay_ = Today();
}

void HeadlessDailyRewardsManager::Load(const DataReader& data) {
    // The calendar may have been shortened since the save was made.
    claimedCount_ = std::min(data["claimed"].Int(), static_cast<int>(rewards_.size()));
    lastDay_ = data["day"].Int();
}

Json HeadlessDailyRewardsManager::Save() const { return {{"claimed", claimedCount_}, {"day", lastDay_}}; }

}  // namespace quartermile
