// The program data files that read damaged, kept aside before they are replaced.
#include "core/files/damaged_file.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/kept_copy.h"

namespace {

// Keeps two tables for the whole run, both keyed by the program path: the files marked as damaged,
// and the copy last made of each. A damaged read sets a mark, and the keep-aside step before a
// rewrite consumes it. A failed copy leaves the mark, so the next write tries again.
constexpr const char* Damaged_Suffix = ".damaged";

std::set<std::string, std::less<>>& Damaged() {
    static std::set<std::string, std::less<>> files;
    return files;
}
// The copy last kept of each file.
std::map<std::string, std::string, std::less<>>& Kept() {
    static std::map<std::string, std::string, std::less<>> copies;
    return copies;
}
const basic::Shared_State_Reset damaged_reset{[] {
    Damaged().clear();
    Kept().clear();
}};

}  // namespace

void Damaged_File_Mark(std::string_view program_path) { Damaged().emplace(program_path); }

bool Damaged_File_Keep_Aside(std::string_view program_path) {
    const auto found = Damaged().find(program_path);
    if (found == Damaged().end()) return true;
    // A file no longer there has nothing left to lose.
    if (basic::File_Exists(program_path)) {
        const std::filesystem::path file = basic::Resolve_Path(program_path);
        const Kept_Copy kept = Keep_Copy_Of_File(Copy_Road::Damaged_Aside, program_path, file.parent_path().string(),
                                                 file.filename().string(), Damaged_Suffix);
        if (!kept.go_on) return false;
        Kept().insert_or_assign(std::string(program_path), kept.path);
    }
    // Reached when the copy was made or the file is gone, so later writes go straight through
    // until a new mark is set.
    Damaged().erase(found);
    return true;
}

std::string Damaged_File_Aside_Name(std::string_view program_path) {
    const auto kept = Kept().find(program_path);
    // A pending mark outranks the remembered copy: the file was damaged again, and its next copy
    // will take another name.
    if (!Damaged().contains(program_path) && kept != Kept().end()) return kept->second;
    const std::filesystem::path file = basic::Resolve_Path(program_path);
    return Kept_Copy_Name(file.parent_path().string(), file.filename().string(), Damaged_Suffix);
}
