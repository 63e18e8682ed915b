#pragma once

#include <filesystem>
#include <string_view>

namespace quartermile {

/// The file of a save folder that the game holding it keeps locked. It stays when the game ends.
inline constexpr std::string_view kFolderLockName = "game.lock";

/// Holds a save folder for one game at a time, for as long as it lives. The system lets go when the process ends,
/// however it ends, so a killed game leaves nothing to clean up.
class FolderLock {
public:
    /// The folder must be there. Throws `SaveError`, one that says so when another game holds the folder; then nothing
    /// in the folder has changed.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace quartermile
