#pragma once

#include <vector>

#include "host/services/player_profile.h"

namespace quartermile {

class ContentFolder;

/// The stages of the career by which daily tasks grow, each reached with so many ladder wins over all seasons.
class Milestones {
public:
    explicit Milestones(const ContentFolder& content);

    int GetRewardMilestoneIndex(const PlayerProfile& profile) const;
    const RewardMilestone& GetRewardMilestone(const PlayerProfile& profile) const;
    const BikeMilestone& GetBikeMilestone(const PlayerProfile& profile) const;

private:
    std::vector<int> rewardThresholds_;
    std::vector<RewardMilestone> rewards_;
    std::vector<int> bikeThresholds_;
    std::vector<BikeMilestone> bikes_;
};

}  // namespace quartermile
