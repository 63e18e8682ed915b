#include "console/kept_games.h"

#include <system_error>
#include <vector>

#include "headless/saves/folder_lock.h"
#include "headless/saves/save_file.h"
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

bool IsToBeCarried(const fs::path& from, const fs::path& to) {
    return fs::is_regular_file(from / kSaveName) && !fs::exists(to / kSaveName);
}

/// A game kept in `from`, which the game reads there until it has chosen its save, and which moves into `to` as the
/// game holds it: so a game that the game refuses, such as one of the premium edition, moves nowhere.
class CarriedGame final : public SaveStorage {
public:
    CarriedGame(fs::path from, fs::path to)
        : from_(std::move(from)),
          to_(std::move(to)),
          source_(InFolderOnceHeld(from_.string())),
          target_(InFolderOnceHeld(to_.string())) {}

    std::optional<std::string> Read(std::string_view name) const override { return Current().Read(name); }
    void Write(std::string_view name, std::string_view bytes) override { target_->Write(name, bytes); }
    void Rename(std::string_view from, std::string_view to) override { target_->Rename(from, to); }
    std::string Describe(std::string_view name) const override { return Current().Describe(name); }
    bool IsHeld() const override { return target_->IsHeld(); }

    std::optional<std::string> Hold() override {
        if (IsHeld()) return std::nullopt;
        try {
            // Nothing moves while another game has either folder open; and another may have moved the game meanwhile.
            const FolderLock source(from_);
            target_->Hold();
            if (!IsToBeCarried(from_, to_)) return std::nullopt;
            for (const fs::path& file : FilesOfTheGameIn(from_)) fs::rename(file, to_ / file.filename());
        } catch (const fs::filesystem_error& error) {
            throw SaveError(Format("could not move the game kept in %s to %s: %s", from_.string(), to_.string(),
                                   error.code().message()));
        }
        return Format("The game kept in %s is now kept in %s, and goes on from there.", from_.string(), to_.string());
    }

private:
    const SaveStorage& Current() const { return IsHeld() ? *target_ : *source_; }

    fs::path from_;
    fs::path to_;
    std::unique_ptr<SaveStorage> source_;
    std::unique_ptr<SaveStorage> target_;
};

}  // namespace

fs::path KeptGamesFolder() { return fs::path(DefaultContentDirectory()).parent_path() / ".save"; }

std::unique_ptr<SaveStorage> KeepGameIn(const fs::path& folder, Options& options) {
    if (options.saveDirectory) return nullptr;
    const bool freemium = options.constants.VERSION_IS_FREEMIUM;
    const fs::path kept = folder / (freemium ? "freemium" : "premium");
    options.saveDirectory = kept.string();
    if (!freemium || !IsToBeCarried(folder, kept)) return nullptr;
    return std::make_unique<CarriedGame>(folder, kept);
}

}  // namespace quartermile
