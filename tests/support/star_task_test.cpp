/*
 * Builds star task content in a temporary folder, starts the game on it, and moves through the
 * star task screens. StartWith rewrites two JSON files that refer to each other: the career's
 * season names the entry in the definitions that holds its tasks. The other helpers act on the
 * game that is then running.
 */
#include "support/star_task_test.h"

#include <nlohmann/json.hpp>

#include "headless/content/star_task_json.h"
#include "host/engine/format.h"
#include "host/services/game_data.h"
#include "host/services/game_logic.h"

namespace quartermile {

void StarTaskTest::StartWith(const Edit& edit, Edition edition) {
    // Read gives an empty string for a file that is not there, so the copy is made on the first
    // call only. A later call in the same test builds on the files written before, with the tasks
    // and star rewards reset.
    if (content_.Read(kStarTasksFile).empty()) content_.CopyShippedContent();
    Json definitions = Json::parse(content_.Read(kStarTasksFile));
    Json career = Json::parse(content_.Read("data/career.json"));

    Json& season = career["seasons"][0];
    Json& tasks = definitions[season["starTasks"].get<std::string>()]["Tasks"] = Json::array();
    season["starRewards"] = Json::array();
    for (const std::string_view slot : kStarTaskSlotNames) {
        tasks.push_back({{"Slot", slot},
                         {"Track", "/easy"},
                         {"Rank", kEasyRank},
                         {"Objectives", Json::array()},
                         {"Requirements", Json::array()}});
        // One reward is added per slot, so the rewards line up with the tasks by index.
        season["starRewards"].push_back({{"SoftCurrency", 1000}});
    }
    definitions["/easy"] =
        R"({"length": "QuarterMile", "fuel": 2, "opponents": [{"bike": "errand", "levels": 0}]})"_json;
    // Both arguments refer into the parsed documents, so the edit has to run before these are
    // written out.
    edit(tasks, season);

    content_.Write(kStarTasksFile, definitions.dump());
    content_.Write("data/career.json", career.dump());
    // Start comes after this, as the game has to load the edited content and not the default.
    options_.contentDirectory = content_.GetPath();
    Start(edition);
}

void StarTaskTest::OpenStarTasks(const StarCounts& stars, int season) {
    SetProgress({.ladderWins = kAll, .bossWins = kAll, .stars = stars}, season);
    // Going by way of the lobby makes the star tasks open anew even when they are already on
    // screen, and the season is chosen before the trigger that opens them.
    GameLogic::EmitTrigger("to_GS_Lobby");
    Play("until Lobby");
    Session().currentSeasonIdx = season;
    GameLogic::EmitTrigger("to_GS_StartTasks");
    Play("until StarTasks");
}

void StarTaskTest::TapRace(std::string_view card) {
    for (const WidgetPtr& button : Get(Format("%s/bottom", card))->GetChildren()) {
        // The first visible child whose id starts with race_ is tapped, and the return keeps it to
        // a single tap.
        if (!button->IsVisible() || !button->GetId().starts_with("race_")) continue;
        Play(Format("tap %s/%s", card, button->GetId()));
        return;
    }
    ADD_FAILURE() << card << " shows no race button";
}

void StarTaskTest::RideToVerdict(std::string_view style) {
    Play(Format("drive %s; until StarTaskObjectivesStatus", style));
}

void StarTaskTest::GiveBike(const BikeId& bike) {
    const int tank = GameData::GetInstance().GetBike(bike).fuelPoints;
    Profile().AddBike({.bikeId = bike, .currentFuelPoints = tank, .fullFuelPoints = tank});
}

}  // namespace quartermile
