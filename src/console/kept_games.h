#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "console/options.h"
#include "headless/saves/save_storage.h"

namespace quartermile {

/// Where the games played at a terminal are kept: `.save` of the source tree that was built.
std::filesystem::path KeptGamesFolder();

struct KeptGame {
    /// What the player is to be told, or nothing.
    std::string notice;
    /// The folder that a game was moved into, held from then on so that no other game can take it before this one
    /// does; null when nothing moved.
    std::unique_ptr<SaveStorage> storage;
};

/// A game played at a terminal is kept in `folder`, in a folder of its edition, unless the options name another.
/// A freemium game kept in `folder` itself, as games were before each edition had its own, is moved into the freemium
/// folder while that holds none yet. Throws `SaveError`, also when another game has either folder open or the game in
/// `folder` is of the premium edition, and then moves nothing.
KeptGame KeepGameIn(const std::filesystem::path& folder, Options& options);

}  // namespace quartermile
