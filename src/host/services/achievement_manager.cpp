/*
 * Keeps an achievement's status in step with its value and level. The constructor, a new value and
 * a claim all end in `UpdateStatus`, which alone decides whether the current level is reached. The
 * two setters then call `onChanged`, if it is set, after the new state is complete.
 */
#include "host/services/achievement_manager.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/format.h"
#include "host/engine/project_database.h"

namespace quartermile {

Achievement::Achievement(std::string id, const Definition& definition, AchievementStatus status, int currentValue,
                         int currentLevel)
    : id(std::move(id)),
      name(definition.GetString("Name")),
      description(definition.GetString("Description")),
      iconPath(definition.GetString("Icon")),
      status_(status),
      currentValue_(currentValue),
      currentLevel_(currentLevel) {
    const std::vector<Definition>& levels = definition.GetArray("Levels");
    // The count must match exactly, as the transform below writes one record per definition into a
    // fixed array of five: levels 0 to 3 and the final one.
    if (levels.size() != levels_.size()) {
        ContentFailed(Format("%s.Levels: expected %d levels", definition.GetPlace(), levels_.size()));
    }
    std::ranges::transform(levels, levels_.begin(), [](const Definition& level) {
        return AchievementLevelRecord{level.GetInt("Start"), level.GetInt("End"),
                                      SoftCurrencyReward(level.GetInt("Coins"))};
    });
    UpdateStatus();
}

const AchievementLevelRecord& Achievement::GetLevelRecord(int level) const {
    Assert(level >= 0 && level <= kFinalLevel, "the achievement has no such level");
    return levels_[static_cast<std::size_t>(level)];
}

void Achievement::SetCurrentValue(int value) {
    if (value == currentValue_) return;
    currentValue_ = value;
    UpdateStatus();
    if (onChanged) onChanged();
}

void Achievement::SetAsClaimed() {
    if (status_ != AchievementStatus::Completed) return;
    ++currentLevel_;
    // `UpdateStatus` leaves a `Completed` status alone, so it must be cleared before the next
    // level is judged. With ends of 10 and 50 and a value of 60, claiming level 0 makes level 1
    // `Completed` at once.
    status_ = AchievementStatus::InProgress;
    UpdateStatus();
    if (onChanged) onChanged();
}

void Achievement::UpdateStatus() {
    // Tested first, so the final level's record never counts as reached.
    if (currentLevel_ == kFinalLevel) {
        status_ = AchievementStatus::Claimed;
    } else if (status_ != AchievementStatus::Completed) {
        const bool reached = GetCurrentLevelRecord().IsReachedBy(currentValue_);
        status_ = reached ? AchievementStatus::Completed : AchievementStatus::InProgress;
    }
}

bool AchievementManager::ThereAreAchievementsToClaim() {
    return std::ranges::any_of(GetAchievements(), [](const auto& achievement) {
        return achievement->GetStatus() == AchievementStatus::Completed;
    });
}

}  // namespace quartermile
