/*
 * Builds the achievements for the host from the registered kinds, either fresh or from savings.
 * Both ways pass the kind's id and definition to its creator, along with a status, value and
 * level. LoadAchievementFactory hands both builders to the host's generator.
 */
#include "game/rewards/achievements/achievement_factory.h"

#include "game/rewards/definitions.h"
#include "host/engine/assertion.h"

namespace quartermile {

Achievements CreateAchievements() {
    Achievements achievements;
    for (const auto& [id, create] : AchievementFactory::GetInstance().GetRecords()) {
        const Definition& definition = RequireEntityByName(id);
        const std::vector<Definition>& levels = definition.GetArray("Levels");
        // The first level supplies the starting value below, so an empty list cannot be accepted.
        // With Start 5 the new achievement begins at value 5, level 0.
        if (levels.empty()) ContentFailed(Format("%s.Levels: the achievement has no levels", definition.GetPlace()));
        achievements.push_back(create(id, definition, AchievementStatus::InProgress, levels[0].GetInt("Start"), 0));
    }
    return achievements;
}

Achievements CreateAchievementsFromSavings(const std::vector<AchievementSaving>& savings) {
    if (savings.empty()) return CreateAchievements();

    Achievements achievements;
    for (const auto& [id, status, currentValue, currentLevel] : savings) {
        // A saving whose id no kind has is logged and skipped; a kind without a saving is not
        // added.
        if (const auto* record = AchievementFactory::GetInstance().Find(id)) {
            achievements.push_back(record->create(id, RequireEntityByName(id), status, currentValue, currentLevel));
        } else {
            WriteLog("Failed to find achievement for saving with ID: %s", id);
        }
    }
    return achievements;
}

void LoadAchievementFactory() {
    ScriptAchievementGenerator& generator = ScriptAchievementGenerator::GetInstance();
    generator.SetFactory(CreateAchievements);
    generator.SetFactoryFromSavings(CreateAchievementsFromSavings);
}

}  // namespace quartermile
