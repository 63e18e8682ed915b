#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "console/driver.h"
#include "stress/child_process.h"

namespace quartermile {

std::filesystem::path ExamplesFolder();

/// A game in a child process whose journal is, at any moment, a console script that replays it.
class RecordedGame {
public:
    /// `options` must have a seed.
    RecordedGame(Journal& journal, Options options);

    /// Runs a line of the console. One that is refused stays out of the script, and the reason is the answer.
    std::optional<std::string> Try(std::string_view line);
    /// A refusal ends the child.
    void Run(std::string_view line);
    /// Runs a script of examples/ up to the first line that is refused.
    void PlayExample(std::string_view fileName);

    Driver& GetDriver() { return driver_; }

private:
    Journal& journal_;
    Driver driver_;
};

}  // namespace quartermile
