#pragma once

#include <source_location>
#include <string_view>

namespace quartermile {

/// Stops the game, saying what is wrong and where. For broken content and broken code, never for what a player can do.
[[noreturn]] void AssertionFailed(std::string_view problem,
                                  std::source_location where = std::source_location::current());

/// Stops the game for content that lacks what the code needs, in the content's words: `problem` names the file and
/// the place, and the message names no source file.
[[noreturn]] void ContentFailed(std::string_view problem);

/// Checked in every build type.
inline void Assert(bool condition, std::string_view problem,
                   std::source_location where = std::source_location::current()) {
    if (!condition) AssertionFailed(problem, where);
}

}  // namespace quartermile
