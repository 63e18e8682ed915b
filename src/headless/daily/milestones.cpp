/*
 * Turns a player's count of ladder wins into a career milestone. The constructor reads two
 * independent lists from data/daily.json, one of reward multipliers and one of bikes, and each
 * getter searches the thresholds of its own list. A threshold and its milestone are pushed
 * together, so one index serves both vectors.
 */
#include "headless/daily/milestones.h"

#include <algorithm>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"

namespace quartermile {
namespace {

constexpr int kMostLadderWins = 100'000;

/// They begin at 0 and rise, so every player has a milestone.
void ReadThreshold(const DataReader& milestone, std::vector<int>& thresholds) {
    const DataReader wins = milestone["ladderWins"];
    thresholds.push_back(thresholds.empty() ? wins.Int(0, 0) : wins.Int(thresholds.back() + 1, kMostLadderWins));
}

// `upper_bound` finds the first threshold above the win count, and the one before it is the last
// reached. With thresholds 0, 5 and 12, a player with 5 wins gets 2 - 1 = 1. The leading 0 keeps a
// player without wins from falling before the first entry.
std::size_t LastReached(const std::vector<int>& thresholds, const PlayerProfile& profile) {
    const auto next = std::ranges::upper_bound(thresholds, profile.GetLadderWinsCount());
    return static_cast<std::size_t>(next - thresholds.begin()) - 1;
}

}  // namespace

Milestones::Milestones(const ContentFolder& content) {
    const DataReader daily = content.Read("data/daily.json");
    for (const DataReader& milestone : daily["rewardMilestones"].Items(1)) {
        ReadThreshold(milestone, rewardThresholds_);
        rewards_.push_back({milestone["multiplier"].Float(0, 1000)});
    }
    for (const DataReader& milestone : daily["bikeMilestones"].Items(1)) {
        ReadThreshold(milestone, bikeThresholds_);
        bikes_.push_back({ReadBikeId(milestone["bike"]), milestone["hard"].Int()});
    }
}

int Milestones::GetRewardMilestoneIndex(const PlayerProfile& profile) const {
    return static_cast<int>(LastReached(rewardThresholds_, profile));
}

const RewardMilestone& Milestones::GetRewardMilestone(const PlayerProfile& profile) const {
    return rewards_[LastReached(rewardThresholds_, profile)];
}

const BikeMilestone& Milestones::GetBikeMilestone(const PlayerProfile& profile) const {
    return bikes_[LastReached(bikeThresholds_, profile)];
}

}  // namespace quartermile
