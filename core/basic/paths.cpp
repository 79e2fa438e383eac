// The program folder, the mapping of Windows-style paths and the small file services.
#include "core/basic/paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace basic {
namespace fs = std::filesystem;
namespace {

fs::path& App_Dir_Storage() {
    static fs::path dir;
    return dir;
}

char Lower_Ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower_Ascii(a[i]) != Lower_Ascii(b[i])) return false;
    return true;
}

// The existing entry of `folder` whose name equals `name` but for the case of ASCII letters;
// the given spelling when there is none (a new file or folder is named as the caller said).
std::string Existing_Spelling(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return name;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (Same_Ignoring_Case(entry, name)) matches.push_back(entry);
    }
    if (matches.empty()) return name;
    return *std::min_element(matches.begin(), matches.end());
}

// Wildcard match of a listing pattern: "*" any run, "?" one byte, letters without case.
bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(name.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern[0] != '?' && Lower_Ascii(pattern[0]) != Lower_Ascii(name[0])) return false;
    return Matches(name.substr(1), pattern.substr(1));
}

// A pattern ending in ".*" also takes names without an extension ("*.*" lists every file).
bool Matches_Listing(std::string_view name, std::string_view pattern) {
    if (Matches(name, pattern)) return true;
    return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
           name.find('.') == std::string_view::npos && Matches(name, pattern.substr(0, pattern.size() - 2));
}

// The file a save replaces: the target itself, or the file a symbolic link at the target
// leads to (the link stays a link and the real file gets the new contents).
fs::path Real_Target(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    const fs::path real = fs::weakly_canonical(target, ec);
    return ec ? target : real;
}

// A replaced file this big is let go on a thread of its own.
constexpr off_t Big_Old_File = 1 << 20;

// Closes `fd` on a thread of its own (at once when the system gives none).
void Close_Later(int fd) {
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

// A file with no write permission for anyone is read-only (also for the super-user, who could
// write it anyway), and so is one this process may not write.
bool Read_Only(const fs::path& file, const struct stat& status) {
    return (status.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// Whether `name` is one the writes give their temporary files: ".~", 8 hexadecimal digits, ".tmp".
bool Write_Temp_Name(const std::string& name) {
    constexpr std::size_t digits = 8;
    if (name.size() != 2 + digits + 4 || name.compare(0, 2, ".~") != 0 || name.compare(2 + digits, 4, ".tmp") != 0)
        return false;
    return std::all_of(name.begin() + 2, name.begin() + 2 + digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Removes `file` when no write holds it (its writer died); true when removed. The lock taken
// is the one a write holds on its temporary file from its making until it has its name, and
// the file removed is the very one locked (a name taken over meanwhile is left alone).
bool Remove_Unheld(const fs::path& file) {
    // Not a link's target, and a pipe of that name does not stop the clean-up.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    bool removed = false;
    struct stat held {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(file.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        removed = ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}

int Leftovers_Remove(const fs::path& folder, bool nested) {
    int removed = 0;
    std::error_code ec;
    std::vector<fs::path> folders{folder};
    while (!folders.empty()) {
        const fs::path at = std::move(folders.back());
        folders.pop_back();
        // Only the names are looked at (a link or anything but a file of such a name is left
        // by Remove_Unheld): every write cleans its folder this way first.
        for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
            if (Write_Temp_Name(it->path().filename().string())) {
                removed += Remove_Unheld(it->path());
                continue;
            }
            std::error_code type_ec;
            if (nested && !it->is_symlink(type_ec) && it->is_directory(type_ec)) folders.push_back(it->path());
        }
        ec.clear();
    }
    return removed;
}

// Makes a temporary file in `folder` for a write, under a name no file holds, and locks it for
// as long as it is written, so that a clean-up of leftovers never takes a write in flight. The
// folder's leftovers of killed writes are removed first: a kill in the middle of a save leaves
// its file there only until the next write in that folder. Returns the file's descriptor, or -1.
int Make_Temp(const fs::path& folder, fs::path& temp) {
    Leftovers_Remove(folder, false);
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        temp = folder / (std::string(".~") + suffix + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        // A clean-up in another write may have found the file between its making and its lock:
        // then it is gone, or going, and another name is drawn. (A file system without these
        // locks keeps no lock at all, and its clean-up cannot take one either.)
        struct stat status {};
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken && ::fstat(fd, &status) == 0 && status.st_nlink > 0) return fd;
        ::close(fd);
    }
    return -1;
}

// Writes all of `bytes` to `fd`; false on any failure (a full disk among them).
bool Write_All(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives `from` the name `to` unless something already holds that name: 0, EEXIST when taken,
// else the system's error. On a file system whose rename cannot refuse a taken name, a hard
// link can; on one without hard links the name is looked at just before the rename.
int Rename_New(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return errno;
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

const fs::path& App_Dir() {
    if (App_Dir_Storage().empty()) Set_App_Dir_From_Executable();
    return App_Dir_Storage();
}

void Set_App_Dir(const fs::path& folder) { App_Dir_Storage() = folder; }

void Set_App_Dir_From_Executable() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    App_Dir_Storage() = ec ? fs::current_path() : exe.parent_path();
}

fs::path Resolve_Path(std::string_view program_path) {
    // Only a path of this file system ("/...") is absolute; a leading "\" is the program's own
    // way of joining a folder below the program folder. An absolute path came from the user (a
    // dialog, the command line, a file) and names exactly what it spells: "Shirt.tca" beside
    // "shirt.tca" is another file.
    const bool absolute = !program_path.empty() && program_path[0] == '/';
    std::string text(program_path);
    std::replace(text.begin(), text.end(), '\\', '/');
    fs::path result = absolute ? fs::path("/") : App_Dir();
    bool existing = true;  // while the path so far exists, look its components up
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t next = text.find('/', pos);
        if (next == std::string::npos) next = text.size();
        const std::string part = text.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            result = result.parent_path();
            continue;
        }
        std::error_code ec;
        if (!absolute && existing && fs::is_directory(result, ec)) {
            result /= Existing_Spelling(result, part);
        } else {
            existing = false;
            result /= part;
        }
    }
    return result;
}

bool File_Exists(std::string_view program_path) {
    std::error_code ec;
    return fs::is_regular_file(Resolve_Path(program_path), ec);
}

Path_Kind Path_Kind_Of(std::string_view program_path) {
    std::error_code ec;
    const fs::file_status status = fs::status(Resolve_Path(program_path), ec);
    if (status.type() == fs::file_type::not_found) return Path_Kind::None;
    if (!fs::status_known(status)) return Path_Kind::Unknown;
    return fs::is_regular_file(status) ? Path_Kind::Regular : Path_Kind::Other;
}

bool Has_Suffix(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

bool Folder_Exists(std::string_view program_path) {
    std::error_code ec;
    return fs::is_directory(Resolve_Path(program_path), ec);
}

bool Folder_Create(std::string_view program_path) {
    std::error_code ec;
    const fs::path folder = Resolve_Path(program_path);
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

std::int64_t File_Length(std::string_view program_path) {
    std::error_code ec;
    const fs::path file = Resolve_Path(program_path);
    if (!fs::is_regular_file(file, ec)) return -1;
    const auto size = fs::file_size(file, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

bool File_Copy(std::string_view from, std::string_view to) {
    std::string bytes;
    return Read_File(from, bytes) && Write_File_Atomic(to, bytes);
}

// Renaming never replaces an existing file (the original's rename refuses then too), so a
// renumbering that goes wrong cannot destroy another copy.
bool File_Rename(std::string_view from, std::string_view to) {
    std::error_code ec;
    const fs::path source = Resolve_Path(from);
    const fs::path target = Resolve_Path(to);
    if (!fs::exists(source, ec)) return false;
    return Rename_New(source, target) == 0;
}

bool File_Delete(std::string_view program_path) {
    std::error_code ec;
    const fs::path file = Resolve_Path(program_path);
    if (!fs::is_regular_file(file, ec)) return false;
    return fs::remove(file, ec) && !ec;
}

bool Folder_Delete(std::string_view program_path) {
    std::error_code ec;
    const fs::path folder = Resolve_Path(program_path);
    if (!fs::is_directory(folder, ec)) return false;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) files.push_back(it->path());
    if (ec) return false;
    for (const fs::path& file : files)
        if (!fs::is_regular_file(file, ec) || !fs::remove(file, ec) || ec) return false;
    return fs::remove(folder, ec) && !ec;
}

std::vector<std::string> Dir_List(std::string_view folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(Resolve_Path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) continue;
        std::string name = it->path().filename().string();
        if (Matches_Listing(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

Atomic_File::Atomic_File(std::string_view program_path, bool waited_for)
    : target_(Real_Target(Resolve_Path(program_path))) {
    std::error_code ec;
    if (fs::is_directory(target_, ec)) return;
    // An existing file keeps its permissions; one the user may not write (read-only) is not
    // replaced.
    struct stat existing {};
    const bool replacing = ::stat(target_.c_str(), &existing) == 0;
    // A write replaces a regular file or nothing: a device, a pipe or a socket at the target (a
    // link to one) stays as it is.
    if (replacing && (!S_ISREG(existing.st_mode) || Read_Only(target_, existing))) return;
    big_old_ = waited_for && replacing && existing.st_size >= Big_Old_File;
    // A short name beside the target, so that any name the folder allows can be saved.
    fd_ = Make_Temp(target_.parent_path(), temp_);
    if (fd_ < 0) return;
    ok_ = !replacing || ::fchmod(fd_, existing.st_mode & 07777) == 0;
}

Atomic_File::~Atomic_File() {
    if (fd_ < 0) return;
    ::unlink(temp_.c_str());
    ::close(fd_);
}

bool Atomic_File::Append(std::string_view bytes) {
    ok_ = ok_ && Write_All(fd_, bytes);
    if (ok_) appended_ += bytes.size();
    return ok_;
}

void Atomic_File::Start_Write_Back() {
    if (!ok_ || appended_ == written_back_) return;
#ifdef __linux__
    // Only a request: a failure to write shows at the Commit's sync.
    ::sync_file_range(fd_, static_cast<off_t>(written_back_), static_cast<off_t>(appended_ - written_back_),
                      SYNC_FILE_RANGE_WRITE);
#endif
    written_back_ = appended_;
}

bool Atomic_File::Commit(bool to_disk) {
    if (fd_ < 0) return false;
    bool ok = ok_ && (!to_disk || ::fsync(fd_) == 0);
    // The lock stays on the temporary file until it has its name, so that no clean-up of
    // leftovers takes it between the close (which reports the errors of some file systems)
    // and the rename.
    const int held = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    ok = ::close(fd_) == 0 && ok && held >= 0;
    fd_ = -1;
    // The file replaced stays open across the rename, so that its blocks are freed when it is
    // closed, on a thread of its own.
    const int old = ok && big_old_ ? ::open(target_.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    std::error_code ec;
    if (ok) {
        fs::rename(temp_, target_, ec);
        ok = !ec;
    }
    if (!ok) ::unlink(temp_.c_str());
    if (held >= 0) ::close(held);
    ok_ = false;
    if (old >= 0) Close_Later(old);
    return ok;
}

int Write_Leftovers_Remove(std::string_view folder, bool nested) { return Leftovers_Remove(Resolve_Path(folder), nested); }

fs::path Write_File_New(std::string_view folder, const std::function<std::string(int)>& name, int names,
                        std::string_view bytes) {
    const fs::path dir = Resolve_Path(folder);
    fs::path temp;
    const int fd = Make_Temp(dir, temp);
    if (fd < 0) return {};
    bool ok = Write_All(fd, bytes) && ::fsync(fd) == 0;
    // The temporary file stays locked until it has its name (see Atomic_File::Commit).
    const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    ok = ::close(fd) == 0 && ok && held >= 0;
    fs::path written;
    for (int n = 1; ok && n <= names && written.empty(); ++n) {
        const fs::path target = dir / name(n);
        const int error = Rename_New(temp, target);
        if (error == 0) written = target;
        else if (error != EEXIST) break;
    }
    if (written.empty()) ::unlink(temp.c_str());
    if (held >= 0) ::close(held);
    return written;
}

bool Write_File_Atomic(std::string_view program_path, std::string_view bytes) {
    Atomic_File file(program_path);
    return file.Append(bytes) && file.Commit(true);
}

bool Write_File_Replace(std::string_view program_path, std::string_view bytes, bool waited_for) {
    Atomic_File file(program_path, waited_for);
    return file.Append(bytes) && file.Commit(false);
}

bool Read_File(std::string_view program_path, std::string& bytes) {
    const fs::path file = Resolve_Path(program_path);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    // The system's own calls: every read that fails (no permission, an I/O error part way) is a
    // file not read, never the bytes read before it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // A byte of room past the size the system gives finds the end in one more read; a file that
    // grew meanwhile is read to its end.
    std::string data((::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0) + 1, '\0');
    std::size_t got = 0;
    bool read = true;
    for (;;) {
        if (got == data.size()) data.resize(got + 64 * 1024);
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            read = false;
            break;
        }
    }
    ::close(fd);
    if (!read) return false;
    data.resize(got);
    bytes = std::move(data);
    return true;
}

}  // namespace basic
