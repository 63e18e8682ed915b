/*
 * Runs small, fixed samples of the stress rounds as ordinary tests, and tests the tools that those
 * rounds rest on. Games that may crash or fail a check run in child processes, and the parent
 * judges them by exit status, errors and journal. The seeds are constants, so a failure comes back
 * on the next run. Several tests also check that a round reached what it was meant to, since a
 * round that did nothing would report no fault either.
 */
#include <csignal>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "headless/saves/save_file.h"
#include "host/services/player_profile.h"
#include "stress/kept_fault.h"
#include "stress/recorded_game.h"
#include "stress/rounds.h"
#include "stress/watchman.h"
#include "support/daily_test.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

void ExpectNoFault(const Report& report) {
    for (const Fault& fault : report.faults) {
        testing::Message files;
        for (const auto& [path, bytes] : fault.files) files << "--- with " << path << ":\n" << bytes << '\n';
        // This failure does not end the test, so every fault in the report is printed with its
        // script and files.
        ADD_FAILURE() << fault.problem << "--- replayed by:\n" << fault.script << files;
    }
}

using RandomPlayTest = EditionTest;
IN_BOTH_EDITIONS(RandomPlayTest);

TEST_P(RandomPlayTest, BreaksNothing) {
    // Seeds 1 to 4 are an advanced profile without cheats, a new one with them, an advanced one
    // with them and a new one without.
    const Report report = PlayAtRandom(IsFreemium(), 1, 4, 300);
    ExpectNoFault(report);
    // A player stuck on the first screen would break nothing, so the round must also have been in
    // the lobby and in a race.
    EXPECT_THAT(report.layoutsReached, testing::IsSupersetOf({"Lobby", "GamePlay"}));
}

TEST(StressTest, ACrashLeavesTheScriptThatLedToIt) {
    ChildProcess child([](Journal& journal) {
        RecordedGame game(journal, {.seed = 7, .skipTutorials = true});
        for (const char* line : {"tap career_btn", "tap nothing", "back"}) game.Try(line);
        // This signal cannot be caught, so the child gets no chance to finish its journal: what
        // the parent reads was there already.
        std::raise(SIGKILL);
    });
    // A death by signal is reported as a shell does it, here 128 + 9 = 137.
    EXPECT_EQ(child.Wait().status, 128 + SIGKILL);
    const std::string script(child.GetJournal().GetText());
    // The whole text has to match, so "tap nothing", which is refused, must have left no line.
    EXPECT_THAT(script,
                testing::MatchesRegex("# options: [^\n]*--seed 7 --skip-tutorials[^\n]*\ntap career_btn\nback\n"));
}

TEST(StressTest, AGameKilledWhileSavingStartsFromAWholeSave) { ExpectNoFault(KillWhileSaving(1, 5)); }

TEST(StressTest, DamagedInputsAreRefusedOrPlayed) {
    ExpectNoFault(FeedDamagedInputs(1, {.consoleLines = 300, .rawSaves = 300, .resealedSaves = 5, .contentFiles = 5}));
}

/// A save of a game that has reached the lobby, with one value changed.
std::string ChangedSave(const Options& options, const Json::json_pointer& place, const Json& value) {
    const TemporaryFolder folder;
    Options saving = options;
    saving.saveDirectory = folder.GetPath();
    { const Driver game(saving); }
    // The driver has been destroyed by now, so the file is read after the game has finished with
    // it.
    const std::string save = folder.Read(kSaveName);
    // The JSON starts after the first line. The line break left in front of it is white space to
    // the parser.
    Json sections = Json::parse(save.substr(save.find('\n')));
    // A place that does not exist is created here and raises no error, so a misspelt path would
    // give a save with an extra value and the old one unchanged.
    sections[place] = value;
    return EncodeSave(sections);
}

TEST(StressTest, ThePlayersOwnNameIsShownAsItStands) {
    // As a damaged save may leave it, and the profile shows it.
    const TemporaryFolder folder;
    Options options{.seed = 1, .skipTutorials = true};
    // The name holds "%s", one of the marks of a broken text, so the check passes only if names
    // are taken out of the screen's text first. The folder is set in the options afterwards, as
    // `ChangedSave` plays in one of its own.
    folder.Write(kSaveName, ChangedSave(options, Json::json_pointer("/profile/names/generated"), "%s%n"));
    options.saveDirectory = folder.GetPath();
    ChildProcess child([&](Journal& journal) {
        RecordedGame game(journal, options);
        game.Run("tap user_btn");
        CheckWhatThePlayerSees(game.GetDriver().GetStatus());
    });
    const ChildProcess::Ending ending = child.Wait();
    EXPECT_EQ(ending.status, 0) << ending.errors;
}

/// How many variants the edition refused at the start or played, whatever the folder of the changed file.
int RefusedOrPlayed(const Report& report, std::string_view edition) {
    int count = 0;
    // With "freemium: states: played" at 7 and "freemium: states: refused at the start" at 3, the
    // prefix "freemium: states: " gives 10.
    for (const auto& [what, times] : report.counts) {
        if (what.starts_with(edition) && (what.ends_with(": played") || what.ends_with(": refused at the start"))) {
            count += times;
        }
    }
    return count;
}

TEST(StressTest, EveryChangedStateGraphIsRefusedAtTheStartOrPlayed) {
    // A sample, on the examples that race the most; tools/stress plays every change on every example.
    const Report report = SweepStateGraph(1, 10, {"pause.play", "replay-lessons.play"});
    ExpectNoFault(report);
    // Each of the ten variants must show up in one of the two outcomes, so one that was dropped on
    // the way fails the test.
    EXPECT_EQ(RefusedOrPlayed(report, "freemium: states: "), 10);
}

TEST(StressTest, EveryLayoutOrDataFileLackingAnElementOrAKeyIsRefusedAtTheStartOrPlayed) {
    // A sample; tools/stress plays every change on every example.
    Report report = SweepVariants(LayoutAndDataVariants(), 1, 10, {"garage.play", "star-task.play"});
    ExpectNoFault(report);
    // The prefix names no folder, as the sample is drawn from layouts and data together.
    EXPECT_EQ(RefusedOrPlayed(report, "freemium: "), 10);
}

TEST(StressTest, TheChangedLayoutsAndDataReachEveryKindOfChange) {
    const std::vector<GraphVariant> variants = LayoutAndDataVariants();
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"layouts/garage/items.xml", R"(the element "items_scroll" removed)"},
        {"layouts/prefabs/card_count.xml", R"(the element "num_cont" removed)"},
        {"data/bikes.json", R"(: "id" removed)"},
    };
    // The end of the text is compared, since what stands before it, such as the place of the key,
    // varies. These samples stand for the kinds of change: if the generator stopped making one,
    // the sweeps above could still pass.
    for (const auto& [file, change] : changes) {
        EXPECT_TRUE(std::ranges::any_of(
            variants,
            [&](const GraphVariant& variant) { return variant.file == file && variant.change.ends_with(change); }))
            << file << ": " << change;
    }
}

TEST(StressTest, TheChangedStateGraphsReachEveryPartOfAFile) {
    const std::vector<GraphVariant> variants = StateGraphVariants();
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"states/race.json", R"(states "RaceOutcome" removed)"},
        {"states/race.json", R"(triggers "to_raceOutcome" removed)"},
        {"states/race.json", R"(ActionPhase: "level" removed)"},
        {"states/race.json", R"(Prerace.buttons: "skip_btn" removed)"},
        {"states/race.json", R"(to_raceOutcome: "to" is )"},
        {"states/garage.json", R"(buttons: "RaceResults" removed)"},
        {"states/garage.json", R"(buttons.RaceResults: "garage_btn" removed)"},
        {"states/garage.json", R"(buttons.RaceResults: "garage_btn" is )"},
    };
    // Here the beginning is compared, as a swap ends with the new value, which is left open.
    for (const auto& [file, change] : changes) {
        EXPECT_TRUE(std::ranges::any_of(
            variants,
            [&](const GraphVariant& variant) { return variant.file == file && variant.change.starts_with(change); }))
            << file << ": " << change;
    }
}

class RestartTest : public DailyTest {};

TEST_F(RestartTest, ARestartMayPayWhatLeavingTheRacePays) {
    // The opponent who can only lose is still on the track when the results come; its finish, as the race level
    // unloads, completes the task.
    Deal({{.id = "WinRacesWithMoreThan1SecondDifference", .reward = Gold(5), .neededExecutionCount = 1}});
    Stage(TrackType::Normal, {}, true);
    Ride();
    ASSERT_EQ(State(), "RaceResults");
    // The task must still be open here, or the restart would have nothing left to pay.
    ASSERT_FALSE(Task(DailyTaskSlot::Career).IsCompleted());
    const int hard = Profile().GetHardCurrency();

    // The child goes on from the race that the parent has finished, and its restart leaves the
    // parent's game as it was.
    ChildProcess child([&](Journal&) {
        // Made before the restart, so that it knows the balances and can follow the level as it
        // unloads.
        Watchman watchman(driver_->GetStatus());
        Play("restart");
        if (Profile().GetHardCurrency() != hard + 5) ChildProcess::Fail("the restart did not pay the task");
        // The watchman compares with the balances taken as the level unloads. Against those from
        // before the restart, the 5 would look like a changed balance and end the child.
        watchman.Look("restart", driver_->GetStatus());
    });
    const ChildProcess::Ending ending = child.Wait();
    EXPECT_EQ(ending.status, 0) << ending.errors;
}

TEST(StressTest, TheReplayOfAFaultWithASaveReplaysItAgain) {
    const TemporaryFolder folder;
    const Options options{.seed = 1, .skipTutorials = true};
    const std::string save = ChangedSave(options, Json::json_pointer("/profile/names/generated"), "Kept");
    const Fault fault{"", "# options: --seed 1 --skip-tutorials\ntap career_btn\n", {{"save/profile.sav", save}}};
    const std::string command = KeepFault(fault, folder.GetPath() / "fault", QUARTERMILE_CONSOLE) + " >/dev/null";
    // The second run would go wrong if the first had left its own progress in the kept folder; the
    // last line checks that the save there is still the same, byte for byte.
    for (int run = 0; run < 2; ++run) ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(folder.Read("fault/save/profile.sav"), save);
}

}  // namespace
}  // namespace quartermile
