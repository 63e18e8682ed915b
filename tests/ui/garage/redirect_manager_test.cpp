/*
 * Plays the garage as a rider would and checks where the redirect button of a locked item leads:
 * to a season of the career, to the star tasks or to the daily tasks. Edited content goes into a
 * temporary copy that options_ names before Start(), progress is set between Start() and Enter(),
 * and only then is an item selected and its clue read. Seasons count from 0, so season 3 is the
 * fourth.
 */
#include "ui/garage/redirect_manager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "headless/daily/headless_daily_task_manager.h"
#include "headless/data/headless_career_data.h"
#include "headless/profile/headless_profile_manager.h"
#include "host/engine/format.h"
#include "host/engine/localizer.h"
#include "host/services/game_session.h"
#include "support/temporary_folder.h"
#include "ui/garage/garage_test.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

using GarageRedirectTest = GarageEditionTest;
// A TEST_P suite runs only once it is instantiated; the TEST_F tests further down stand on
// GarageTest and run once each.
IN_BOTH_EDITIONS(GarageRedirectTest);

std::string TitleOf(int season) {
    return Localizer::GetInstance().Resolve(CareerData::GetInstance().GetSeasonTitle(season));
}

TEST_P(GarageRedirectTest, ALockedItemLeadsToTheSeasonInWhichItIsEarned) {
    const struct {
        std::string tab, item, clue;
        int season;
    } cases[]{
        {"bikes_btn", "flint", "blueprint_clue", 1},
        {"bikes_btn", "apogee", "blueprint_clue", 3},
        {"helmets_btn", "laurel", "helmet_trail_lock", 2},
        {"trails_btn", "heat_haze", "helmet_trail_lock", 1},
    };
    for (const auto& [tab, item, clue, season] : cases) {
        SCOPED_TRACE(item);
        Start();
        Enter();
        // A tab that takes no tap is passed over, so a case may begin on the tab that is already
        // open.
        if (CanTap(tab)) Play("tap " + tab);
        Select(item);
        EXPECT_THAT(Text(clue), HasSubstr(TitleOf(season)));
        EXPECT_FALSE(ShowsPrice() || IsShown("race_btn"));
        Play("tap redirect_btn; until CareerLayout");
        EXPECT_EQ(Session().currentSeasonIdx, season);
    }
}

TEST_P(GarageRedirectTest, ABikeThatTwoSeasonsPayLeadsToTheSecondOnceTheFirstHasPaidAllItCan) {
    // The bosses of the fourth season and its second ladder race pay 8 of the Apogee's blueprints and the fifth's first
    // boss the last; here the fourth's last boss opens after 6 of its 8 ladder races, of which the last two pay none.
    TemporaryFolder content;
    content.CopyShippedContent();
    nlohmann::json career = nlohmann::json::parse(content.Read("data/career.json"));
    nlohmann::json& lastBoss = career["seasons"][3]["bosses"][2];
    lastBoss["ladderWins"] = 6;
    // nlohmann reads a list of pairs that begin with a string as an object, so the braces make one
    // Blueprint key holding a bike and a count. This replaces the boss's second reward item and
    // leaves the first.
    lastBoss["reward"][1] = {{"Blueprint", {{"bike", "apogee"}, {"count", 1}}}};
    // The push grows the ladder race's own array, not the one that holds the bosses, so the
    // reference lastBoss stays valid.
    career["seasons"][3]["ladder"][1]["reward"].push_back(lastBoss["reward"][1]);
    content.Write("data/career.json", career.dump());
    options_.contentDirectory = content.GetPath();
    // With 1 ladder win the second ladder race can still pay, and with 2 boss wins the last boss
    // can, so both stay at season 3. With 6 and 3 nothing is left there although two ladder races
    // remain, so the button moves on to season 4.
    const struct {
        int ladderWins, bossWins, season;
    } cases[]{
        {1, 3, 3},
        {6, 2, 3},
        {6, 3, 4},
        {8, 3, 4},
    };
    for (const auto& [ladderWins, bossWins, season] : cases) {
        SCOPED_TRACE(testing::Message() << ladderWins << " ladder and " << bossWins << " boss wins");
        Start();
        HostedProfile().SetSeasonTally(3, {.ladderWins = ladderWins, .bossWins = bossWins});
        Enter();
        Select("apogee");
        EXPECT_THAT(Text("blueprint_clue"), HasSubstr(TitleOf(season)));
        Play("tap redirect_btn");
        EXPECT_EQ(Session().currentSeasonIdx, season);
    }
}

TEST_P(GarageRedirectTest, ABikeOfBothTheCareerAndTheStarsGoesByTheEdition) {
    // At first only the stars of the third season pay the Apogee, and none of the bosses: those of the second name it
    // but never bring it.
    TemporaryFolder content;
    content.CopyShippedContent();
    nlohmann::json career = nlohmann::json::parse(content.Read("data/career.json"));
    for (nlohmann::json& season : career["seasons"]) {
        for (nlohmann::json& boss : season["bosses"]) {
            nlohmann::json kept = nlohmann::json::array();
            for (const nlohmann::json& item : boss["reward"]) {
                // The default "" stands in where an item has no blueprint, so coins and other
                // prizes are kept. The array is built anew because erasing from it would upset the
                // loop over it.
                if (item.value("/Blueprint/bike"_json_pointer, "") != "apogee") kept.push_back(item);
            }
            boss["reward"] = kept;
        }
    }
    career["seasons"][1]["starBlueprint"] = {{"bike", "apogee"}, {"count", 3}};
    // With a chance of 0 season 1 must be passed over, which is why the stars lead to season 2 at
    // the end.
    career["seasons"][1]["starBlueprintChance"] = 0;
    career["seasons"][2]["starBlueprint"] = {{"bike", "apogee"}, {"count", 3}};
    content.Write("data/career.json", career.dump());
    options_.contentDirectory = content.GetPath();
    Start();
    const int starsOfSeason = static_cast<int>(Hosted<HeadlessCareerData>().GetSeasonRules(0).starRewards.size());
    HostedProfile().SetSeasonTally(0, {.stars = {{starsOfSeason, starsOfSeason, starsOfSeason}}});
    Enter();
    Select("apogee");
    EXPECT_EQ(Text("redirect_btn"), Localize("STR_REDIRECT_STAR_TASKS"));

    // Now a boss of season 3 pays the bike as well. The change is made in the running career, so
    // the garage is entered again before the button is read.
    CareerData::GetInstance().GetSeason(3).bossTracks[0].reward.items.push_back(
        {.type = Reward::Type::Blueprint, .blueprint = {.bikeId = "apogee", .count = 1}});
    Reenter();
    Select("apogee");
    EXPECT_EQ(Text("redirect_btn"), Localize(IsFreemium() ? "STR_REDIRECT_CAREER" : "STR_REDIRECT_STAR_TASKS"));
    Play("tap redirect_btn");
    EXPECT_EQ(Session().currentSeasonIdx, IsFreemium() ? 3 : 2);
}

TEST_F(GarageTest, TheBikeOfTheDailyComboLeadsToTheDailyTasksWhileThereIsOne) {
    Start();
    auto& tasks = Hosted<HeadlessDailyTaskManager>();
    // A copy, since the task it comes from is gone after the Load() below.
    const BikeId bike = tasks.GetTask(DailyTaskSlot::Combo)->reward.blueprint.bikeId;
    Session().currentSeasonIdx = 1;
    Enter();
    Select(bike);
    EXPECT_THAT(Text("blueprint_clue"), HasSubstr(Localize("STR_BIKE_UNLOCK_DAILY_COMBO_DESC")));
    Play("tap redirect_btn");
    EXPECT_EQ(State(), "DailyTasks");
    EXPECT_EQ(Session().currentSeasonIdx, 1);

    // Saving, dropping the Combo entry and loading again leaves the manager without that task, and
    // the same bike then falls back to the career.
    Json withoutCombo = tasks.Save();
    withoutCombo.erase("Combo");
    tasks.Load(DataReader(withoutCombo, "save"));
    Enter();
    Select(bike);
    Play("tap redirect_btn");
    EXPECT_EQ(State(), "Career");
}

TEST_F(GarageTest, TheHintOfASeasonThatIsNotFoundHasNoTitle) {
    Start();
    const std::string untitled = Format(Localize("STR_HELMET_UNLOCK_HINT"), "");
    EXPECT_EQ(FormatUnlockHint("STR_HELMET_UNLOCK_HINT", std::nullopt), untitled);
    // Valid indices end at the count minus 1, so the count itself is the first that finds no
    // season.
    EXPECT_EQ(FormatUnlockHint("STR_HELMET_UNLOCK_HINT", CareerData::GetInstance().GetSeasonsCount()), untitled);
}

}  // namespace
}  // namespace quartermile
