#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "console/options.h"
#include "headless/saves/save_storage.h"

namespace quartermile {

/// Where the games played at a terminal are kept: `.save` of the source tree that was built.
std::filesystem::path KeptGamesFolder();

/// A game played at a terminal is kept in `folder`, in a folder of its edition, unless the options name another.
/// A freemium game kept in `folder` itself, as games were before each edition had its own, is moved into the freemium
/// folder while that holds none yet: answers with the storage that moves it once the game has chosen its save and
/// holds it, and tells the player so; or with null, for the folder that the options now name. The storage throws
/// `SaveError` as it holds, when another game has either folder open, and then moves nothing; the game refuses one of
/// the premium edition before it holds anything.
std::unique_ptr<SaveStorage> KeepGameIn(const std::filesystem::path& folder, Options& options);

}  // namespace quartermile
