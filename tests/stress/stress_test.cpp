#include <csignal>

#include "stress/recorded_game.h"
#include "stress/rounds.h"
#include "support/game_test.h"

namespace quartermile {
namespace {

void ExpectNoFault(const Report& report) {
    for (const Fault& fault : report.faults) {
        testing::Message files;
        for (const auto& [path, bytes] : fault.files) files << "--- with " << path << ":\n" << bytes << '\n';
        ADD_FAILURE() << fault.problem << "--- replayed by:\n" << fault.script << files;
    }
}

using RandomPlayTest = EditionTest;
IN_BOTH_EDITIONS(RandomPlayTest);

TEST_P(RandomPlayTest, BreaksNothing) {
    const Report report = PlayAtRandom(IsFreemium(), 1, 4, 300);
    ExpectNoFault(report);
    EXPECT_THAT(report.layoutsReached, testing::IsSupersetOf({"Lobby", "GamePlay"}));
}

TEST(StressTest, ACrashLeavesTheScriptThatLedToIt) {
    ChildProcess child([](Journal& journal) {
        RecordedGame game(journal, {.seed = 7, .skipTutorials = true});
        for (const char* line : {"tap career_btn", "tap nothing", "back"}) game.Try(line);
        std::raise(SIGKILL);
    });
    EXPECT_EQ(child.Wait().status, 128 + SIGKILL);
    const std::string script(child.GetJournal().GetText());
    EXPECT_THAT(script,
                testing::MatchesRegex("# options: [^\n]*--seed 7 --skip-tutorials[^\n]*\ntap career_btn\nback\n"));
}

TEST(StressTest, AGameKilledWhileSavingStartsFromAWholeSave) { ExpectNoFault(KillWhileSaving(1, 5)); }

TEST(StressTest, DamagedInputsAreRefusedOrPlayed) {
    ExpectNoFault(FeedDamagedInputs(1, {.consoleLines = 300, .rawSaves = 300, .resealedSaves = 5, .contentFiles = 5}));
}

}  // namespace
}  // namespace quartermile
