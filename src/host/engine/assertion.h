#pragma once

#include <source_location>
#include <string_view>

namespace quartermile {

/// Stops the game, saying what is wrong and where. For broken content and broken code, never for what a player can do.
[[noreturn]] void AssertionFailed(std::string_view problem,
                                  std::source_location where = std::source_location::current());

/// Stops the game over content that lacks what the code takes for granted. `problem` names the file and the place,
/// and is told as it stands, as the mistake is the content's and not the code's. The host looks for every such
/// mistake at its start, so that no player meets one.
[[noreturn]] void ContentFailed(std::string_view problem);

/// Checked in every build type.
inline void Assert(bool condition, std::string_view problem,
                   std::source_location where = std::source_location::current()) {
    if (!condition) AssertionFailed(problem, where);
}

}  // namespace quartermile
