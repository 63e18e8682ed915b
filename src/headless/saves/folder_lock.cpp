#include "headless/saves/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "headless/saves/save_storage.h"
#include "host/engine/format.h"

namespace quartermile {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void CannotLock(const fs::path& folder, int reason) {
    const std::string cause = std::generic_category().message(reason);
    throw SaveError(Format("cannot lock the save folder %s: %s: %s", folder.string(), kFolderLockName, cause));
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    // A lock of the open file, not of the process, so that two holders in one process are refused too. The file is
    // never removed, as a game that had opened it before could then hold it while the next game holds a new one. It is
    // opened for writing, as where the system makes this lock of a lock on bytes, as on NFS, only a writer may hold it.
    descriptor_ = ::open((folder / kFolderLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) CannotLock(folder, errno);
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

    const int reason = errno;
    ::close(descriptor_);
    if (reason == EWOULDBLOCK) throw SaveError(Format("another game has the save folder %s open", folder.string()));
    CannotLock(folder, reason);
}

FolderLock::~FolderLock() { ::close(descriptor_); }

}  // namespace quartermile
