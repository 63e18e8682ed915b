#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quartermile {

class Arguments;
class Driver;

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    /// Answers with what the command prints.
    std::string (*run)(Driver& driver, Arguments& arguments);
};

/// Runs the command of `commands` that the first argument names. Throws `CommandError`.
std::string RunNamed(std::span<const Command> commands, Driver& driver, Arguments& arguments);

/// One line a command, each after `prefix`.
std::string DescribeCommands(std::span<const Command> commands, std::string_view prefix);

/// Whether the command on `line` prints lines that a program may read, as a tree, a list or JSON, which a console
/// prints as they stand; whatever else it prints is for a reader, and fits the screen.
bool PrintsRecords(std::string_view line);

/// Runs one command of the console and answers with what it prints. Throws `CommandError`.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace quartermile
