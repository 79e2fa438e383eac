#include "checker/runtime_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvex {

std::vector<std::string> System_Folders() {
    return {"/usr/lib/" HALVEX_MULTIARCH "/", "/usr/lib64/", "/usr/lib/"};
}

std::optional<std::uintmax_t> File_Size(const std::string& path) {
    // Only a regular file is opened (a device or pipe of the same name is never touched), and
    // the opened file is sized, so the size is that of the very file that was found readable.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular)
        return std::nullopt;
    return static_cast<std::uintmax_t>(st.st_size);
}

bool File_Exists(const std::string& path) {
    return File_Size(path).has_value();
}

std::string Found_Text(std::uintmax_t bytes) {
    return " ｻｲｽﾞは " + std::to_string(bytes) + "ﾊﾞｲﾄです。";
}

std::string Missing_Text(const std::string& name) {
    return name + "がインストールされていません。";
}

std::string Check_File(const std::string& name, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (const auto size = File_Size(folder + name))
            return Found_Text(*size);
    }
    return Missing_Text(name);
}

}  // namespace halvex
