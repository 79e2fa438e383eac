// The lock of the User folder: an open file description locked with flock, held until the
// process ends or lets it go. A second open of the same file in this process would be a
// description of its own whose lock conflicts with the first, so one descriptor is kept.
#include "core/files/user_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/basic/paths.h"

namespace {
int lock_fd = -1;
std::filesystem::path locked_path;
}  // namespace

Lock_Status User_Folder_Lock() {
    basic::Folder_Create("User");
    const std::filesystem::path path = basic::Resolve_Path(User_Lock_File);
    if (lock_fd >= 0 && path == locked_path) return Lock_Status::Held;
    User_Folder_Unlock();
    // A folder that cannot be written may still hold the file from an earlier run: a lock
    // needs no more than reading it.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Lock_Status::Failed;
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool in_use = errno == EWOULDBLOCK;
        ::close(fd);
        return in_use ? Lock_Status::In_Use : Lock_Status::Failed;
    }
    lock_fd = fd;
    locked_path = path;
    return Lock_Status::Held;
}

void User_Folder_Unlock() {
    if (lock_fd < 0) return;
    ::close(lock_fd);
    lock_fd = -1;
    locked_path.clear();
}
