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

/// Runs one command of the console and answers with what it prints. Throws `CommandError`.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace quartermile
