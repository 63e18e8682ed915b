#include "headless/rewards/headless_consolation_prize_manager.h"

#include "headless/content/content_folder.h"

namespace quartermile {
namespace {

constexpr int kMostCoinsPerExecution = 100'000;

/// The file holds the prizes and the rewards that they name.
void CheckDefinitions(const DataReader& file) {
    for (const auto& [path, prize] : file.Members()) {
        if (!path.starts_with("/consolation_prizes/")) continue;
        if (prize["Name"].String().empty()) prize["Name"].Fail("expected a name");

        const std::optional<DataReader> reward = file.Find(prize["Reward"].String());
        if (!reward) prize["Reward"].Fail("expected the path of a reward in this file");
        if ((*reward)["Type"].String() != "SoftCurrency") (*reward)["Type"].Fail("a prize is paid in SoftCurrency");
        (*reward)["Amount"].Int(0, kMostCoinsPerExecution);
    }
}

}  // namespace

HeadlessConsolationPrizeManager::HeadlessConsolationPrizeManager(const ContentFolder& content) {
    CheckDefinitions(content.Read("data/definitions/consolation_prizes.json"));

    HostEvents& events = Hosted<HostEvents>();
    // A kind without a definition is to stop the game at its start, and not in the first race.
    listeners_.Add<GameStartingEvent>(events, [] { ScriptConsolationPrizeGenerator::GetInstance().Generate(); });
    listeners_.Add<LevelBuildingEvent>(events, [this](const LevelBuildingEvent& event) {
        if (event.levelType == ZD_Type::Game) prizes_.Replace(ScriptConsolationPrizeGenerator::GetInstance().Generate());
    });
    listeners_.Add<LevelClearingEvent>(events, [this] { prizes_.Replace({}); });
}

}  // namespace quartermile
