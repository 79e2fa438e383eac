// The program data files that read damaged, kept aside before they are replaced.
#include "core/files/damaged_file.h"

#include <set>
#include <string>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"

namespace {

std::set<std::string, std::less<>>& Damaged() {
    static std::set<std::string, std::less<>> files;
    return files;
}
const basic::Shared_State_Reset damaged_reset{[] { Damaged().clear(); }};

}  // namespace

void Damaged_File_Mark(std::string_view program_path) { Damaged().emplace(program_path); }

void Damaged_File_Keep_Aside(std::string_view program_path) {
    const auto found = Damaged().find(program_path);
    if (found == Damaged().end()) return;
    basic::File_Copy(program_path, std::string(program_path) + ".damaged");
    Damaged().erase(found);
}
