/*
 * Turns a command line into one run of the game and an exit status. `main` reads the options into
 * an `Invocation`, in up to three parses when a script's first line gives options too, and hands
 * it to `Play`. `Play` builds the `Driver`, wraps it in a `Console`, feeds that from the script's
 * text or from standard input, and saves before it answers. `ContentError` and `SaveError` travel
 * up to `main`, while `Parse` and the assertion handler end the process where they are.
 */
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/command_error.h"
#include "console/console.h"
#include "console/driver.h"
#include "console/kept_games.h"
#include "console/screen_text.h"
#include "host/engine/content_error.h"
#include "host/engine/format.h"
#include "host/services/player_profile.h"

namespace quartermile {
namespace {

constexpr int kScriptFailed = 1;
// Also the status when an assertion fails in the middle of play.
constexpr int kBadSetUp = 2;

// Compared from the first byte of the script, so a leading space or other capitals leave the line
// without effect on the options.
constexpr std::string_view kScriptOptionsMark = "# options:";
constexpr std::string_view kStepNotKept =
    "This tutorial step starts again next time, without what it has won; it is saved only once it is passed.";

constexpr std::string_view kHowLinesAreRead =
    "Commands come one a line, from a SCRIPT or standard input. # begins a comment; \\# writes a # and \\\\ a \\.\n"
    "A line that begins with freemium: or premium: runs in that edition only. A SCRIPT's first line may give options,\n"
    "as in # options: --seed 1 --skip-tutorials; those of the command line win. A SCRIPT stops at its first error,\n"
    "which it prints as SCRIPT:LINE: reason, with status 1. From a pipe or a terminal, an error prints error: reason\n"
    "and reading goes on; the status is 0. Bad options, content or saves end with a message and status 2.\n\n";

struct Invocation {
    Options options;
    // Empty when the commands come from standard input; `Play` chooses its source by this.
    std::string script;
    // The whole script with its options line, which begins with # and so reads as a comment when
    // the script runs.
    std::string scriptText;
    bool printsScreens = false;
};

// Takes the exact forms only: USE_ZOT_PHD=1 sets that constant, while USE_ZOT_PHD=2 or a name in
// small letters matches no entry and throws.
void Define(BuildConstants& constants, const std::string& definition) {
    // The pointers lead into the caller's `constants`, so writing through one changes the options
    // themselves.
    const std::map<std::string, bool*> switches{{"IS_DLC_LOADED", &constants.dlcPreinstalled},
                                                {"ONLINE_MODE", &constants.ONLINE_MODE},
                                                {"USE_DLC_MANAGER", &constants.USE_DLC_MANAGER},
                                                {"USE_QAZ_ANDROID_WRAPPER", &constants.USE_QAZ_ANDROID_WRAPPER},
                                                {"USE_ZOT_PHD", &constants.USE_ZOT_PHD},
                                                {"VERSION_HAS_CHEATS", &constants.VERSION_HAS_CHEATS}};
    // Gathers the names passed over, so it is complete when the loop ends without a match.
    std::string names;
    for (const auto& [name, value] : switches) {
        if (definition == name + "=0" || definition == name + "=1") {
            *value = definition.ends_with('1');
            return;
        }
        names += " " + name;
    }
    // The parser puts the option's name before the reason itself.
    throw CLI::ValidationError("\"" + definition + "\" is not NAME=0 or NAME=1 with a NAME of" + names);
}

/// Decimal digits only: the parser's own reading takes a minus, a sign, hex and octal, and wraps what is too large.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
    std::uint64_t number = 0;
    // For an unsigned type this reads no sign and no leading space, and reports
    // 18446744073709551616, one above the largest value, as out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end must be reached as well, or 12abc would pass as 12. Empty text is already an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The parser takes an empty answer as valid and any other text as the reason for refusing.
std::string CheckSeed(const std::string& seed) {
    if (WholeNumber(seed)) return "";
    return Format("\"%s\" is not a whole number from 0 to %s", seed,
                  std::to_string(std::numeric_limits<std::uint64_t>::max()));
}

// The callbacks run while the app parses, after this has returned, and write into `invocation`,
// which must therefore outlive the parse.
void DeclareOptions(CLI::App& app, Invocation& invocation) {
    Options& options = invocation.options;
    app.add_option("SCRIPT", invocation.script, "Commands to run; without it they come from standard input")
        ->check(CLI::ExistingFile);
    app.add_option_function<std::string>(
           "--edition", [&](const std::string& edition) { options.constants.SetFreemium(edition == "freemium"); },
           "The edition to play")
        ->check(CLI::IsMember({"freemium", "premium"}));
    app.add_flag_callback(
        "--cheats", [&] { options.constants.VERSION_HAS_CHEATS = true; }, "Offer the developer commands");
    // May be given several times; for a name given twice the last value holds.
    app.add_option("--define", "Set another build constant")
        ->type_name("NAME=0|1")
        ->take_all()
        ->each([&](const std::string& definition) { Define(options.constants, definition); });
    app.add_option("--save", options.saveDirectory, "Keep the save in this folder, not only in memory")
        ->type_name("DIR");
    app.add_option("--content", options.contentDirectory, "Read the content from this folder")->type_name("DIR");
    // The check runs before the callback, so the second reading there finds a number.
    app.add_option_function<std::string>(
           "--seed", [&](const std::string& seed) { options.seed = WholeNumber(seed); },
           "Fix the random source, and the clock's start in a new game")
        ->type_name("N")
        ->check(CLI::Validator(CheckSeed, ""));
    app.add_flag("--skip-tutorials", options.skipTutorials, "Start with every tutorial passed");
    app.add_flag("--screens", invocation.printsScreens,
                 "Print each command and the screen after it, as at a terminal, also from a SCRIPT or a pipe");
    app.add_flag_callback(
        "--log", [&] { options.logSink = [](std::string_view line) { std::cerr << line << '\n'; }; },
        "Write the game's log to standard error");
}

/// The columns of the terminal that standard output shows on, else of `$COLUMNS` where it is a whole number.
std::optional<std::size_t> TerminalColumns() {
    // The call fails when standard output is no terminal, and a terminal that does not know its
    // size reports 0 columns; both fall through to the variable.
    if (winsize size{}; ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    // An unset variable is a null pointer, which a string view must not be built from, so it
    // becomes empty text and then no width.
    const std::string_view columns = std::getenv("COLUMNS") ? std::getenv("COLUMNS") : "";
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(columns.data(), columns.data() + columns.size(), count);
    if (error != std::errc() || end != columns.data() + columns.size() || count == 0) return std::nullopt;
    return count;
}

/// `text` fitted to the terminal's width where the stream `descriptor` shows on one, as what the console tells is.
std::string ForTerminal(int descriptor, const std::string& text) {
    // The descriptor decides only whether to fit. The width is that of standard output, or of the
    // variable, for standard error too.
    const std::optional<std::size_t> columns = isatty(descriptor) ? TerminalColumns() : std::nullopt;
    return columns ? Fitted(text, *columns) : text;
}

/// Lays what `arguments` give over `invocation`; ends the process after `--help` and on a bad option, whose message
/// begins with `where` they were read.
template <class... Arguments>
void Parse(std::string_view where, Invocation& invocation, Arguments... arguments) {
    // A new app for each parse, so that nothing counted in an earlier one carries over.
    CLI::App app("Plays Quartermile without a screen. The command help lists the commands.", "tools/play");
    app.footer(
        Format("%sAt a terminal, without a SCRIPT or --save, each edition's game is kept in\n  %s/EDITION\nand "
               "played on at the next start. To begin a new game, remove that folder, or name a new one with --save.",
               kHowLinesAreRead, KeptGamesFolder().string()));
    DeclareOptions(app, invocation);
    try {
        // Either `argc` and `argv`, or one line of text without a program name, which the parser
        // splits itself.
        app.parse(arguments...);
    } catch (const CLI::ParseError& error) {
        // The options may come from a script's first line, which is printed back escaped as every line read is.
        std::ostringstream help;
        std::ostringstream message;
        const int status = app.exit(error, help, message);
        std::cout << ForTerminal(STDOUT_FILENO, help.str());
        if (!message.str().empty())
            std::cerr << ForTerminal(STDERR_FILENO, EscapedLines(std::string(where) + message.str()));
        // Help arrives as a `ParseError` too, but with status 0. The parser's other codes all
        // become `kBadSetUp`.
        std::exit(status == 0 ? EXIT_SUCCESS : kBadSetUp);
    }
}

/// Read once and whole, as a pipe cannot be opened a second time.
std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ContentError(path + ": cannot be read");
    std::ostringstream text;
    // An empty file sets only the fail bit of `text`, and the script is then empty.
    text << file.rdbuf();
    return text.str();
}

/// The command line holds over the options on the script's first line.
Invocation ReadInvocation(int argc, char** argv) {
    Invocation given;
    // Finds out whether there is a script. A bad command line or `--help` ends the process here,
    // before the script is read.
    Parse("", given, argc, argv);

    if (given.script.empty()) return given;
    given.scriptText = ReadScript(given.script);
    // Without a line break `find` answers `npos`, and the whole text is the first line.
    const std::string firstLine = given.scriptText.substr(0, given.scriptText.find('\n'));
    if (!firstLine.starts_with(kScriptOptionsMark)) return given;

    // Starts from the defaults and not from `given`, so that the layers are defaults, script,
    // command line. With --seed 1 in the script and --seed 2 on the command line the seed ends as
    // 2, while a --skip-tutorials of the script alone stays.
    Invocation merged{.scriptText = given.scriptText};
    Parse(given.script + ":1: ", merged, firstLine.substr(kScriptOptionsMark.size()));
    // Must come last to win, and also sets the script's name, which `merged` lacks until now.
    Parse("", merged, argc, argv);
    return merged;
}

int Play(Invocation invocation) {
    // Content that passed the checks at start-up can still lack a widget or a value that a screen asks for.
    invocation.options.onAssertionFailed = [](const std::string& message) {
        // `_Exit` flushes no streams and runs no destructors, so what was printed before the
        // failure would be lost without this.
        std::cout.flush();
        std::cerr << ForTerminal(STDERR_FILENO, "error: " + message + "\n") << std::flush;
        std::_Exit(kBadSetUp);
    };
    // A script makes this false even when it is started from a terminal, so its game is not put in
    // the kept folder.
    const bool atTerminal = invocation.script.empty() && isatty(STDIN_FILENO) != 0;
    Options& options = invocation.options;
    // Writes the folder into `options`, so it has to be done before they are moved into the
    // driver. Null leaves the driver to use the folder that the options name, if any.
    std::unique_ptr<SaveStorage> kept = atTerminal ? KeepGameIn(KeptGamesFolder(), options) : nullptr;
    Driver driver(std::move(options), std::move(kept));
    // Measures at each call, so a window resized during play gives its new width.
    const auto columns = [atTerminal] { return atTerminal ? TerminalColumns() : std::nullopt; };
    Console console(driver, std::cout, std::cerr, invocation.printsScreens, columns);

    // Only a script can change this; errors in commands from standard input leave the status at 0.
    bool succeeded = true;
    if (invocation.script.empty()) {
        console.RunInput(std::cin, atTerminal);
    } else {
        std::istringstream script(invocation.scriptText);
        succeeded = console.RunScript(script, invocation.script);
    }
    // Saved here, while a failure can still be told.
    PlayerProfileManager::GetInstance().SaveProfile();
    console.PrintNotices();
    if (driver.LosesTutorialStep()) std::cout << console.Fit(std::string(kStepNotKept) + "\n") << std::flush;
    return succeeded ? EXIT_SUCCESS : kScriptFailed;
}

}  // namespace
}  // namespace quartermile

int main(int argc, char** argv) {
    using namespace quartermile;
    try {
        // The script is read inside the `try` as well, since `ReadScript` throws `ContentError`
        // for one that cannot be opened.
        return Play(ReadInvocation(argc, argv));
    } catch (const ContentError& error) {
        // Either may name a folder that a script's first line gave.
        std::cerr << ForTerminal(STDERR_FILENO, "error: " + EscapedLines(error.what()) + "\n") << std::flush;
    } catch (const SaveError& error) {
        std::cerr << ForTerminal(STDERR_FILENO, "error: " + EscapedLines(error.what()) + "\n") << std::flush;
    }
    // Reached only from the two handlers.
    return kBadSetUp;
}
