/*
 * Holds an advisory flock on the folder's own descriptor, which stays open as long as the lock
 * does, so fd_ alone records whether it is held.
 */
#include "engine/platform/data_dir_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine::platform {

DataDirLock::~DataDirLock() {
    Release();
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    // Drops any earlier lock first, so a failed call leaves none held.
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot open data folder " + folder.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            *error = "the game is already running with data folder " + folder.string() +
                     "; close it first (or pick another folder with --data-dir)";
            return Result::InUse;
        }
        *error = "cannot lock data folder " + folder.string() + ": " + std::strerror(why);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

void DataDirLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine::platform
