#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/host.h"
#include "host/services/reward.h"
#include "host/services/reward_subscriber.h"

namespace quartermile {

enum class AchievementStatus { InProgress, Completed, Claimed };

struct AchievementLevelRecord {
    /// Counts rise. Any other record is a time, where lower is better.
    bool IsRising() const { return endValue > startValue; }
    bool IsReachedBy(int value) const { return IsRising() ? value >= endValue : value <= endValue; }

    int startValue = 0;
    int endValue = 0;
    /// Soft currency.
    Reward reward;
};

/// A long-running goal of four levels. Reaching a level's end makes it `Completed`; claiming it begins the next.
class Achievement : public RewardSubscriber {
public:
    /// The level at which all is claimed. It has a record too, which is shown and never paid.
    static constexpr int kFinalLevel = 4;

    Achievement(std::string id, const Definition& definition, AchievementStatus status, int currentValue,
                int currentLevel);

    AchievementStatus GetStatus() const { return status_; }
    int GetCurrentLevel() const { return currentLevel_; }
    const AchievementLevelRecord& GetLevelRecord(int level) const;
    const AchievementLevelRecord& GetCurrentLevelRecord() const { return GetLevelRecord(currentLevel_); }
    const Reward& GetCurrentReward() const { return GetCurrentLevelRecord().reward; }

    int GetCurrentValue() const { return currentValue_; }
    /// A level that is completed stays so, whatever the value becomes.
    void SetCurrentValue(int value);
    /// Does nothing unless it is `Completed`. The caller credits the reward.
    void SetAsClaimed();

    /// 0 to 1.
    virtual float GetProgressValue() const = 0;
    virtual std::string GetProgressText() const = 0;

    const std::string id;
    /// Both are keys with their leading "$".
    const std::string name;
    const std::string description;
    const std::string iconPath;

    /// For the manager, which saves it.
    std::function<void()> onChanged;

private:
    void UpdateStatus();

    std::array<AchievementLevelRecord, kFinalLevel + 1> levels_;
    AchievementStatus status_;
    int currentValue_;
    int currentLevel_;
};

using Achievements = std::vector<std::unique_ptr<Achievement>>;

struct AchievementSaving {
    std::string id;
    AchievementStatus status = AchievementStatus::InProgress;
    int currentValue = 0;
    int currentLevel = 0;
};

/// Takes the logic's builders of the achievement set.
class ScriptAchievementGenerator : public Service<ScriptAchievementGenerator> {
public:
    using Factory = std::function<Achievements()>;
    using FactoryFromSavings = std::function<Achievements(const std::vector<AchievementSaving>&)>;

    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    void SetFactoryFromSavings(FactoryFromSavings factory) { factoryFromSavings_ = std::move(factory); }
    Achievements Generate() const { return factory_(); }
    Achievements Generate(const std::vector<AchievementSaving>& savings) const { return factoryFromSavings_(savings); }

private:
    Factory factory_;
    FactoryFromSavings factoryFromSavings_;
};

class AchievementManager : public Service<AchievementManager> {
public:
    /// In the builder's order. They are built anew when the profile is replaced, so keep an index and not a pointer.
    virtual const Achievements& GetAchievements() = 0;
    bool ThereAreAchievementsToClaim();
};

/// On `Game`, from whoever collects a level's reward.
struct AchievementRewardObtainedEvent {
    std::string id;
    int level = 0;
    Reward reward;
};

}  // namespace quartermile
