#include "console/console.h"

#include <istream>
#include <ostream>
#include <utility>

#include "console/arguments.h"
#include "console/commands.h"
#include "console/driver.h"
#include "console/screen_text.h"

namespace quartermile {

std::string_view CommandOf(std::string_view line, bool freemium) {
    line = Trimmed(line.substr(0, line.find('#')));
    const std::string_view ownPrefix = freemium ? "freemium:" : "premium:";
    const std::string_view otherPrefix = freemium ? "premium:" : "freemium:";
    if (line.starts_with(otherPrefix)) return "";
    return line.starts_with(ownPrefix) ? Trimmed(line.substr(ownPrefix.size())) : line;
}

bool Console::RunScript(std::istream& script, std::string_view name) {
    PrintNotices();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string_view command = CommandOf(line, Build().VERSION_IS_FREEMIUM);
        if (command == "quit") break;
        try {
            Run(command);
        } catch (const CommandError& error) {
            PrintNotices();
            errors_ << name << ':' << number << ": " << error.what() << std::endl;
            return false;
        }
    }
    return true;
}

void Console::RunInput(std::istream& input, bool atTerminal) {
    PrintNotices();
    if (atTerminal) out_ << "Quartermile. Type a line from the list, or help.\n\n" << DescribeScreen();

    std::string line;
    while (true) {
        if (atTerminal) out_ << "> " << std::flush;
        if (!std::getline(input, line)) return;
        const std::string_view command = CommandOf(line, Build().VERSION_IS_FREEMIUM);
        if (command == "quit") return;
        try {
            if (!Run(command) && atTerminal) out_ << DescribeScreen();
        } catch (const CommandError& error) {
            PrintNotices();
            out_ << "error: " << error.what() << std::endl;
        }
    }
}

void Console::PrintNotices() {
    for (const std::string& notice : std::exchange(driver_.GetWorld().notices, {})) {
        out_ << "notice: " << notice << std::endl;
    }
}

bool Console::Run(std::string_view command) {
    if (command.empty()) return false;
    const std::string output = RunCommand(driver_, command);
    out_ << output << std::flush;
    PrintNotices();
    return !output.empty();
}

}  // namespace quartermile
