#include "console/kept_games.h"

#include <system_error>
#include <vector>

#include "headless/saves/folder_lock.h"
#include "headless/saves/save_file.h"
#include "headless/saves/saved_edition.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

/// The files of a game: its save, the ones before it and the ones set aside.
std::vector<fs::path> FilesOfTheGameIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("profile.") && name.ends_with(".sav")) {
            files.push_back(entry.path());
        }
    }
    return files;
}

KeptGame CarryOver(const fs::path& from, const fs::path& to, const BuildConstants& constants) {
    const auto isToBeCarried = [&] { return fs::is_regular_file(from / kSaveName) && !fs::exists(to / kSaveName); };
    if (!isToBeCarried()) return {};
    RefuseOtherEditionIn(from, constants);
    // Nothing moves while another game has either folder open; and another may have moved the game meanwhile.
    const FolderLock source(from);
    std::unique_ptr<SaveStorage> target = SaveStorage::InFolder(to.string());
    if (!isToBeCarried()) return {};
    for (const fs::path& file : FilesOfTheGameIn(from)) fs::rename(file, to / file.filename());
    return {Format("The game kept in %s is now kept in %s, and goes on from there.\n", from.string(), to.string()),
            std::move(target)};
}

}  // namespace

fs::path KeptGamesFolder() { return fs::path(DefaultContentDirectory()).parent_path() / ".save"; }

KeptGame KeepGameIn(const fs::path& folder, Options& options) {
    if (options.saveDirectory) return {};
    const bool freemium = options.constants.VERSION_IS_FREEMIUM;
    const fs::path kept = folder / (freemium ? "freemium" : "premium");
    options.saveDirectory = kept.string();
    try {
        return freemium ? CarryOver(folder, kept, options.constants) : KeptGame{};
    } catch (const fs::filesystem_error& error) {
        throw SaveError(Format("could not move the game kept in %s to %s: %s", folder.string(), kept.string(),
                               error.code().message()));
    }
}

}  // namespace quartermile
