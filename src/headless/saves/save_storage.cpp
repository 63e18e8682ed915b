/*
 * Implements the save storage twice: as a map in memory, and as a folder on disk written through
 * POSIX calls. In the folder, each write goes to a temporary file that is synced and then renamed
 * over its target, so both `Write` and `Hold` pass through the same helper. `Hold` makes the
 * folder, locks it and tries a write; `Write` does not check for the lock itself, so callers must
 * hold the storage first. Failed calls surface as `SaveError`.
 */
#include "headless/saves/save_storage.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "headless/saves/folder_lock.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

class MemoryStorage final : public SaveStorage {
public:
    std::optional<std::string> Read(std::string_view name) const override {
        const auto file = files_.find(name);
        if (file == files_.end()) return std::nullopt;
        return file->second;
    }

    void Write(std::string_view name, std::string_view bytes) override { files_[std::string(name)] = bytes; }

    // Replaces a file already named `to`, as the rename on disk does.
    void Rename(std::string_view from, std::string_view to) override {
        auto file = files_.extract(std::string(from));
        if (!file) throw SaveError(Format("cannot rename %s: there is no such file", from));
        files_[std::string(to)] = std::move(file.mapped());
    }

    std::string Describe(std::string_view name) const override { return std::string(name); }

private:
    // The transparent comparison lets `Read` look up a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> files_;
};

/// Reports the system call that has just failed.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path) {
    // Taken before anything else runs, as later calls may overwrite `errno`.
    const std::string reason = std::generic_category().message(errno);
    throw SaveError(Format("cannot %s %s: %s", verb, path.string(), reason));
}

/// The standard streams cannot sync, so files are handled by descriptor.
class OpenFile {
public:
    // `path_` is declared before `descriptor_` and so is already set when `open` reads it. The
    // mode counts only when the flags create the file.
    OpenFile(fs::path path, int flags) : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags, 0600)) {
        if (descriptor_ < 0) Fail("open", path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 4096> block{};
        // Zero means the end of the file and stops the loop, while -1 enters it and is sorted out
        // below. A file of 5000 bytes arrives as 4096, then 904, then 0.
        while (const ssize_t count = ::read(descriptor_, block.data(), block.size())) {
            if (count > 0) {
                bytes.append(block.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Fail("read", path_);
            }
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        // One call may take only part of the bytes, so the rest is offered again; an interrupted
        // call is simply repeated.
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Fail("write", path_);
            }
        }
    }

    void Sync() const {
        // EINVAL comes from a file system that has nothing to sync.
        if (::fsync(descriptor_) != 0 && errno != EINVAL) Fail("write", path_);
    }

private:
    fs::path path_;
    int descriptor_;
};

fs::path MadeFolder(fs::path folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw SaveError(Format("cannot use the save folder %s: %s", folder.string(), error.message()));
    return folder;
}

class FolderStorage final : public SaveStorage {
public:
    explicit FolderStorage(fs::path folder) : folder_(std::move(folder)) {}

    bool IsHeld() const override { return lock_.has_value(); }

    std::optional<std::string> Hold() override {
        if (lock_) return std::nullopt;
        // The folder comes first because the lock file is created inside it. When locking throws,
        // `lock_` stays empty and `IsHeld` still answers false.
        lock_.emplace(MadeFolder(folder_));
        // Permissions do not tell of a read-only disk; only trying does.
        WriteTemporary("");
        std::error_code error;
        // The error is ignored, as a leftover file is truncated by the next write.
        fs::remove(folder_ / kTemporaryName, error);
        return std::nullopt;
    }

    std::optional<std::string> Read(std::string_view name) const override {
        const fs::path path = folder_ / name;
        // Only a missing file counts as none. Other failures go on to `open`, which throws, or an
        // unreachable save could pass for a new player's.
        if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
        return OpenFile(path, O_RDONLY | O_CLOEXEC).ReadAll();
    }

    void Write(std::string_view name, std::string_view bytes) override {
        // The bytes are synced before the rename, so the name leads to either the whole old file
        // or the whole new one.
        WriteTemporary(bytes);
        Rename(kTemporaryName, name);
    }

    void Rename(std::string_view from, std::string_view to) override {
        const fs::path source = folder_ / from;
        const fs::path target = folder_ / to;
        if (std::rename(source.c_str(), target.c_str()) != 0) Fail("write", target);
        // The rename changes the folder's own entries, which need a sync of their own to outlast a
        // power cut.
        OpenFile(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC).Sync();
    }

    std::string Describe(std::string_view name) const override { return (folder_ / name).string(); }

private:
    // Kept in the save folder, since a rename cannot cross file systems.
    static constexpr std::string_view kTemporaryName = "writing.tmp";

    void WriteTemporary(std::string_view bytes) const {
        const OpenFile file(folder_ / kTemporaryName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
        file.WriteAll(bytes);
        file.Sync();
    }

    fs::path folder_;
    // Empty until `Hold`, then kept until the storage is destroyed.
    std::optional<FolderLock> lock_;
};

}  // namespace

std::unique_ptr<SaveStorage> SaveStorage::InMemory() { return std::make_unique<MemoryStorage>(); }

std::unique_ptr<SaveStorage> SaveStorage::InFolder(const std::string& directory) {
    std::unique_ptr<SaveStorage> storage = InFolderOnceHeld(directory);
    // The answer can be dropped, as a folder storage never has anything to tell; failures come as
    // exceptions.
    storage->Hold();
    return storage;
}

std::unique_ptr<SaveStorage> SaveStorage::InFolderOnceHeld(const std::string& directory) {
    return std::make_unique<FolderStorage>(directory);
}

}  // namespace quartermile
