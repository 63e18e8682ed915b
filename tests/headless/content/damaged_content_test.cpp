/*
 * Starts the game on a temporary copy of the content with a value, file or entity damaged, and
 * compares the text with which the start is refused. StartErrorWith writes the damage, lets
 * StartError try a start within this process and puts the file back, so the rows of a table share
 * one folder without meeting each other's damage. Two tests go the other way and expect the start
 * to succeed in spite of unusual content. One test runs the console as a separate process instead,
 * and so checks its exit status and printed output rather than an exception.
 */
#include <cstdlib>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "headless/content/data_reader.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::HasSubstr;
using testing::Not;

// GoogleTest constructs the fixture anew for each test, so a test may leave its folder damaged, as
// the last one does, without harm to the others.
class DamagedContentTest : public GameTest {
protected:
    // The options are pointed at the copy before a test can call Start, so whatever is later
    // written into the folder is what the game loads.
    DamagedContentTest() {
        folder_.CopyShippedContent();
        options_.contentDirectory = folder_.GetPath();
    }

    // Turns the ContentError that Start throws into its text, copied before the error object is
    // gone. Another type of exception passes through and fails the test. A start that succeeds
    // gives a sentence of its own, which tests compare with where the content must be accepted.
    std::string StartError() {
        try {
            // The tables run this many times within one test, so a refused start must leave the
            // fixture fit for another.
            Start();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "the game started";
    }

    /// Why the game does not start while `file`, which may be a new one, holds `bytes`.
    std::string StartErrorWith(std::string_view file, std::string_view bytes) {
        // An empty text here is taken to mean that the file is new, which decides below whether it
        // is removed.
        const std::string before = folder_.Read(file);
        folder_.Write(file, bytes);
        std::string error = StartError();
        folder_.Write(file, before);
        // The write above has just created an empty file where there was none, so a new file has
        // to be removed and not only emptied. The zz files further down show that some folders are
        // read whatever their files are called, so a leftover would be loaded by the next row too.
        if (before.empty()) std::filesystem::remove(folder_.GetPath() / file);
        return error;
    }

    // Holds the content that the game is started on. As a member it exists before the
    // constructor's body copies into it, and it lasts until the test has made its final start.
    TemporaryFolder folder_;
    /// For what the console prints.
    TemporaryFolder output_;
};

// The places are JSON pointers, where ~1 stands for a slash within a key: /racer~1idle/Driver/1/0
// is item 0 of item 1 of "Driver" in the entry "racer/idle". The errors spell places with dots and
// brackets instead, so /bikes/2/fuel is expected as bikes[2].fuel.
TEST_F(DamagedContentTest, ABadValueIsNamedWithItsFileAndPlace) {
    const struct {
        std::string file, pointer, value, error;
    } cases[] = {
        {"bikes.json", "/bikes", "{}", "bikes: expected an array"},
        {"bikes.json", "/bikes/2/fuel", "0", "bikes[2].fuel: expected a whole number from 1 to 99"},
        {"bikes.json", "/bikes/2/fuel", "2.5", "bikes[2].fuel: expected a whole number"},
        {"bikes.json", "/bikes/0/soft", "18446744073709551615", "bikes[0].soft: expected a whole number"},
        {"bikes.json", "/bikes/0/power/1", "1e300", "bikes[0].power[1]: expected a number"},
        {"bikes.json", "/bikes/0/class", R"("E")", R"(bikes[0].class: expected one of "A", "B")"},
        {"bikes.json", "/bikes/0/maxRating", "21", "bikes[0].maxRating: expected a whole number"},
        {"bikes.json", "/bikes/0/blueprint", "1", "bikes[0].blueprint: unknown key"},
        {"bikes.json", "/bikes/0/defaultTrail", R"("x")", R"(bikes[0].defaultTrail: there is no trail "x")"},
        {"helmets.json", "/helmets/1/id", R"("pipit")", "helmets[1].id: another item has the id"},
        {"helmets.json", "/helmets/1/name", R"("X")", "helmets[1].name: there is no English text"},
        {"trails.json", "/trails/1/unlockSeason", "99", "trails[1].unlockSeason: expected a whole number"},
        {"trails.json", "/trails/1/bikes", R"(["x"])", R"(trails[1].bikes[0]: there is no bike "x")"},
        {"new_player.json", "/trail", R"("embers")", R"(trail: "embers" does not suit the bike)"},
        {"store.json", "/boxes/0/rule", R"("gift")", "boxes[0].rule: a box cannot hold blueprints"},
        {"store.json", "/boxes/1/id", R"("box_special")", "boxes[1].id: another box has this id"},
        {"levels.json", "/prestigePerLevel/3", "0", "prestigePerLevel[3]: expected a whole number from 1"},
        {"levels.json", "/prestigePerLevel/3", "2147483647", "prestigePerLevel[3]: expected a whole number"},
        {"clips/racer.json", "/racer~1idle/Driver/1/0", "0", "racer/idle.Driver[1]: expected a later frame"},
        {"clips/racer.json", "/racer~1idle/Driver", "[]", "racer/idle.Driver: expected at least one key"},
        {"racer_rig.json", "/clips/0/clip", R"("x")", "clips[0].clip: there is no such clip"},
        {"racer_rig.json", "/clips/0/name", R"("x")", R"(clips: "start_player" is missing)"},
        {"racer_rig.json", "/bikeNodes/0/parent", R"("x")", "bikeNodes[0].parent: expected the name of an earlier"},
        {"traffic.json", "/opponentLane/cars/1/start", "1", "opponentLane.cars[1].start: expected a number"},
        {"chests.json", "/x", "{}", "x: a chest must be sure to hold a card"},
        {"chests.json", "/gift/draws/0/most", "0", "gift.draws[0].most: expected a whole number"},
        {"career.json", "/seasons/1/bosses", "[]", "seasons[1].bosses: expected 1 or more items"},
        {"career.json", "/seasons/1/starBlueprintChanse", "0.5", "seasons[1].starBlueprintChanse: unknown key"},
        {"career.json", "/seasons/1/ladder/0/rewards", "[]", "seasons[1].ladder[0].rewards: unknown key"},
        {"career.json", "/seasons/0/bosses/0/ladderWins", "99", "seasons[0].bosses[0].ladderWins: expected"},
        {"career.json", "/seasons/0/ladder/1/fuel", "99", "seasons[0].ladder[1].fuel: expected"},
        {"career.json", "/seasons/0/ladder/1/opponents/0", R"({"bike": "pipit"})",
         R"(seasons[0].ladder[1].opponents[0]: "levels" is missing)"},
        {"career.json", "/seasons/0/ladder/1/opponents/0/levels", R"({"Turbo": 1})",
         "seasons[0].ladder[1].opponents[0].levels.Turbo: unknown key"},
        {"career.json", "/seasons/0/ladder/1/reward", R"([{"Prestige": 1}])",
         "seasons[0].ladder[1].reward: expected 2 or more items"},
        {"career.json", "/seasons/0/ladder/1/reward/1", R"({"Chest": "x"})",
         R"(seasons[0].ladder[1].reward[1].Chest: there is no chest rule "x")"},
        {"career.json", "/seasons/0/ladder/1/reward/1", R"({"Chest": "gift"})",
         "seasons[0].ladder[1].reward: the chest of a race cannot hold blueprints"},
        {"career.json", "/seasons/0/sideJob/reward/2", R"({"Prestige": 1})",
         "seasons[0].sideJob.reward[2]: a side job ends with a chest"},
        {"career.json", "/seasons/0/starRewards/0", R"({"Prestige": 1})", "seasons[0].starRewards[0]: a star pays"},
        {"career.json", "/seasons/4/bosses/1/reward/0", R"({"Blueprint": {"bike": "apogee", "count": 1}})",
         R"(seasons[4].bosses[1].reward[0]: goes beyond the 9 blueprints that the bike "apogee" costs: the career and )"
         "the star tasks pay 10"},
        {"career.json", "/seasons/2/starBlueprint", R"({"bike": "apogee", "count": 1})",
         R"(seasons[3].bosses[2].reward[1]: goes beyond the 9 blueprints that the bike "apogee" costs: the career and )"
         "the star tasks pay 12"},
        {"career.json", "/seasons/2/starBlueprintChance", "0.5",
         "seasons[2].starBlueprintChance: the season's stars bring no blueprint"},
        {"career.json", "/seasons/0/starBlueprint/bike", R"("pipit")",
         R"(seasons[0].starBlueprint: goes beyond the 0 blueprints that the bike "pipit" costs)"},
        {"definitions/consolation_prizes.json", "/~1consolation_prizes~1GoodShift/Name", R"("$STR_GOOD_SHIFTS")",
         "/consolation_prizes/GoodShift.Name: expected a known $KEY"},
        {"definitions/chest_scene.json", "/~1libOpenChest~1chest_open_container/Entities/1",
         R"({"Name": "x", "Kind": "Animated"})",
         R"(/libOpenChest/chest_open_container.Entities[1]: "Visual" is missing)"},
        {"definitions/chest_scene.json", "/~1libOpenChest~1chest_open_container/Entities/1/Kind", R"("Ghost")",
         R"(/libOpenChest/chest_open_container.Entities[1].Kind: expected one of "Animated")"},
        {"definitions/chest_scene.json", "/~1libOpenChest~1chest_visual/Animations/0/Clip", R"("chest/x")",
         "/libOpenChest/chest_visual.Animations[0].Clip: there is no such clip"},
        {"definitions/chest_scene.json", "/~1libOpenChest~1chest_open_container/Entities/6/Kind", R"("Camera")",
         R"(/libOpenChest/chest_open_container.Entities[6].Kind: expected "Light")"},
        {"definitions/chest_scene.json", "/~1libOpenChest~1chest_open_container/Entities/7/Name", R"("x")",
         R"(/libOpenChest/chest_open_container.Entities: there is no entity "chest_particles")"},
        {"definitions/chest_scene.json", "/~1libOpenChest~1chest_visual/Animations/1/Name", R"("chest_opens")",
         R"(/libOpenChest/chest_visual.Animations: there is no animation "chest_open")"},
        {"definitions/chest_scene.json", "/~1templates~1Container/Capacity", "7",
         "/libOpenChest/chest_open_container.Entities: expected at most 7 entities"},
    };
    for (const auto& [file, pointer, value, error] : cases) {
        // Read afresh for each row, so that a change made for one row is not carried into the
        // next.
        Json document = Json::parse(folder_.Read("data/" + file));
        // Assigning through a pointer creates a key that is absent, which is how rows add unknown
        // ones such as /bikes/0/blueprint. The value is JSON text, so a string needs quotes of its
        // own: "x" in quotes is a string, while 21 is a number.
        document[Json::json_pointer(pointer)] = Json::parse(value);
        // The expected error is only a part of the message, so a row may stop in mid-sentence, but
        // it must follow directly on the file's path and a colon.
        EXPECT_THAT(StartErrorWith("data/" + file, document.dump()), HasSubstr("data/" + file + ": " + error));
    }
}

TEST_F(DamagedContentTest, AMalformedFileIsNamed) {
    const struct {
        std::string file, bytes, error;
    } cases[] = {
        {"data/bikes.json", "", "parse error at line 1"},
        {"data/bikes.json", "{\n\"bikes\": [,]}", "parse error at line 2"},
        {"data/bikes.json", "[]", "expected an object"},
        {"data/bikes.json", R"({"bikes": 1e999})", "number overflow"},
        {"data/bikes.json", std::string(200'000, '[') + std::string(200'000, ']'), "nested too deeply"},
        {"texts/en/zz.json", R"({"A": "a", "A": "b"})", R"(the key "A" is given twice)"},
        {"texts/en/zz.json", R"({"STR_OK": "Fine"})", "STR_OK: is also defined in another file"},
        {"texts/en/zz.json", R"({"A": 1})", "A: expected a text"},
        {"texts/de/zz.json", R"({"A": "a"})", "A: has no English text"},
        {"layouts/zz.xml", R"(<TextLabel text="$A"/>)", R"("$A" has no English text)"},
        {"data/params/zz.json", R"({"a": [1]})", "a: expected a flag, a number"},
        {"data/params/zz.json", R"({"a": "Wobbly"})", "a: there is no easing"},
        {"data/definitions/zz.json", R"({"/a/x": {}, "/b/x": {}})", "/b/x: another entity has this path or this name"},
        {"data/definitions/zz.json", R"({"/x": {"Amount": 1e30}})", "/x.Amount: the number is too large"},
        {"data/definitions/zz.json", R"({"/x": {"Levels": [{"Reward": "/y"}]}})",
         R"(/x.Levels[0].Reward: there is no entity "/y")"},
        {"data/definitions/zz.json", R"({"/x": {"Reward": "/y"}, "/y": {"Type": "Helmet", "Helmet": "z"}})",
         R"(/y.Helmet: there is no helmet "z")"},
    };
    for (const auto& [file, bytes, error] : cases) {
        // Here the path starts at the content folder, unlike in the table of bad values, because
        // rows also reach into texts and layouts.
        EXPECT_THAT(StartErrorWith(file, bytes), HasSubstr(file + ": " + error));
    }
}

// A param can be absent or have the wrong shape. Absence is reported against the folder
// data/params, since no single file is at fault, while a wrong value is reported against the file
// that holds it.
TEST_F(DamagedContentTest, EveryParamThatTheGameReadsIsCheckedAtTheStart) {
    const std::string file = "data/params/cameras.json";
    const Json shipped = Json::parse(folder_.Read(file));
    const struct {
        std::string key;
        Json value;
        std::string error;
    } cases[] = {
        {"FinishCameraHeight", nullptr, R"(data/params: "FinishCameraHeight" is missing)"},
        {"FinishCameraHeight", {1, 2}, file + ": FinishCameraHeight: expected a number"},
    };
    for (const auto& [key, value, error] : cases) {
        Json document = shipped;
        // A null in the table stands for taking the key out, not for writing null into the file.
        // The braces {1, 2} of the other row build the JSON array [1, 2], which is no single
        // number.
        if (value.is_null()) {
            document.erase(key);
        } else {
            document[key] = value;
        }
        EXPECT_THAT(StartErrorWith(file, document.dump()), HasSubstr(error)) << key;
    }
}

// An unknown key within a bike is refused, but an entity or a param that the game itself does not
// ask for has to pass, or teams could not keep their own data in these folders.
TEST_F(DamagedContentTest, WhatOnlyAGameTeamsOwnCodeReadsIsTaken) {
    folder_.Write("data/definitions/team.json",
                  R"({"/team/garage_scene": {"Entities": [{"Name": "lift", "Kind": "Mesh"}]}})");
    folder_.Write("data/params/team.json", R"({"TeamZoomLimits": [0.5, 2]})");
    EXPECT_EQ(StartError(), "the game started");
}

// A blueprint that is not sure to come does not count towards the limit of what a bike costs. The
// table of bad values holds the contrast: a star blueprint for "apogee" without a chance brings
// the sure total to 12 against a cost of 9 and is refused.
TEST_F(DamagedContentTest, AStarBlueprintThatComesByChanceMayGoBeyondTheBikesCost) {
    Json career = Json::parse(folder_.Read("data/career.json"));
    // Pairs that begin with a string make a JSON object, here {"bike": "gloam", "count": 1}. Both
    // assignments create their key if the season lacks it.
    career["seasons"][1]["starBlueprint"] = {{"bike", "gloam"}, {"count", 1}};
    career["seasons"][1]["starBlueprintChance"] = 0.1;
    EXPECT_EQ(StartErrorWith("data/career.json", career.dump()), "the game started");
}

// Each row takes one entry or key out and runs the console program with the edition of that row.
// The result must read as a message about the content, so an assertion text or the name of a
// source file in the output fails the test.
TEST_F(DamagedContentTest, WhatTheCodeReadsOfADefinitionIsNamedWithItsFileAndPlaceAsTheConsoleStarts) {
    const struct {
        std::string file, pointer, edition, error;
    } cases[] = {
        {"consolation_prizes.json", "/~1consolation_prizes~1GoodShift", "premium",
         R"(data/definitions: an entity named "GoodShift" is missing)"},
        {"achievements.json", "/~1achievements~1AddBikes", "freemium",
         R"(data/definitions: an entity named "AddBikes" is missing)"},
        {"star_tasks.json", "/~1star_tasks~1harbour_stars/Tasks/1/Objectives/0/ExecutionCount", "freemium",
         R"(data/definitions/star_tasks.json: /star_tasks/harbour_stars.Tasks[1].Objectives[0]: "ExecutionCount" is )"
         "missing"},
        {"star_tasks.json", "/~1star_tasks~1harbour_stars/Tasks/3/Requirements/0/Helmet", "premium",
         R"(data/definitions/star_tasks.json: /star_tasks/harbour_stars.Tasks[3].Requirements[0]: "Helmet" is missing)"},
    };
    for (const auto& [file, pointer, edition, error] : cases) {
        const std::string path = "data/definitions/" + file;
        const std::string shipped = folder_.Read(path);
        Json document = Json::parse(shipped);
        const Json::json_pointer removed(pointer);
        // Erasing works on a container, so the parent is looked up first and the last part of the
        // pointer is erased from it. For /~1achievements~1AddBikes the parent is the whole
        // document and the last part, with ~1 turned back, is the key /achievements/AddBikes. A
        // parent that does not exist makes at() throw, whereas operator[] would create it.
        document.at(removed.parent_pointer()).erase(removed.back());
        folder_.Write(path, document.dump());

        // Input comes from /dev/null, so a console that did start would meet the end of its input
        // instead of waiting at a terminal. The file is redirected before 2>&1, which sends errors
        // to the same place; in the other order they would miss the file. The output goes to a
        // folder of its own, outside the content.
        const std::string command =
            Format("'%s' --content '%s' --edition %s </dev/null >'%s' 2>&1", QUARTERMILE_CONSOLE,
                   folder_.GetPath().string(), edition, (output_.GetPath() / "out").string());
        // std::system returns a wait status, from which WEXITSTATUS takes the exit code. A shell
        // that cannot find the program gives 127, so 2 also shows that the console itself ran.
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2) << pointer;
        const std::string output = output_.Read("out");
        EXPECT_THAT(output, testing::StartsWith("error: ")) << pointer;
        EXPECT_THAT(output, HasSubstr(error)) << pointer;
        EXPECT_THAT(output, Not(HasSubstr("assertion failed"))) << pointer;
        EXPECT_THAT(output, Not(HasSubstr(".cpp"))) << pointer;
        // This test does not go through StartErrorWith, so it restores the file itself. Two rows
        // damage star_tasks.json, and the second must not meet the damage of the first.
        folder_.Write(path, shipped);
    }
}

// The losses grow from an entity to the whole content folder. The last three are not undone, so
// each message must name the newest loss although earlier ones still stand.
TEST_F(DamagedContentTest, WhatIsMissingIsNamed) {
    Json scene = Json::parse(folder_.Read("data/definitions/chest_scene.json"));
    // This is a plain key, slashes included, and not a JSON pointer, so nothing is escaped.
    scene.erase("/templates/Container");
    EXPECT_THAT(StartErrorWith("data/definitions/chest_scene.json", scene.dump()),
                HasSubstr(R"(data/definitions: an entity named "Container" is missing)"));

    // A daily task whose definition stands under another name would never be offered.
    Json daily = Json::parse(folder_.Read("data/definitions/daily_tasks.json"));
    // The definition is kept whole under a name one letter shorter, so the file stays well formed
    // and only a look-up by name can notice.
    daily["/daily_tasks/WinLadderRace"] = daily["/daily_tasks/WinLadderRaces"];
    daily.erase("/daily_tasks/WinLadderRaces");
    EXPECT_THAT(StartErrorWith("data/definitions/daily_tasks.json", daily.dump()),
                HasSubstr(R"(data/definitions: an entity named "WinLadderRaces" is missing)"));

    std::filesystem::remove(folder_.GetPath() / "data/chests.json");
    EXPECT_THAT(StartError(), HasSubstr("data/chests.json: no such file"));

    std::filesystem::remove_all(folder_.GetPath() / "texts/en");
    EXPECT_THAT(StartError(), HasSubstr("texts/en: No such file or directory"));

    // Comes last because the options stay changed and the copied folder is no longer used from
    // here on.
    options_.contentDirectory += "/nowhere";
    EXPECT_THAT(StartError(), HasSubstr("nowhere: no such content folder"));
}

}  // namespace
}  // namespace quartermile
