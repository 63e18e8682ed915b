#pragma once

#include <filesystem>

#include "console/options.h"

namespace quartermile {

/// Where the games played at a terminal are kept: `.save` of the source tree that was built.
std::filesystem::path KeptGamesFolder();

/// A game played at a terminal is kept in `folder`, in a folder of its edition, unless the options name another.
void KeepGameIn(const std::filesystem::path& folder, Options& options);

}  // namespace quartermile
