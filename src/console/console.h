#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/screen_text.h"

namespace quartermile {

class Driver;

/// The command on a line: without its comment and its edition prefix, and empty when there is none to run. `#` begins
/// the comment; `\#` writes a `#` and `\\` a backslash, and a backslash before anything else stays as it is.
std::string CommandOf(std::string_view line, bool freemium);

/// Reads commands, one a line, and prints what they answer.
class Console {
public:
    /// The columns of the terminal, asked before each print, as a terminal may be resized; none where nothing tells
    /// them, as in a pipe, where screens take `kUnmeasuredColumns` and all else is printed as it stands.
    using Columns = std::function<std::optional<std::size_t>()>;

    /// `printsScreens` prints the screen after each command, and the command before it, as at a terminal.
    Console(Driver& driver, std::ostream& out, std::ostream& errors, bool printsScreens = false,
            Columns columns = Unmeasured)
        : driver_(driver), out_(out), errors_(errors), printsScreens_(printsScreens), columns_(std::move(columns)) {}

    /// Stops at the first error, which it reports with its line; false then.
    bool RunScript(std::istream& script, std::string_view name);
    /// Reports errors and reads on. `atTerminal` adds a prompt, and the screen after each command that changes it.
    void RunInput(std::istream& input, bool atTerminal);

    /// Prints and forgets what the device has had to tell the player.
    void PrintNotices();

    /// Text for a reader, whose lines end in line breaks, fitted to the terminal's columns where they are known.
    std::string Fit(std::string text) const;

private:
    static std::optional<std::size_t> Unmeasured() { return std::nullopt; }

    /// The screen in the terminal's columns.
    std::string Screen() const { return DescribeScreen(columns_().value_or(kUnmeasuredColumns)); }

    /// Which edition plays, and where its game is kept.
    std::string Greeting() const;
    /// Prints a command that was read, not typed at a terminal, when screens are printed.
    void Echo(std::string_view command);
    /// Prints the screen after a command that printed nothing else. Throws `CommandError`.
    void RunShowingScreen(std::string_view command, bool printsScreens);
    /// Whether the command printed something. Throws `CommandError`.
    bool Run(std::string_view command);

    Driver& driver_;
    std::ostream& out_;
    std::ostream& errors_;
    const bool printsScreens_;
    const Columns columns_;
};

}  // namespace quartermile
