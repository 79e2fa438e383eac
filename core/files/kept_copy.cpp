// The one writer of the copies kept for the user: a new name for each copy, the failure told.
#include "core/files/kept_copy.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"

namespace {
namespace fs = std::filesystem;

// A folder holds no more copies of one name than this; a name past it counts as taken.
constexpr int Names_Per_Copy = 9999;

Copy_Teller teller = nullptr;

// The copies made on their own whose last try failed and was told: road and first name.
std::set<std::string>& Told() {
    static std::set<std::string> told;
    return told;
}
const basic::Shared_State_Reset told_reset{[] { Told().clear(); }};

std::string Name(std::string_view stem, std::string_view suffix, int n) {
    std::string name(stem);
    if (n > 1) name += " (" + std::to_string(n) + ")";
    name += suffix;
    return name;
}

std::string Told_Key(Copy_Road road, const std::string& first) {
    return std::to_string(static_cast<int>(road)) + '\n' + first;
}

// Tells a failure (a copy made on its own once until one is kept again); whether to go on.
bool Tell(const Copy_Road_Row& row, const std::string& first, std::string_view protects) {
    if (row.on_its_own && !Told().insert(Told_Key(row.road, first)).second) return false;
    if (teller == nullptr) return false;
    return teller(Copy_Failure{row.road, first, protects.empty() ? std::string() : basic::Resolve_Path(protects).string()});
}

Kept_Copy Keep(Copy_Road road, std::string_view folder, std::string_view stem, std::string_view suffix,
               std::optional<std::string_view> bytes, std::string_view protects) {
    const Copy_Road_Row& row = Copy_Road_Of(road);
    const fs::path dir = basic::Resolve_Path(folder);
    const std::string first = (dir / Name(stem, suffix, 1)).string();
    const int names = row.fixed_name ? 1 : Names_Per_Copy;
    const fs::path written =
        bytes ? basic::Write_File_New(dir.string(), [&](int n) { return Name(stem, suffix, n); }, names, *bytes) : fs::path();
    if (written.empty()) return {std::string(), Tell(row, first, protects)};
    Told().erase(Told_Key(road, first));
    return {written.string(), true};
}
}  // namespace

const Copy_Road_Row& Copy_Road_Of(Copy_Road road) {
    for (const Copy_Road_Row& row : Copy_Roads)
        if (row.road == road) return row;
    return Copy_Roads[0];
}

void Kept_Copy_Teller(Copy_Teller told) { teller = told; }

Kept_Copy Keep_Copy(Copy_Road road, std::string_view folder, std::string_view stem, std::string_view suffix,
                    std::string_view bytes, std::string_view protects) {
    return Keep(road, folder, stem, suffix, bytes, protects);
}

Kept_Copy Keep_Copy_Of_File(Copy_Road road, std::string_view from, std::string_view folder, std::string_view stem,
                            std::string_view suffix) {
    std::string bytes;
    const bool read = basic::Read_File(from, bytes);
    return Keep(road, folder, stem, suffix, read ? std::optional<std::string_view>(bytes) : std::nullopt, from);
}

std::string Kept_Copy_Name(std::string_view folder, std::string_view stem, std::string_view suffix) {
    const fs::path dir = basic::Resolve_Path(folder);
    std::error_code ec;
    for (int n = 1; n <= Names_Per_Copy; ++n) {
        const fs::path name = dir / Name(stem, suffix, n);
        if (!fs::exists(fs::symlink_status(name, ec))) return name.string();
    }
    return (dir / Name(stem, suffix, 1)).string();
}
