#include "console/kept_games.h"

namespace quartermile {

std::filesystem::path KeptGamesFolder() {
    return std::filesystem::path(DefaultContentDirectory()).parent_path() / ".save";
}

void KeepGameIn(const std::filesystem::path& folder, Options& options) {
    if (options.saveDirectory) return;
    options.saveDirectory = (folder / (options.constants.VERSION_IS_FREEMIUM ? "freemium" : "premium")).string();
}

}  // namespace quartermile
