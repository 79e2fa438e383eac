// Program folder and the mapping of the program's Windows-style paths onto this file system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace basic {

// The folder that holds the running executable (the program folder). Tests set it to a
// temporary copy of the program folder.
const std::filesystem::path& App_Dir();
void Set_App_Dir(const std::filesystem::path& folder);
// Sets App_Dir from argv[0] / /proc/self/exe.
void Set_App_Dir_From_Executable();

// Maps a path as the program writes it ("User\Option", "user\BackUp", "temp\mf-08",
// "書庫\書庫1\t12.jpg", "\User\履歴\", or an absolute path "/..."): "\" becomes "/" and "." and
// ".." components are applied. A path that does not start with "/" (also one that starts with
// "\") is one of the program's own fixed paths: it is taken relative to App_Dir and each
// component is looked up case-insensitively (ASCII letters) against what exists; a component
// that does not exist keeps the spelling given. An absolute path is one the user chose (a
// dialog, the command line, a file) and is used exactly as spelled.
std::filesystem::path Resolve_Path(std::string_view program_path);

// Whether the name ends in `suffix` (".tca"), ASCII letters compared case-blind: files copied
// from a FAT stick come as "UPPER.TCA".
bool Has_Suffix(std::string_view name, std::string_view suffix);

// Small file-system services (the original's file-system object and file statements).
bool File_Exists(std::string_view program_path);      // a regular file
// What stands at a path, a symbolic link followed: nothing (a link leading nowhere included), a
// regular file, something else (a folder, a device, a pipe, a socket), or what the system would
// not say (no permission to look in its folder, an I/O error).
enum class Path_Kind { None, Regular, Other, Unknown };
Path_Kind Path_Kind_Of(std::string_view program_path);
bool Folder_Exists(std::string_view program_path);
bool Folder_Create(std::string_view program_path);    // creates missing parents too
std::int64_t File_Length(std::string_view program_path);  // -1 when missing
bool File_Copy(std::string_view from, std::string_view to);  // overwrites
bool File_Rename(std::string_view from, std::string_view to);
bool File_Delete(std::string_view program_path);
// Deletes a folder with the files in it (not its subfolders); false when it is missing or
// something in it could not be deleted.
bool Folder_Delete(std::string_view program_path);
std::vector<std::string> Dir_List(std::string_view folder, std::string_view pattern = "*");

// Writes `bytes` to a temporary file beside the target and renames it over the target, so
// a failed write never leaves a truncated file. A symbolic link is written through to the file
// it leads to, a replaced file keeps its permissions, and a read-only file is not replaced; nor
// is anything but a regular file (a folder, a device, a pipe, or a link to one).
// The data reach the disk before the name does, so even a power cut leaves the old file or the
// new. Returns false (target untouched) on failure.
bool Write_File_Atomic(std::string_view program_path, std::string_view bytes);
// The same write without waiting for the disk: the system keeps the old file or the new one
// whole whenever the program dies (killed or crashed), not across a power cut. For files
// rewritten at every step, such as the backup, where the wait would cost each step. A caller
// that is itself a thread apart from the user's (`waited_for` false) has the replaced file let
// go on its own thread: a thread made for it would cost more than the freeing.
bool Write_File_Replace(std::string_view program_path, std::string_view bytes, bool waited_for = true);

// Writes `bytes` as a new file in the existing `folder` and never replaces a file: the
// file takes the first of the names name(1), name(2) ... name(names) that nothing in the folder
// holds, at the moment it takes it (another writer cannot slip in between). The data reach the
// disk before the name does. Returns the path written; empty when no name was free or the write
// failed, and nothing is left behind then.
std::filesystem::path Write_File_New(std::string_view folder, const std::function<std::string(int)>& name, int names,
                                     std::string_view bytes);

// Removes from `folder` (and its folders, when `nested`) the temporary files of the writes above
// whose program was killed while writing: files named as those writes name them (".~", 8
// hexadecimal digits, ".tmp") that no write in flight holds. Returns how many were removed.
// Every write does this in its own folder before it makes its temporary file.
int Write_Leftovers_Remove(std::string_view folder, bool nested);

// The same write piece by piece, for a file too big to hold whole in memory: the pieces go to
// the temporary file as they come, Commit renames it over the target (to_disk: after the data
// reached the disk). Dropped without a Commit, or after a failed Append, the target is untouched.
// A replaced file of a megabyte or more is let go on a thread of its own: the system frees its
// blocks there (some 15 ms for 30 MB), not while the caller waits (`waited_for` false: the
// caller's own thread frees them in the rename).
class Atomic_File {
public:
    explicit Atomic_File(std::string_view program_path, bool waited_for = true);
    ~Atomic_File();
    Atomic_File(const Atomic_File&) = delete;
    Atomic_File& operator=(const Atomic_File&) = delete;
    // False once a piece could not be written (or the temporary file not made).
    bool Append(std::string_view bytes);
    // Has the disk start writing what was appended since the last call, so that a Commit to
    // the disk finds less left to wait for.
    void Start_Write_Back();
    bool Commit(bool to_disk);

private:
    std::filesystem::path target_, temp_;
    int fd_ = -1;
    bool ok_ = false;
    bool big_old_ = false;   // the file replaced is a megabyte or more
    std::uint64_t appended_ = 0, written_back_ = 0;
};
// Reads a whole file; false when it cannot be read, also when a read fails part way (an I/O
// error): then `bytes` keeps what it held.
bool Read_File(std::string_view program_path, std::string& bytes);

}  // namespace basic
