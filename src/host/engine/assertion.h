#pragma once

#include <source_location>
#include <string_view>

namespace quartermile {

/// Stops the game, saying what is wrong and where. For broken content and broken code, never for what a player can do.
[[noreturn]] void AssertionFailed(std::string_view problem,
                                  std::source_location where = std::source_location::current());

/// Checked in every build type.
inline void Assert(bool condition, std::string_view problem,
                   std::source_location where = std::source_location::current()) {
    if (!condition) AssertionFailed(problem, where);
}

}  // namespace quartermile
