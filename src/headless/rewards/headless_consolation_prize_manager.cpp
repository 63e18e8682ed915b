#include "headless/rewards/headless_consolation_prize_manager.h"

#include "headless/content/content_folder.h"
#include "host/engine/project_database.h"

namespace quartermile {
namespace {

/// That each "Reward" leads to a reward is checked with all other definitions.
void CheckDefinitions(const DataReader& file) {
    for (const auto& [path, prize] : file.Members()) {
        if (!path.starts_with("/consolation_prizes/")) continue;
        if (prize["Name"].String().empty()) prize["Name"].Fail("expected a name");
        const Reward reward = GetReward(*ProjectDatabase::GetInstance().FindEntityByPath(prize["Reward"].String()));
        if (reward.type != Reward::Type::SoftCurrency) prize["Reward"].Fail("expected a reward of SoftCurrency");
    }
}

}  // namespace

HeadlessConsolationPrizeManager::HeadlessConsolationPrizeManager(const ContentFolder& content) {
    CheckDefinitions(content.Read("data/definitions/consolation_prizes.json"));

    HostEvents& events = Hosted<HostEvents>();
    // A kind without a definition is to stop the game at its start, and not in the first race.
    listeners_.Add<GameStartingEvent>(events, [] { ScriptConsolationPrizeGenerator::GetInstance().Generate(); });
    listeners_.Add<LevelBuildingEvent>(events, [this](const LevelBuildingEvent& event) {
        if (event.levelType == ZD_Type::Game)
            prizes_.Replace(ScriptConsolationPrizeGenerator::GetInstance().Generate());
    });
    listeners_.Add<LevelClearingEvent>(events, [this] { prizes_.Replace({}); });
}

}  // namespace quartermile
