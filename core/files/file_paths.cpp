// Path services: bare file name, file and folder existence, folder creation.
#include "core/files/file_paths.h"

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

std::string Path_Query;
std::int16_t Path_Found;

namespace {
void Reset_Paths() {
    Path_Query.clear();
    Path_Found = 0;
}
const basic::Shared_State_Reset paths_reset{&Reset_Paths};

bool Is_Wildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }
}  // namespace

std::string Bare_File_Name(const std::string& path) {
    std::string name = path;
    // A shorter name must skip this, as size() - 4 would wrap round and substr would throw. Just
    // the two spellings are cut: "User\a.tca" ends as "a", but "a.Tca" keeps its ending.
    if (name.size() >= 4) {
        const std::string tail = name.substr(name.size() - 4);
        if (tail == ".tca" || tail == ".TCA") name.resize(name.size() - 4);
    }
    // Paths in stored drawings use "\"; paths chosen on this system use "/".
    const auto cut = name.find_last_of("\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

void File_Name_Parts() { Msg_Text = Bare_File_Name(Cur_File); }

void Path_Exists() {
    // Cleared first, so that each early return below already answers 0.
    Path_Found = 0;
    if (Path_Query.empty()) return;
    std::string folder;
    std::string name = Path_Query;
    const auto cut = Path_Query.find_last_of("\\/");
    if (cut != std::string::npos) {
        folder = Path_Query.substr(0, cut + 1);
        name = Path_Query.substr(cut + 1);
    }
    // A path that ends in a separator, such as "User\", names no file.
    if (name.empty()) return;
    if (Is_Wildcard(name)) {
        // A pattern without a folder part is looked up in ".", and one match without a leading dot
        // is enough.
        for (const auto& match : basic::Dir_List(folder.empty() ? "." : folder, name))
            if (match[0] != '.') Path_Found = -1;
        return;
    }
    // Hidden files (a leading dot on this system) do not count.
    if (name[0] == '.') return;
    if (basic::File_Exists(Path_Query)) Path_Found = -1;
}

// An empty query gives 0 without asking the file system, since && binds tighter than the
// conditional.
void Folder_Exists() { Path_Found = !Path_Query.empty() && basic::Folder_Exists(Path_Query) ? -1 : 0; }

void Folder_Create() {
    if (!Path_Query.empty()) basic::Folder_Create(Path_Query);
}

void Killed_Writes_Remove() {
    // The program folder is taken without its subfolders, the three below with theirs.
    basic::Write_Leftovers_Remove("", false);
    for (const char* folder : {"User", "temp", "書庫"}) basic::Write_Leftovers_Remove(folder, true);
}
