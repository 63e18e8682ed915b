#pragma once

#include <filesystem>
#include <string>

#include "console/options.h"

namespace quartermile {

/// Where the games played at a terminal are kept: `.save` of the source tree that was built.
std::filesystem::path KeptGamesFolder();

/// A game played at a terminal is kept in `folder`, in a folder of its edition, unless the options name another.
/// A freemium game kept in `folder` itself, as games were before each edition had its own, is moved into the freemium
/// folder while that holds none yet; what the player is to be told of it is returned, or nothing. Throws `SaveError`,
/// also when another game has either folder open, and then moves nothing.
std::string KeepGameIn(const std::filesystem::path& folder, Options& options);

}  // namespace quartermile
