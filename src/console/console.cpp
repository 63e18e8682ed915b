/*
 * Reads lines from a script or an input, reduces each to its command with `CommandOf`, runs it and
 * prints its output, then the notices, then the screen where that is wanted and the command
 * printed nothing. The two loops differ in how they treat a `CommandError`: a script reports it to
 * `errors_` and stops, while an input prints it to `out_` and reads on. Other exceptions pass
 * through to the caller.
 */
#include "console/console.h"

#include <istream>
#include <ostream>
#include <utility>

#include "console/arguments.h"
#include "console/command_error.h"
#include "console/commands.h"
#include "console/driver.h"
#include "console/screen_text.h"
#include "host/engine/format.h"

namespace quartermile {

std::string CommandOf(std::string_view line, bool freemium) {
    std::string uncommented;
    // Drops the escapes and stops at the first bare `#`: `tap a\#b # note` becomes `tap a#b `, and
    // the blank at its end is trimmed below. A backslash that ends the line stays.
    for (std::size_t at = 0; at < line.size() && line[at] != '#'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size() && (line[at + 1] == '#' || line[at + 1] == '\\')) ++at;
        uncommented += line[at];
    }
    const std::string_view command = Trimmed(uncommented);
    const std::string_view ownPrefix = freemium ? "freemium:" : "premium:";
    const std::string_view otherPrefix = freemium ? "premium:" : "freemium:";
    // A line for the other edition counts as empty: with `freemium`, `premium: back` gives nothing
    // and `freemium: back` gives `back`.
    if (command.starts_with(otherPrefix)) return "";
    // Copied into a string, as `command` is a view into the local `uncommented`.
    return std::string(command.starts_with(ownPrefix) ? Trimmed(command.substr(ownPrefix.size())) : command);
}

namespace {

/// Whether the line is the command quit, which takes no words after it as no other command does.
bool IsQuit(std::string_view command) {
    Arguments arguments(command);
    // `Word` throws when there is none, and a blank line typed at a terminal does get here.
    if (arguments.IsEmpty() || arguments.Word("a command") != "quit") return false;
    // `quit now` throws, which both loops report like any other wrong command.
    arguments.End();
    return true;
}

}  // namespace

bool Console::RunScript(std::istream& script, std::string_view name) {
    PrintNotices();
    if (printsScreens_) out_ << Screen() << std::flush;
    std::string line;
    // Blank lines and comments are counted too, so the number in an error is that of the line in
    // the script.
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string command = CommandOf(line, Build().VERSION_IS_FREEMIUM);
        if (command.empty()) continue;
        Echo(command);
        try {
            // Leaves the rest of the script unread and still counts as success.
            if (IsQuit(command)) break;
            RunShowingScreen(command, printsScreens_);
        } catch (const CommandError& error) {
            // A command that throws skips the notices in `Run`, so those it caused are printed
            // here, ahead of its error.
            PrintNotices();
            errors_ << name << ':' << number << ": " << error.what() << std::endl;
            return false;
        }
    }
    return true;
}

void Console::RunInput(std::istream& input, bool atTerminal) {
    PrintNotices();
    if (atTerminal) out_ << Fit(Greeting() + "\n") << "\n";
    const bool printsScreens = atTerminal || printsScreens_;
    if (printsScreens) out_ << Screen() << std::flush;

    std::string line;
    while (true) {
        if (atTerminal) out_ << "> " << std::flush;
        if (!std::getline(input, line)) {
            // The end of the input leaves the cursor after the prompt.
            if (atTerminal) out_ << std::endl;
            return;
        }
        const std::string command = CommandOf(line, Build().VERSION_IS_FREEMIUM);
        // A blank line at a terminal shows the screen again.
        if (command.empty() && !atTerminal) continue;
        // What was typed at a terminal stands there already.
        if (!atTerminal) Echo(command);
        try {
            if (IsQuit(command)) return;
            RunShowingScreen(command, printsScreens);
        } catch (const CommandError& error) {
            PrintNotices();
            out_ << Fit(std::string("error: ") + error.what() + "\n") << std::flush;
        }
    }
}

std::string Console::Greeting() const {
    const std::optional<std::string>& folder = driver_.GetOptions().saveDirectory;
    return Format("Quartermile, %s edition, %s.\nType a line from the list, or help.",
                  Build().VERSION_IS_FREEMIUM ? "freemium" : "premium",
                  folder ? "kept in " + Escaped(*folder) : std::string("kept in memory"));
}

void Console::PrintNotices() {
    // The list is emptied as it is taken, so each notice is printed once.
    for (const std::string& notice : std::exchange(driver_.GetWorld().notices, {})) {
        out_ << Fit("notice: " + EscapedLines(notice) + "\n") << std::flush;
    }
}

void Console::Echo(std::string_view command) {
    if (printsScreens_) out_ << "> " << Retyped(command) << '\n';
}

void Console::RunShowingScreen(std::string_view command, bool printsScreens) {
    if (!Run(command) && printsScreens) out_ << Screen() << std::flush;
}

std::string Console::Fit(std::string text) const {
    const std::optional<std::size_t> columns = columns_();
    return columns ? Fitted(text, *columns) : text;
}

bool Console::Run(std::string_view command) {
    // Answers that nothing was printed, which makes `RunShowingScreen` show the screen again for a
    // blank line.
    if (command.empty()) return false;
    const std::string output = RunCommand(driver_, command);
    out_ << (PrintsRecords(command) ? output : Fit(output)) << std::flush;
    PrintNotices();
    return !output.empty();
}

}  // namespace quartermile
