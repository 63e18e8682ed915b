/*
 * Registers debug commands that raise achievements by writing the end value of a level straight
 * into their progress. A level-up command moves the achievement with a given id by one step, and
 * the unlock command takes each achievement to the final level. Both rely on Reach, which leaves
 * the value alone when the level is already reached.
 */
#include "game/cheats/command_modules.h"
#include "host/services/achievement_manager.h"

namespace quartermile {
namespace {

/// Moves the value to the end of a level; false when it is there already.
bool Reach(Achievement& achievement, int level) {
    const AchievementLevelRecord& record = achievement.GetLevelRecord(level);
    if (record.IsReachedBy(achievement.GetCurrentValue())) return false;
    achievement.SetCurrentValue(record.endValue);
    return true;
}

// Levels whose end is already reached are passed over, so the command still moves on when the
// value sits at the end of the current level. If level 2 is current and reached, the loop raises
// the value to the end of level 3 and stops. With the final level reached, or an id that matches
// nothing, no value changes.
void UpAchievementLevel(std::string_view id) {
    for (const auto& achievement : AchievementManager::GetInstance().GetAchievements()) {
        if (achievement->id != id) continue;
        for (int level = achievement->GetCurrentLevel(); level <= Achievement::kFinalLevel; ++level) {
            if (Reach(*achievement, level)) break;
        }
    }
}

void UnlockAllAchievements() {
    for (const auto& achievement : AchievementManager::GetInstance().GetAchievements()) {
        Reach(*achievement, Achievement::kFinalLevel);
    }
}

// The handler holds only a view of the id, so the text must outlive the registry, as the string
// literals below do.
Cheat::Handler LevelUp(std::string_view achievementId) {
    return [achievementId] { UpAchievementLevel(achievementId); };
}

}  // namespace

void LoadAchievementsCheats() {
    RegisterDebugCommands({
        {"BIKE COLLECTOR  +1 lvl", LevelUp("AddBikes")},
        {"NO LIMITS       +1 lvl", LevelUp("BreakRecordOnHalfMile")},
        {"LIGHT SPEED     +1 lvl", LevelUp("BreakRecordOnQuarterMile")},
        {"BRIGHT LIGHT    +1 lvl", LevelUp("CollectStars")},
        {"TURF KING       +1 lvl", LevelUp("CompleteSeason")},
        {"RAGS TO REACHES +1 lvl", LevelUp("EarnCredits")},
        {"FASHION ICON    +1 lvl", LevelUp("GetHelmets")},
        {"NITRO STAR      +1 lvl", LevelUp("GetNitroTrails")},
        {"STUNT DRIVER    +1 lvl", LevelUp("PerformExtremeNitro")},
        {"FAST AND FAMOUS +1 lvl", LevelUp("ReachPrestigeLevel")},
        {"RACE ACE        +1 lvl", LevelUp("WinRaceWithAllPerfectShifts")},
        {"Unlock all achievements", UnlockAllAchievements},
    });
}

}  // namespace quartermile
