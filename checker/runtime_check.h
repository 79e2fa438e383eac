// The runtime check: which files Halvex looks for, where, and the result text of each row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvex {

// One checked file: its name relative to a library folder (as it stands in the row's file-name
// box), the runtime tab that holds its row (1..3) and whether its box is locked.
struct Checked_File {
    const char* name;
    int tab;
    bool locked;
};

// The checked files, row 1 first. Rows lie on their tab in this order.
extern const std::vector<Checked_File> Checked_Files;

// The most rows one runtime tab holds (17 rows of 240 twips fill the tab from 600 twips).
inline constexpr int Max_Rows_Per_Tab = 17;

// The library folders searched, in order, each ending in '/': the multiarch folder,
// /usr/lib64/ and /usr/lib/.
std::vector<std::string> System_Folders();

// The size in bytes of the regular file at `path`, following symbolic links; nothing when the
// path does not name a regular file that can be opened for reading (missing, a dangling link,
// a folder, a device or pipe, no permission).
std::optional<std::uintmax_t> File_Size(const std::string& path);

// True when `path` names a regular file that can be opened for reading.
bool File_Exists(const std::string& path);

// " ｻｲｽﾞは <bytes>ﾊﾞｲﾄです。"
std::string Found_Text(std::uintmax_t bytes);

// "<name>がインストールされていません。"
std::string Missing_Text(const std::string& name);

// The result text of one file name: the size of the copy in the first folder of `folders` that
// holds it, or the not-installed text when none does.
std::string Check_File(const std::string& name, const std::vector<std::string>& folders);

}  // namespace halvex
