// The lock of the User folder: open file descriptions locked with flock, held until the process
// ends or lets them go. A second open of the same file in this process would be a description
// of its own whose lock conflicts with the first, so the descriptors are kept.
#include "core/files/user_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/basic/paths.h"

namespace {
int lock_fd = -1;     // the lock file's
int folder_fd = -1;   // the folder's
std::filesystem::path locked_path;

enum class Taken { Yes, In_Use, No };

// Takes flock's exclusive lock on `fd` (closed unless taken).
Taken Take(int& fd) {
    if (fd < 0) return Taken::No;
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return Taken::Yes;
    const bool in_use = errno == EWOULDBLOCK;
    ::close(fd);
    fd = -1;
    return in_use ? Taken::In_Use : Taken::No;
}
}  // namespace

Lock_Status User_Folder_Lock() {
    basic::Folder_Create("User");
    const std::filesystem::path path = basic::Resolve_Path(User_Lock_File);
    if ((lock_fd >= 0 || folder_fd >= 0) && path == locked_path) return Lock_Status::Held;
    User_Folder_Unlock();
    // A folder that cannot be written may still hold the file from an earlier run: a lock
    // needs no more than reading it.
    lock_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_fd < 0) lock_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const Taken file = Take(lock_fd);
    // The folder itself (the program folder when no User folder could be made).
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::is_directory(path.parent_path(), error) ? path.parent_path()
                                                                                                  : basic::App_Dir();
    folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Taken dir = Take(folder_fd);
    if (file == Taken::In_Use || dir == Taken::In_Use) {
        User_Folder_Unlock();
        return Lock_Status::In_Use;
    }
    if (file == Taken::No && dir == Taken::No) return Lock_Status::Failed;
    locked_path = path;
    return Lock_Status::Held;
}

void User_Folder_Unlock() {
    for (int* fd : {&lock_fd, &folder_fd}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    locked_path.clear();
}
