#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "console/kept_games.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
};

/// Runs the console in `folder`, with premium.play on its standard input.
Outcome RunConsole(const TemporaryFolder& folder, const std::string& arguments) {
    const std::string command = "cd '" + folder.GetPath().string() +
                                "' && cat premium.play | '" QUARTERMILE_CONSOLE "' " + arguments + " >out 2>&1";
    const int status = WEXITSTATUS(std::system(command.c_str()));
    return {status, folder.Read("out")};
}

TEST(Main, ExitsWithAStatusAndAMessageThatFitWhatWentWrong) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "# options: --seed 1 --skip-tutorials --edition premium\nfreemium: dance\nstatus\n");
    folder.Write("odd.play", "# options: --edition x\x9b\n");
    folder.Write("odd-content.play", "# options: --content nowhere\x9b\n");

    const struct {
        const char* arguments;
        int status;
        const char* output;
    } cases[] = {
        {"--help", 0, "--skip-tutorials"},
        {"premium.play", 0, "\"state\":\"Lobby\""},
        {"--edition freemium premium.play", 1, "premium.play:2: unknown command"},
        {"--edition freemium /dev/stdin", 1, "/dev/stdin:2: unknown command"},
        {"--colour", 2, "--colour"},
        {"--edition deluxe", 2, "deluxe"},
        {"odd.play", 2, "--edition: x\\x9b not in"},
        {"odd-content.play", 2, "error: nowhere\\x9b: no such content folder"},
        {"--define ONLINE_MODE=2", 2, "NAME=0 or NAME=1"},
        {"missing.play", 2, "missing.play"},
        {"--content nowhere", 2, "nowhere"},
        {"--save premium.play/save", 2, "premium.play/save"},
    };
    for (const auto& [arguments, status, output] : cases) {
        const Outcome outcome = RunConsole(folder, arguments);
        EXPECT_EQ(outcome.status, status) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(output)) << arguments;
    }
}

/// The first block of the README that shows a game being played, and the commands typed in it.
struct Transcript {
    std::string text;
    std::string commands;
};

Transcript ReadTranscript() {
    std::ifstream file(std::filesystem::path(DefaultContentDirectory()).parent_path() / "README.md");
    std::ostringstream readme;
    readme << file.rdbuf();
    const std::string all = readme.str();
    const std::size_t start = all.find("```\n> ") + 4;
    Transcript transcript{.text = all.substr(start, all.find("```", start) - start)};
    std::istringstream lines(transcript.text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("> ")) transcript.commands += line.substr(2) + "\n";
    }
    return transcript;
}

TEST(Main, TheReadmesTranscriptPlaysAgainWordForWordFromAPipe) {
    const Transcript transcript = ReadTranscript();
    ASSERT_FALSE(transcript.commands.empty());
    const TemporaryFolder folder;
    folder.Write("premium.play", "tap career_btn\n" + transcript.commands);
    const Outcome outcome = RunConsole(folder, "--edition freemium --seed 1 --skip-tutorials --screens");
    EXPECT_EQ(outcome.status, 0);
    const std::size_t first = outcome.output.find("> " + transcript.commands.substr(0, transcript.commands.find('\n')));
    ASSERT_NE(first, std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.substr(first), transcript.text);
}

TEST(Main, WithoutScreensAPipeGetsOnlyWhatTheCommandsPrint) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "tap career_btn\nstatus\n");
    const Outcome outcome = RunConsole(folder, "--seed 1 --skip-tutorials");
    EXPECT_THAT(outcome.output, testing::StartsWith("{\"state\":\"Career\""));
    EXPECT_THAT(RunConsole(folder, "--seed 1 --skip-tutorials --screens").output, testing::StartsWith("== Lobby\n"));
}

TEST(Main, AGameAtATerminalIsKeptInAFolderOfItsEditionUnlessTheOptionsNameOne) {
    const struct {
        bool freemium;
        std::optional<std::string> save;
        const char* kept;
    } cases[] = {{true, {}, "games/freemium"}, {false, {}, "games/premium"}, {false, "mine", "mine"}};
    for (const auto& [freemium, save, kept] : cases) {
        Options options{.saveDirectory = save, .seed = 1, .skipTutorials = true};
        options.constants.SetFreemium(freemium);
        KeepGameIn("games", options);
        EXPECT_EQ(options.saveDirectory, kept);
    }
}

TEST(Main, AFreemiumGameKeptWhereAllGamesWereBeforeGoesOnInTheFreemiumFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path games = folder.GetPath() / "games";
    folder.Write("premium.play", "status\n");
    ASSERT_EQ(RunConsole(folder, "--save games --seed 1 --skip-tutorials").status, 0);
    const auto keep = [&](bool freemium) {
        Options options{.seed = 1};
        options.constants.SetFreemium(freemium);
        return KeepGameIn(games, options);
    };
    const auto isKeptIn = [&](std::string_view edition) {
        return std::filesystem::exists(games / edition / "profile.sav");
    };

    EXPECT_EQ(keep(false), "") << "it is not the premium edition's";
    EXPECT_FALSE(isKeptIn("premium"));
    EXPECT_THAT(keep(true), HasSubstr("is now kept in " + (games / "freemium").string()));
    EXPECT_TRUE(isKeptIn("freemium"));
    EXPECT_FALSE(std::filesystem::exists(games / "profile.sav"));
    EXPECT_EQ(keep(true), "") << "it is said once";
    EXPECT_THAT(RunConsole(folder, "--save games/freemium --seed 1").output, HasSubstr("\"tutorial\":\"\""))
        << "the tutorials passed before stay passed";

    ASSERT_EQ(RunConsole(folder, "--save games --seed 1").status, 0);
    EXPECT_EQ(keep(true), "") << "a game the freemium folder holds is not replaced";
    EXPECT_TRUE(std::filesystem::exists(games / "profile.sav"));
}

TEST(Main, ADamagedSaveGivesWayToTheOneBeforeOrStopsTheStartAndTouchesNothing) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "# options: --seed 1 --skip-tutorials --edition premium\nstatus\n");
    const std::string damaged = "quartermile-save 1 0\n{";

    folder.Write("alone/profile.sav", damaged);
    const Outcome refused = RunConsole(folder, "--save alone premium.play");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.output, HasSubstr("alone/profile.sav: damaged"));
    EXPECT_EQ(folder.Read("alone/profile.sav"), damaged);

    // The notice names the folder escaped, as the console prints all that it was given.
    const std::string kept = "kept\x9b";
    ASSERT_EQ(RunConsole(folder, "--save " + kept + " premium.play").status, 0);
    folder.Write(kept + "/profile.previous.sav", folder.Read(kept + "/profile.sav"));
    folder.Write(kept + "/profile.sav", damaged);
    const Outcome recovered = RunConsole(folder, "--save " + kept + " premium.play");
    EXPECT_EQ(recovered.status, 0);
    EXPECT_THAT(recovered.output, HasSubstr("It is kept as kept\\x9b/profile.set-aside-1.sav"));
    EXPECT_THAT(recovered.output, HasSubstr("\"state\":\"Lobby\""));
    EXPECT_EQ(folder.Read(kept + "/profile.set-aside-1.sav"), damaged);
}

}  // namespace
}  // namespace quartermile
