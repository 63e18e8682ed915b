/*
 * Runs the console program end to end, as a shell user would, and checks its exit status, its
 * printed text and the save files it leaves behind. Most tests write a command script into a
 * temporary folder, start the console there and read back what it captured. A pipe, a
 * pseudo-terminal and a named pipe that stays open stand for the ways of feeding it commands.
 * Where a rule turns on what happens inside a start, such as carrying an older game into its
 * edition's folder, the test calls the driver and the save storage directly. State passes between
 * runs through the folder alone, so the order of runs within a test matters.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include "console/driver.h"
#include "console/kept_games.h"
#include "headless/saves/folder_lock.h"
#include "headless/saves/save_file.h"
#include "headless/saves/save_storage.h"
#include "support/temporary_folder.h"

namespace quartermile {
namespace {

using testing::HasSubstr;

// The text holds standard output and standard error together, in the order they were written, so
// messages and replies are matched in one string.
struct Outcome {
    int status;
    std::string output;
};

/// Runs the console in `folder`, with premium.play on its standard input.
Outcome RunConsole(const TemporaryFolder& folder, const std::string& arguments) {
    // The redirection belongs to the console alone, as the last command of the pipeline, so
    // nothing that cat reports lands in "out". The macro is a string literal that the compiler
    // joins to its neighbours.
    const std::string command = "cd '" + folder.GetPath().string() +
                                "' && cat premium.play | '" QUARTERMILE_CONSOLE "' " + arguments + " >out 2>&1";
    // A pipeline's status is that of its last command, so this is the console's status and not
    // that of cat.
    const int status = WEXITSTATUS(std::system(command.c_str()));
    return {status, folder.Read("out")};
}

/// A console that plays on in `folder`, reading its commands from a pipe that stays open until it quits.
class RunningGame {
public:
    RunningGame(const TemporaryFolder& folder, const std::string& arguments) {
        // The named pipe has to exist before the shell starts, because the shell opens it as the
        // console's standard input.
        const std::filesystem::path commands = folder.GetPath() / "commands";
        ::mkfifo(commands.c_str(), 0600);
        // With exec the shell becomes the console, so the process that pclose waits for is the
        // game itself.
        const std::string command =
            "cd '" + folder.GetPath().string() + "' && exec '" QUARTERMILE_CONSOLE "' " + arguments + " <commands 2>&1";
        // Started before this side opens the pipe, the child inherits no writing end of it. If it
        // did, closing commands_ in Quit would not end the game's input.
        output_ = ::popen(command.c_str(), "r");
        // Opened for reading too, so that a game that has ended, or never began, fails the test with what it printed
        // instead of ending it by a broken pipe or keeping it waiting for a reader.
        commands_.open(commands, std::ios::in | std::ios::out);
    }
    // The destructor closes output_, so a copy would close the same stream a second time.
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() { Quit(); }

    /// The first line that the commands print.
    std::string Ask(const std::string& command) {
        // std::endl also flushes; without that the command could stay in the stream's buffer while
        // ReadLine waits for the answer. One line is read, so further output stays in the pipe for
        // the next Ask, or for Quit to drain.
        commands_ << command << std::endl;
        return ReadLine();
    }

    /// Ends its input, and so the game; the exit status.
    int Quit() {
        // Quit clears output_, so the destructor does nothing more after a test has called Quit
        // itself. Such a second call returns -1.
        if (!output_) return -1;
        commands_.close();
        // Reading to the end keeps the game from blocking on a full pipe while it finishes, which
        // would leave pclose waiting. ReadLine is empty at the end of output and not at a blank
        // line, which comes back as "\n".
        while (!ReadLine().empty()) {
        }
        const int status = ::pclose(output_);
        output_ = nullptr;
        return WEXITSTATUS(status);
    }

private:
    // Returns a line with its newline, or without one if the output ends in the middle of it.
    // Blocks until the game prints or closes its output.
    std::string ReadLine() {
        std::string line;
        // The byte is kept as an int so that EOF stays distinct from a byte of value 0xFF.
        for (int byte = std::fgetc(output_); byte != EOF; byte = std::fgetc(output_)) {
            line += static_cast<char>(byte);
            if (byte == '\n') break;
        }
        return line;
    }

    // Null before the game starts and after Quit; Quit relies on this to tell whether there is a
    // process to wait for.
    std::FILE* output_ = nullptr;
    std::fstream commands_;
};

/// Each file under `subfolder` of `folder`, with its bytes.
std::map<std::string, std::string> FilesIn(const TemporaryFolder& folder, const std::string& subfolder) {
    // The keys are relative to the temporary folder, such as "games/profile.sav", so maps of two
    // subfolders can be merged without clashes. Directories are left out, so comparing two maps
    // does not reveal a new empty one.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetPath() / subfolder)) {
        const std::string name = entry.path().lexically_relative(folder.GetPath()).string();
        if (entry.is_regular_file()) files[name] = folder.Read(name);
    }
    return files;
}

TEST(Main, ExitsWithAStatusAndAMessageThatFitWhatWentWrong) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "# options: --seed 1 --skip-tutorials --edition premium\nfreemium: dance\nstatus\n");
    folder.Write("odd.play", "# options: --edition x\x9b\n");
    folder.Write("odd-content.play", "# options: --content nowhere\x9b\n");
    folder.Write("odd-seed.play", "# options: --seed x\nstatus\n");

    // Status 1 stands for a script that fails while it plays, and 2 for a start refused over its
    // options, files or save folder. The seed cases sit on both sides of the limit:
    // 18446744073709551615 is 2^64 - 1 and plays, one more is refused. Bytes such as 0x9b must
    // come back escaped, as the four characters \x9b.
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
        {"odd.play", 2, "odd.play:1: --edition: x\\x9b not in"},
        {"odd-seed.play", 2, "odd-seed.play:1: --seed: \"x\" is not a whole number"},
        {"--seed 1.5", 2, "--seed: \"1.5\" is not a whole number from 0 to 18446744073709551615"},
        {"--seed -1", 2, "\"-1\" is not"},
        {"--seed 18446744073709551616", 2, "\"18446744073709551616\" is not"},
        {"--seed 99999999999999999999999", 2, "\"99999999999999999999999\" is not"},
        {"--seed 0x10", 2, "\"0x10\" is not"},
        {"--seed 18446744073709551615 premium.play", 0, "\"state\":\"Lobby\""},
        {"odd-content.play", 2, "error: nowhere\\x9b: no such content folder"},
        {"--define ONLINE_MODE=2", 2, "NAME=0 or NAME=1"},
        {"missing.play", 2, "missing.play"},
        {"--content nowhere", 2, "nowhere"},
        {"--save premium.play/save", 2, "premium.play/save"},
        {"--save locked", 2, "cannot lock the save folder locked: game.lock: Is a directory"},
    };
    // A directory in the place of the lock file makes opening that file fail, which is what the
    // "locked" case needs.
    std::filesystem::create_directories(folder.GetPath() / "locked" / kFolderLockName);
    for (const auto& [arguments, status, output] : cases) {
        const Outcome outcome = RunConsole(folder, arguments);
        EXPECT_EQ(outcome.status, status) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(output)) << arguments;
    }
    // Checked from the very start of the output, since a substring match would also pass if the
    // option's name were printed twice in front.
    EXPECT_THAT(RunConsole(folder, "--define ONLINE_MODE=2").output,
                testing::StartsWith("--define: \"ONLINE_MODE=2\" is not NAME=0 or NAME=1"))
        << "named once";
}

/// The first block of the README that shows a game being played, and the commands typed in it.
struct Transcript {
    // Runs from the first prompt up to the closing fence, so it ends with the newline before that
    // fence.
    std::string text;
    std::string commands;
};

Transcript ReadTranscript() {
    std::ifstream file(std::filesystem::path(DefaultContentDirectory()).parent_path() / "README.md");
    std::ostringstream readme;
    readme << file.rdbuf();
    const std::string all = readme.str();
    // The search string is a fence, a newline and "> ". Adding 4 skips the three backquotes and
    // the newline, so the text starts at the prompt itself.
    const std::size_t start = all.find("```\n> ") + 4;
    Transcript transcript{.text = all.substr(start, all.find("```", start) - start)};
    std::istringstream lines(transcript.text);
    for (std::string line; std::getline(lines, line);) {
        // Lines with a prompt are commands and the rest is output: "> status" adds "status" and a
        // newline.
        if (line.starts_with("> ")) transcript.commands += line.substr(2) + "\n";
    }
    return transcript;
}

TEST(Main, TheReadmesTranscriptPlaysAgainWordForWordFromAPipe) {
    const Transcript transcript = ReadTranscript();
    // Without commands the comparison below would have nothing to look for, so a README whose
    // block has lost its prompts stops the test here.
    ASSERT_FALSE(transcript.commands.empty());
    const TemporaryFolder folder;
    // The transcript begins on the career screen, so the script goes there first. What that extra
    // command prints is cut off below.
    folder.Write("premium.play", "tap career_btn\n" + transcript.commands);
    const Outcome outcome = RunConsole(folder, "--edition freemium --seed 1 --skip-tutorials --screens");
    EXPECT_EQ(outcome.status, 0);
    // Looks for the echo of the transcript's first command; everything from there to the end of
    // the output has to equal the README's text, so extra output at the end fails too.
    const std::size_t first = outcome.output.find("> " + transcript.commands.substr(0, transcript.commands.find('\n')));
    ASSERT_NE(first, std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.substr(first), transcript.text);
}

/// Runs the console in `folder` at a terminal, after the shell commands `setUp`, typing what the file "typed" holds;
/// what the terminal showed.
std::string RunAtTerminal(const TemporaryFolder& folder, std::string_view setUp, std::string_view arguments,
                          int status = 0) {
    // script runs the command inside a pseudo-terminal: -e passes on the command's exit status, -q
    // leaves out its own messages, and /dev/null takes its log. As setUp runs inside that terminal
    // too, stty changes the width the console sees, and a trailing "COLUMNS=50 " becomes a
    // variable for the console alone.
    const std::string command = "cd '" + folder.GetPath().string() + "' && script -qec \"" + std::string(setUp) +
                                "'" QUARTERMILE_CONSOLE "' " + std::string(arguments) + "\" /dev/null <typed >out 2>&1";
    // An EXPECT, because the fatal ASSERT macros need a function that returns void. The output is
    // returned even after a mismatch.
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), status) << setUp << arguments;
    return folder.Read("out");
}

TEST(Main, AtATerminalTheScreenFitsItsWidth) {
    const TemporaryFolder folder;
    folder.Write("typed", "tap career_btn\nquit\n");
    // A terminal ends its lines with "\r\n", so each line is cut at the carriage return to keep it
    // out of the measured length.
    const auto linesAt = [&](std::string_view setUp) {
        std::istringstream output(RunAtTerminal(folder, setUp, "--save game --seed 1 --skip-tutorials"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(output, line, '\n');) lines.push_back(line.substr(0, line.find('\r')));
        return lines;
    };
    const auto longest = [](const std::vector<std::string>& lines) {
        // Measures bytes, and needs at least one line, because the maximum of an empty range is
        // undefined.
        return std::ranges::max(lines, {}, &std::string::size).size();
    };
    // The commands are typed ahead and echoed at once, so the screen after a command starts on the
    // prompt's own line, hence the "> " before the heading.
    const std::vector<std::string> measured = linesAt("stty cols 60 && ");
    EXPECT_THAT(measured, testing::Contains("> == CareerLayout"));
    EXPECT_LE(longest(measured), 60u);
    EXPECT_LE(longest(linesAt("stty cols 0 && COLUMNS=50 ")), 50u) << "a terminal that gives no width";
    EXPECT_GT(longest(linesAt("stty cols 0 && COLUMNS=50x ")), 50u) << "a width that is no whole number";
    // The wide terminal shows that the screen has lines longer than 60 when there is room, so the
    // limit above comes from fitting and not from short content.
    EXPECT_GT(longest(linesAt("stty cols 200 && ")), 60u);
}

TEST(Main, AtATerminalWhatIsToldBreaksBetweenWordsAtItsWidth) {
    const TemporaryFolder folder;
    folder.Write("typed", "help\nwait a while\nquit\n");
    // Gives the output as separate lines, without prompts and carriage returns, so that the
    // lengths measured are those of the told text.
    const auto linesOf = [&](std::string_view arguments, int status) {
        std::istringstream output(RunAtTerminal(folder, "stty cols 60 && ", arguments, status));
        std::vector<std::string> lines;
        for (std::string line; std::getline(output, line, '\n');) {
            // What is typed ahead is echoed at once, so what a command prints follows the next prompt on its line.
            if (line.starts_with("> ")) line.erase(0, 2);
            lines.push_back(line.substr(0, line.find('\r')));
        }
        return lines;
    };
    // Broken between words, the lines read as one text again with a blank for each break.
    const auto joined = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            std::istringstream words(line);
            for (std::string word; words >> word;) text += word + " ";
        }
        return text;
    };
    // The folder name in the first case is 53 bytes long, so it fits whole on a line of 60. The
    // texts in told are written with single blanks, as joined rebuilds them, wherever the console
    // broke the lines.
    const struct {
        const char* arguments;
        int status;
        std::vector<std::string> told;
    } cases[] = {
        {"--save a-long-name-for-the-folder-in-which-this-game-is-kept --seed 1",
         0,
         {"edition, kept in a-long-name-for-the-folder-in-which-this-game-is-kept. Type a line from the list, or help.",
          "drive [well|badly] ride the race to the finish, or until a lesson waits for",
          "error: SECONDS must be a number from 0 to 3600, not \"a\"",
          "This tutorial step starts again next time, without what it has won; it is saved only once it is passed."}},
        {"--help", 0, {"Print each command and the screen after it, as at a terminal, also from"}},
        {"--define FOO=1", 2, {"--define: \"FOO=1\" is not NAME=0 or NAME=1 with a NAME of IS_DLC_LOADED"}},
        {"--content a-content-folder-that-is-not-there",
         2,
         {"error: a-content-folder-that-is-not-there: no such content folder"}},
        {"--save damaged", 2, {"there is no save before it. To begin a new game, move the saves out of their folder."}},
    };
    // A save that cannot be read, with no earlier one beside it, so the start is refused with the
    // long message expected above.
    folder.Write("damaged/profile.sav", "quartermile-save 1 0\n{");
    for (const auto& [arguments, status, told] : cases) {
        const std::vector<std::string> lines = linesOf(arguments, status);
        // Both halves are needed: the width check alone would pass if text were lost, and the
        // joined text alone would pass if nothing were broken.
        for (const std::string& line : lines) EXPECT_LE(line.size(), 60u) << arguments << ": " << line;
        for (const std::string& text : told) EXPECT_THAT(joined(lines), HasSubstr(text)) << arguments;
    }
}

TEST(Main, AtATerminalTheGreetingSaysWhichEditionPlaysAndWhereItsGameIsKept) {
    const TemporaryFolder folder;
    folder.Write("typed", "quit\n");
    for (const std::string edition : {"freemium", "premium"}) {
        const std::string shown = RunAtTerminal(folder, "", "--edition " + edition + " --save " + edition + "-game");
        EXPECT_THAT(shown, HasSubstr("Quartermile, " + edition + " edition, kept in " + edition + "-game.\r\n"));
    }
}

TEST(Main, WithoutScreensAPipeGetsOnlyWhatTheCommandsPrint) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "tap career_btn\nstatus\n");
    const Outcome outcome = RunConsole(folder, "--seed 1 --skip-tutorials");
    // Matching from the start of the output makes a greeting or a prompt before the first reply
    // fail the test.
    EXPECT_THAT(outcome.output, testing::StartsWith("{\"state\":\"Career\""));
    EXPECT_THAT(RunConsole(folder, "--seed 1 --skip-tutorials --screens").output, testing::StartsWith("== Lobby\n"));
}

TEST(Main, AGameAtATerminalIsKeptInAFolderOfItsEditionUnlessTheOptionsNameOne) {
    const struct {
        bool freemium;
        std::optional<std::string> save;
        const char* kept;
    } cases[] = {{true, {}, "games/freemium"}, {false, {}, "games/premium"}, {false, "mine", "mine"}};
    // KeepGameIn writes the folder it chooses into options.saveDirectory, and leaves a folder
    // already named there as it is: "mine" stays "mine".
    for (const auto& [freemium, save, kept] : cases) {
        Options options{.saveDirectory = save, .seed = 1, .skipTutorials = true};
        options.constants.SetFreemium(freemium);
        KeepGameIn("games", options);
        EXPECT_EQ(options.saveDirectory, kept);
    }
}

/// A game at a terminal, as the console starts it, with its games kept in `games`.
Driver StartKeptGame(const std::filesystem::path& games, bool freemium) {
    Options options{.seed = 1};
    options.constants.SetFreemium(freemium);
    // Has to come before options is moved into the driver, since KeepGameIn fills in the save
    // folder there.
    std::unique_ptr<SaveStorage> kept = KeepGameIn(games, options);
    return Driver(std::move(options), std::move(kept));
}

TEST(Main, AFreemiumGameKeptWhereAllGamesWereBeforeGoesOnInTheFreemiumFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path games = folder.GetPath() / "games";
    folder.Write("premium.play", "status\n");
    // Saving straight into "games", with no edition folder below it, sets up the older layout that
    // the following starts find.
    ASSERT_EQ(RunConsole(folder, "--save games --seed 1 --skip-tutorials").status, 0);
    const auto isKeptIn = [&](std::string_view edition) {
        return std::filesystem::exists(games / edition / "profile.sav");
    };
    // Returns a copy of the notices, so they outlast a driver passed as a temporary. That driver
    // is gone by the end of the statement and its hold on the folder with it, which lets the next
    // start take the same folder.
    const auto notices = [](auto&& driver) { return driver.GetWorld().notices; };
    const auto carried = HasSubstr("is now kept in " + (games / "freemium").string());

    EXPECT_THAT(notices(StartKeptGame(games, false)), testing::Not(testing::Contains(carried)))
        << "it is not the premium edition's";
    EXPECT_TRUE(std::filesystem::exists(games / "profile.sav"));
    {
        // The block limits the driver's life: it must hold the folder while the checks inside run,
        // and let go before the same game is started again below.
        Driver driver = StartKeptGame(games, true);
        EXPECT_THAT(notices(driver), testing::Contains(carried));
        EXPECT_TRUE(isKeptIn("freemium"));
        EXPECT_FALSE(std::filesystem::exists(games / "profile.sav"));
        EXPECT_THAT([&] { SaveStorage::InFolder((games / "freemium").string()); },
                    testing::ThrowsMessage<SaveError>(HasSubstr("another game has the save folder")))
            << "the folder is held from the move on, so that no other game takes it before this one";
    }
    EXPECT_THAT(notices(StartKeptGame(games, true)), testing::Not(testing::Contains(carried))) << "it is said once";
    EXPECT_THAT(RunConsole(folder, "--save games/freemium --seed 1").output, HasSubstr("\"tutorial\":\"\""))
        << "the tutorials passed before stay passed";

    // Puts a second game into the old place while the freemium folder already holds one, so there
    // are now two candidates.
    ASSERT_EQ(RunConsole(folder, "--save games --seed 1").status, 0);
    EXPECT_THAT(notices(StartKeptGame(games, true)), testing::Not(testing::Contains(carried)))
        << "a game the freemium folder holds is not replaced";
    EXPECT_TRUE(std::filesystem::exists(games / "profile.sav"));
}

TEST(Main, AGameKeptWhereAllGamesWereBeforeStaysWhileAnotherGameHasEitherFolderOpen) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "status\n");
    ASSERT_EQ(RunConsole(folder, "--save games --seed 1 --skip-tutorials").status, 0);
    const std::filesystem::path games = folder.GetPath() / "games";
    // A carry-over needs both folders, the one it takes from and the one it moves to, so a hold on
    // either must stop it. The message names the one that is held.
    for (const std::filesystem::path& held : {games, games / "freemium"}) {
        const std::unique_ptr<SaveStorage> otherGame = SaveStorage::InFolder(held.string());
        // Taken after the other game has its hold, so that files made by taking the hold are not
        // counted as changes by the refused start.
        const std::map<std::string, std::string> files = FilesIn(folder, "games");
        EXPECT_THAT([&] { StartKeptGame(games, true); },
                    testing::ThrowsMessage<SaveError>("another game has the save folder " + held.string() + " open"));
        EXPECT_EQ(FilesIn(folder, "games"), files) << held;
    }
}

TEST(Main, AGameStartedInTheFreemiumFolderWhileAnotherIsCarriedThereIsNotReplaced) {
    const TemporaryFolder folder;
    const std::filesystem::path games = folder.GetPath() / "games";
    folder.Write("premium.play", "status\n");
    ASSERT_EQ(RunConsole(folder, "--save games --seed 1 --skip-tutorials").status, 0);
    const std::string kept = folder.Read("games/profile.sav");

    Options options{.seed = 1};
    options.constants.SetFreemium(true);
    // At this point KeepGameIn has chosen the move but not made it; that waits for Hold. The gap
    // between the two is where the other game steps in below.
    const std::unique_ptr<SaveStorage> carried = KeepGameIn(games, options);
    ASSERT_TRUE(carried) << "the freemium folder was empty when the game looked";
    // Another game plays and saves in the freemium folder after this one found it empty, and before it holds it.
    ASSERT_EQ(RunConsole(folder, "--save games/freemium --seed 2 --skip-tutorials").status, 0);
    const std::string other = folder.Read("games/freemium/profile.sav");

    // Hold has to look at the folder again once it has it. Trusting the earlier look would
    // overwrite the game saved in between, so both files are compared with their bytes from
    // before.
    EXPECT_EQ(carried->Hold(), std::nullopt) << "nothing was carried over";
    EXPECT_EQ(folder.Read("games/freemium/profile.sav"), other);
    EXPECT_EQ(folder.Read("games/profile.sav"), kept);
}

TEST(Main, AGameOfOneEditionIsRefusedByTheOtherWhichChangesNothing) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "status\n");
    ASSERT_EQ(RunConsole(folder, "--save games --edition premium --seed 1 --skip-tutorials").status, 0);
    // The same game is placed twice: "games" is opened directly by the console, while "old" plays
    // the part of the folder that once held all games, from which a start would carry over.
    ASSERT_EQ(RunConsole(folder, "--save old --edition premium --seed 1 --skip-tutorials").status, 0);
    const std::string premiumGame = folder.Read("games/profile.sav");
    const std::string refusal =
        "the save folder games holds a game of the premium edition, not of the freemium edition";

    // This save claims to be freemium but names a bike that does not exist. It cannot be played,
    // so the one before it decides, and that one is premium. Looking at the latest save's edition
    // alone would let the game through.
    Json badValue = DecodeSave(premiumGame, "save").GetJson();
    badValue["edition"] = "freemium";
    badValue["equipment"]["bike"] = "no_such_bike";

    // With no edition marked, the latest save says nothing against a freemium start, so the
    // refusal again has to come from the save before it.
    Json unmarkedBadValue = badValue;
    unmarkedBadValue.erase("edition");

    // In each case profile.previous.sav holds the premium game; the cases differ in what stands in
    // profile.sav.
    const struct {
        const char* place;
        /// None when it is missing.
        std::optional<std::string> latest;
    } cases[] = {
        {"in the save", premiumGame},
        {"in the save before a damaged one", "quartermile-save 1 0\n{"},
        {"in the save before a missing one", std::nullopt},
        {"in the save before one with a bad value", EncodeSave(badValue)},
        {"in the save before one of no edition with a bad value", EncodeSave(unmarkedBadValue)},
    };
    // A game copied from elsewhere, without the file that the game there held the folder by: none is made.
    std::filesystem::remove(folder.GetPath() / "games" / kFolderLockName);
    // With the lock files gone before the snapshot, a refused start that creates one shows up as a
    // difference between the file maps.
    std::filesystem::remove(folder.GetPath() / "old" / kFolderLockName);
    const auto filesOfBoth = [&] {
        std::map<std::string, std::string> files = FilesIn(folder, "games");
        files.merge(FilesIn(folder, "old"));
        return files;
    };
    for (const auto& [place, latest] : cases) {
        for (const std::string game : {"games", "old"}) {
            if (latest) {
                folder.Write(game + "/profile.sav", *latest);
            } else {
                std::filesystem::remove(folder.GetPath() / game / "profile.sav");
            }
            folder.Write(game + "/profile.previous.sav", premiumGame);
        }
        const std::map<std::string, std::string> files = filesOfBoth();
        const Outcome refused = RunConsole(folder, "--save games --seed 1");
        EXPECT_EQ(refused.status, 2) << place;
        // The whole output is compared, so the refusal must be the only thing printed, with no
        // notice of a recovered save before it.
        EXPECT_EQ(refused.output, "error: " + refusal + "\n") << place;
        EXPECT_EQ(filesOfBoth(), files) << place;

        // A game kept where all were before is a freemium one, unless it says otherwise. Without its latest save it
        // is not carried over.
        if (!latest) continue;
        const std::filesystem::path old = folder.GetPath() / "old";
        EXPECT_THAT(
            [&] { StartKeptGame(old, true); },
            testing::ThrowsMessage<SaveError>("the save folder " + old.string() +
                                              " holds a game of the premium edition, not of the freemium edition"))
            << place;
        EXPECT_EQ(filesOfBoth(), files) << place << ": nothing moves";
        // Checked on its own, because an empty folder does not appear in the file maps compared
        // above.
        EXPECT_FALSE(std::filesystem::exists(old / "freemium")) << place;
    }
}

TEST(Main, AGameSavedBeforeTheEditionWasMarkedPlaysOnInEitherAndIsMarkedByIt) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "status\n");
    ASSERT_EQ(RunConsole(folder, "--save games --seed 1 --skip-tutorials").status, 0);
    const auto sections = [&] { return DecodeSave(folder.Read("games/profile.sav"), "save").GetJson(); };
    Json unmarked = sections();
    // The count of 1 proves that the save was marked to begin with; otherwise the test would say
    // nothing about unmarked games.
    ASSERT_EQ(unmarked.erase("edition"), 1u);

    for (const std::string edition : {"freemium", "premium"}) {
        // Written anew for each edition, because the run before has marked the save, and a save
        // marked freemium would be refused as premium. EncodeSave gives the changed contents a
        // fitting header, so they are not taken for damaged.
        folder.Write("games/profile.sav", EncodeSave(unmarked));
        const Outcome outcome = RunConsole(folder, "--save games --edition " + edition);
        EXPECT_EQ(outcome.status, 0) << edition;
        EXPECT_THAT(outcome.output, HasSubstr("\"state\":\"Lobby\"")) << "the tutorials passed before stay passed";
        EXPECT_EQ(sections()["edition"], edition);
    }
}

TEST(Main, AGameHoldsItsSaveFolderSoThatASecondOneThereStopsAtOnceAndChangesNothing) {
    const TemporaryFolder folder;
    // Time that passes is saved at the end.
    folder.Write("premium.play", "wait 5\n");
    ASSERT_EQ(RunConsole(folder, "--save games --seed 1 --skip-tutorials").status, 0);

    RunningGame first(folder, "--save games --seed 1");
    // The answer also proves that the first game has started and has its folder. Without waiting
    // for it, the second run could get there first.
    ASSERT_THAT(first.Ask("status"), HasSubstr("\"state\":\"Lobby\""));
    const std::map<std::string, std::string> files = FilesIn(folder, "games");
    const Outcome second = RunConsole(folder, "--save games --seed 1");
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.output, "error: another game has the save folder games open\n");
    EXPECT_EQ(FilesIn(folder, "games"), files);

    // Two commands go out and one line is read, so this passes only if restart prints nothing
    // ahead of the answer to status.
    EXPECT_THAT(first.Ask("restart\nstatus"), HasSubstr("\"state\":\"Lobby\""))
        << "a game started again is not kept out by its own hold";
    EXPECT_EQ(first.Quit(), 0);
    EXPECT_EQ(RunConsole(folder, "--save games --seed 1").status, 0) << "it is free once the game has ended";
}

TEST(Main, ADamagedSaveGivesWayToTheOneBeforeOrStopsTheStartAndTouchesNothing) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "# options: --seed 1 --skip-tutorials --edition premium\nstatus\n");
    const std::string damaged = "quartermile-save 1 0\n{";

    folder.Write("alone/profile.sav", damaged);
    const Outcome refused = RunConsole(folder, "--save alone premium.play");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.output, HasSubstr("alone/profile.sav: damaged"));
    // A refused start must leave even an unreadable save byte for byte as it was, neither moved
    // aside nor replaced.
    EXPECT_EQ(folder.Read("alone/profile.sav"), damaged);

    // The notice names the folder escaped, as the console prints all that it was given.
    const std::string kept = "kept\x9b";
    ASSERT_EQ(RunConsole(folder, "--save " + kept + " premium.play").status, 0);
    // The good save becomes the earlier one before the latest is overwritten with damage; in the
    // other order there would be nothing left to recover.
    folder.Write(kept + "/profile.previous.sav", folder.Read(kept + "/profile.sav"));
    folder.Write(kept + "/profile.sav", damaged);
    const Outcome recovered = RunConsole(folder, "--save " + kept + " premium.play");
    EXPECT_EQ(recovered.status, 0);
    EXPECT_THAT(recovered.output, HasSubstr("It is kept as kept\\x9b/profile.set-aside-1.sav"));
    EXPECT_THAT(recovered.output, HasSubstr("\"state\":\"Lobby\""));
    EXPECT_EQ(folder.Read(kept + "/profile.set-aside-1.sav"), damaged);
}

TEST(Main, ASeedLeavesTheDateOfAKeptGameAsItStood) {
    const TemporaryFolder folder;
    folder.Write("premium.play", "status\n");
    // Reads the game's clock from the save on disk, so each call shows what the latest run left
    // there.
    const auto clock = [&] {
        return DecodeSave(folder.Read("kept/profile.sav"), "save").GetJson()["clock"]["seconds"].get<std::int64_t>();
    };
    ASSERT_EQ(RunConsole(folder, "--save kept --skip-tutorials").status, 0);
    const std::int64_t kept = clock();

    ASSERT_EQ(RunConsole(folder, "--save kept --seed 1").status, 0);
    // A seed that set the clock anew would move it out of this range: with 1000 seconds kept, 1000
    // and 1001 pass.
    EXPECT_GE(clock(), kept);
    EXPECT_LE(clock(), kept + 1) << "only the frames of the run have passed";
}

TEST(Main, LeavingInsideAFirstTimeTutorialStepOfAKeptGameSaysThatTheStepStartsAgain) {
    const TemporaryFolder folder;
    const std::string says = "This tutorial step starts again next time";
    // Leaves the game in the middle of a tutorial step, after a race whose prize has been won but
    // not yet saved.
    const std::string firstRaceWon = "drive\ntap continue_btn\ndrive\nuntil FinishPopUpCommon\n";
    // The first three cases share the folder "kept" and run in this order, each going on with the
    // game the one before left in its unfinished step. The last two expect silence, one because no
    // folder is named and so nothing is kept, the other because the tutorials are skipped.
    const struct {
        const char* arguments;
        std::string input;
        bool isSaid;
    } cases[] = {
        {"--save kept", firstRaceWon + "quit\n", true},
        {"--save kept", "status\n", true},
        {"--save kept premium.play", "status\n", true},
        {"", firstRaceWon + "quit\n", false},
        {"--save passed --skip-tutorials", "status\nquit\n", false},
    };
    for (const auto& [arguments, input, isSaid] : cases) {
        folder.Write("premium.play", input);
        const Outcome outcome = RunConsole(folder, std::string("--seed 1 ") + arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_EQ(outcome.output.find(says) != std::string::npos, isSaid) << arguments << "\n" << outcome.output;
        // First and last place agree when the text occurs once, and also when it is absent, as
        // both searches then give npos.
        EXPECT_EQ(outcome.output.find(says), outcome.output.rfind(says)) << "said once: " << arguments;
    }
    // Opens the game from the cases above once more; its money must stand where it did before the
    // race that was won and left.
    folder.Write("premium.play", "status\n");
    EXPECT_THAT(RunConsole(folder, "--save kept").output, HasSubstr("\"soft\":500,"))
        << "the race's prize was not kept";
}

}  // namespace
}  // namespace quartermile
