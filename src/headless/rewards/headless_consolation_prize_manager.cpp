#include "headless/rewards/headless_consolation_prize_manager.h"

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "host/engine/project_database.h"

namespace quartermile {
namespace {

/// The results screen shows a name as it stands, or the text of its key.
void CheckName(const DataReader& name) {
    if (name.String().starts_with('$')) return CheckLabelKey(name);
    if (name.String().empty()) name.Fail("expected a name");
}

/// That each "Reward" leads to a reward is checked with all other definitions.
void CheckDefinitions(const DataReader& file) {
    for (const auto& [path, prize] : file.Members()) {
        if (!path.starts_with("/consolation_prizes/")) continue;
        CheckName(prize["Name"]);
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
