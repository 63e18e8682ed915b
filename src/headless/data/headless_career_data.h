#pragma once

#include <vector>

#include "host/services/career_data.h"
#include "host/services/star_task_slot.h"

namespace quartermile {

class ContentFolder;

/// What the player's progress through a season is measured against.
struct SeasonRules {
    /// For each boss, the ladder races that must be won before it.
    std::vector<int> ladderWinsForBoss;
    /// The side job's races that pay currency, before the one that pays the chest.
    int racesForPriceCount = 0;
    /// The definition of the season's star tasks, and how many it has in each slot.
    const Definition* starTaskSet = nullptr;
    StarCounts starTaskCounts;
    /// One for each star, in the order they are won.
    std::vector<Reward> starRewards;
    /// Comes, by that chance, with each star whose reward is hard currency.
    Blueprint starBlueprint;
    float starBlueprintChance = 1;

    /// What the stars can bring besides their rewards: no bike when the chance is 0.
    Blueprint BroughtByStars() const { return starBlueprintChance > 0 ? starBlueprint : Blueprint{}; }
};

/// The seasons of data/career.json.
class HeadlessCareerData final : public CareerData {
public:
    explicit HeadlessCareerData(const ContentFolder& content);

    int GetSeasonsCount() const override { return static_cast<int>(seasons_.size()); }
    SeasonData& GetSeason(int index) override;

    /// The season must exist.
    const SeasonRules& GetSeasonRules(int index) const;
    /// The gaps in rating from which a race counts as easy and as hard.
    int GetDifficultyQuotientEasy() const { return quotientEasy_; }
    int GetDifficultyQuotientHard() const { return quotientHard_; }

private:
    std::vector<SeasonData> seasons_;
    std::vector<SeasonRules> rules_;
    int quotientEasy_ = 0;
    int quotientHard_ = 0;
};

}  // namespace quartermile
