// The picture library's entry files: paths, delete, swap, the exchange folder, picture
// registration and the library's own drawing writer.
#include "library/entry_files.h"

#include <utility>
#include <vector>

#include "core/basic/paths.h"
#include "core/files/drawing_file.h"
#include "core/model/tables.h"

namespace {

// Turns a folder and an entry number into file paths and does the file work on them: deleting,
// swapping, copying through the exchange folder and registering pictures. Is_Image_Store picks the
// layout: a store keeps one image per number, and any other folder is handled as a shelf with four
// files per entry. Entries may lack some of their files, so existence is tested before a file is
// moved, copied or deleted. Only a swap takes back its finished steps on failure; delete, export
// and import carry on with the remaining files and report false at the end.
constexpr Entry_Part All_Parts[] = {Entry_Part::Thumbnail, Entry_Part::Detail, Entry_Part::Drawing,
                                    Entry_Part::Document};
// Clip_Export and Clip_Import pair these names with All_Parts by index, so both arrays must keep
// the same order.
constexpr const char* Clip_Names[] = {"t.jpg", "v.jpg", "図面.tca", "書類.jcc"};

std::string Clip_File(int index) { return std::string(Clip_Folder) + "\\" + Clip_Names[index]; }

// The store name already ends in a backslash, so none is added: "書庫\画像1\" and 7 give
// "書庫\画像1\7.jpg".
std::string Store_Image(const std::string& store, int n) { return store + std::to_string(n) + ".jpg"; }

// The temporary names a swap parks the two files under: drawings, thumbnails and detail
// images in the shelf's drawing folder, documents in its document folder, store images in
// the store itself. Entries are numbered, so these names never meet an entry's file.
std::pair<std::string, std::string> Swap_Temps(const std::string& folder, Entry_Part part) {
    if (Is_Image_Store(folder)) return {folder + "A.jpg", folder + "B.jpg"};
    if (part == Entry_Part::Document) return {folder + "\\書類\\A.jcc", folder + "\\書類\\B.jcc"};
    // Thumbnails, detail images and drawings share these two names. That works because Entry_Swap
    // finishes one part before it starts the next.
    return {folder + "\\図面\\A.tca", folder + "\\図面\\B.tca"};
}

// A path without a backslash gives an empty string, which Swap_Pair takes as no folder to create.
std::string Parent_Of(const std::string& path) {
    const auto cut = path.find_last_of('\\');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// Renames done by a swap, kept so a failure can take them back in reverse order.
class Rename_Log {
public:
    bool Rename(const std::string& from, const std::string& to) {
        // Only a rename that succeeded is logged, so Undo does not try to reverse a step that
        // never happened.
        if (!basic::File_Rename(from, to)) return false;
        done_.emplace_back(from, to);
        return true;
    }
    void Undo() {
        // Newest first, because each step relied on the names freed by those before it. If the
        // last of the four renames fails, b goes back to A, then B to b, then A to a.
        for (auto it = done_.rbegin(); it != done_.rend(); ++it) basic::File_Rename(it->second, it->first);
        done_.clear();
    }

private:
    std::vector<std::pair<std::string, std::string>> done_;
};

// Exchanges files a and b (either may be missing) through the temporary names.
bool Swap_Pair(Rename_Log& log, const std::string& a, const std::string& b,
               const std::pair<std::string, std::string>& temps) {
    // Both tests come before any rename, since the renames change what exists.
    const bool has_a = basic::File_Exists(a);
    const bool has_b = basic::File_Exists(b);
    if (has_a && has_b) {
        const std::string parent = Parent_Of(temps.first);
        // A shelf can hold two thumbnails without having a drawing folder yet, and their temporary
        // names lie in that folder.
        if (!parent.empty() && !basic::Folder_Exists(parent)) basic::Folder_Create(parent);
        // Each rename needs its target name free: b is vacated by the second step before A moves
        // there, and a by the first. The chain stops at the first failure and leaves the undoing
        // to the caller.
        return log.Rename(a, temps.first) && log.Rename(b, temps.second) && log.Rename(temps.first, b) &&
               log.Rename(temps.second, a);
    }
    if (has_a) return log.Rename(a, b);
    if (has_b) return log.Rename(b, a);
    // With neither file present there is nothing to exchange, which counts as success.
    return true;
}

}  // namespace

bool Is_Shelf(const std::string& folder) { return folder.starts_with("書庫\\書庫") || folder == "書庫1"; }

// The match is exact, closing backslash included; without it the same folder would be treated as a
// shelf.
bool Is_Image_Store(const std::string& folder) { return folder == "書庫\\画像1\\" || folder == "書庫\\画像2\\"; }

std::string Entry_Path(const std::string& shelf, int n, Entry_Part part) {
    const std::string number = std::to_string(n);
    switch (part) {
    case Entry_Part::Thumbnail: return shelf + "\\t" + number + ".jpg";
    case Entry_Part::Detail: return shelf + "\\v" + number + ".jpg";
    case Entry_Part::Drawing: return shelf + "\\図面\\" + number + ".tca";
    case Entry_Part::Document: return shelf + "\\書類\\" + number + ".jcc";
    }
    return {};
}

std::string Entry_Kind_Path(const std::string& shelf, int n, const std::string& doc_kind) {
    return Entry_Path(shelf, n, doc_kind == "図面" ? Entry_Part::Drawing : Entry_Part::Document);
}

std::string Swap_Marker(const std::string& folder) {
    // All shelves share the marker kept in 書庫\書庫1, while each image store has its own.
    return Is_Image_Store(folder) ? folder + "入替え.jpg" : std::string("書庫\\書庫1\\入替え.jpg");
}

std::string Cell_Picture(const std::string& folder, int n) {
    const std::string own = Is_Image_Store(folder) ? Store_Image(folder, n) : Entry_Path(folder, n, Entry_Part::Thumbnail);
    return basic::File_Exists(own) ? own : std::string(Blank_Thumbnail);
}

bool Entry_Delete(const std::string& folder, int n) {
    if (Is_Image_Store(folder)) {
        const std::string image = Store_Image(folder, n);
        // An image that is already missing counts as deleted.
        return !basic::File_Exists(image) || basic::File_Delete(image);
    }
    // Tested after the store branch, so the refusal of 0 and negative numbers applies to shelves
    // only.
    if (n <= 0) return false;
    bool all = true;
    for (Entry_Part part : All_Parts) {
        const std::string file = Entry_Path(folder, n, part);
        // A failure does not end the loop, so false can mean that some of the files are already
        // gone.
        if (basic::File_Exists(file) && !basic::File_Delete(file)) all = false;
    }
    return all;
}

bool Entry_Swap(const std::string& folder, int a, int b, bool* a_thumb, bool* b_thumb) {
    Rename_Log log;
    if (Is_Image_Store(folder)) {
        const std::string image_a = Store_Image(folder, a);
        const std::string image_b = Store_Image(folder, b);
        // Read before the swap moves the files, and filled in even when the swap then fails.
        if (a_thumb) *a_thumb = basic::File_Exists(image_a);
        if (b_thumb) *b_thumb = basic::File_Exists(image_b);
        if (Swap_Pair(log, image_a, image_b, Swap_Temps(folder, Entry_Part::Thumbnail))) return true;
        log.Undo();
        return false;
    }
    if (a_thumb) *a_thumb = basic::File_Exists(Entry_Path(folder, a, Entry_Part::Thumbnail));
    if (b_thumb) *b_thumb = basic::File_Exists(Entry_Path(folder, b, Entry_Part::Thumbnail));
    // One log spans all four parts, so a failure at the document also takes back the thumbnail,
    // detail image and drawing.
    for (Entry_Part part : All_Parts) {
        if (!Swap_Pair(log, Entry_Path(folder, a, part), Entry_Path(folder, b, part), Swap_Temps(folder, part))) {
            log.Undo();
            return false;
        }
    }
    return true;
}

bool Clip_Export(const std::string& shelf, int n) {
    // Emptied first so that a part this entry lacks is not left over from an earlier export and
    // imported with it.
    for (int i = 0; i < 4; ++i)
        if (basic::File_Exists(Clip_File(i))) basic::File_Delete(Clip_File(i));
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        const std::string file = Entry_Path(shelf, n, All_Parts[i]);
        if (basic::File_Exists(file) && !basic::File_Copy(file, Clip_File(i))) all = false;
    }
    return all;
}

bool Clip_Import(const std::string& shelf, int n) {
    if (n <= 0) return false;
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        // A part missing from the exchange folder leaves the entry's own file in place, so an
        // import can mix new and old parts.
        if (basic::File_Exists(Clip_File(i)) && !basic::File_Copy(Clip_File(i), Entry_Path(shelf, n, All_Parts[i])))
            all = false;
    }
    return all;
}

std::string Register_Target(const std::string& folder, int n, int mode) {
    switch (mode) {
    case 10: return Store_Image(folder, n);
    case 11: return Entry_Path(folder, n, Entry_Part::Thumbnail);
    case 12: return Entry_Path(folder, n, Entry_Part::Detail);
    // The empty path is how Picture_Register recognises an unknown mode.
    default: return {};
    }
}

bool Picture_Register(const std::string& source, const std::string& folder, int n, int mode) {
    const std::string target = Register_Target(folder, n, mode);
    if (target.empty() || source.empty() || !basic::File_Exists(source)) return false;
    if (mode != 10 && n <= 0) return false;
    return basic::File_Copy(source, target);
}

bool Library_Save(const std::string& path, const std::string& record0) {
    // Layer_Count stays 1 even when the write fails.
    Layer_Count = 1;
    return basic::Write_File_Atomic(path, Drawing_File_Bytes(record0, 5));
}

std::string Library_Folders_Create() {
    std::string failed;
    for (const char* folder : {"書庫\\画像1", "書庫\\画像2", Clip_Folder}) {
        if (basic::Folder_Exists(folder)) continue;
        if (!basic::Folder_Create(folder)) {
            // Only the first failure is reported, but the remaining folders are still tried.
            if (failed.empty()) failed = folder;
            continue;
        }
        // Reached only for a folder created just now, so pictures in an existing exchange folder
        // are not overwritten.
        if (std::string(folder) == Clip_Folder && basic::File_Exists(Blank_Thumbnail)) {
            basic::File_Copy(Blank_Thumbnail, Clip_File(0));
            basic::File_Copy(Blank_Thumbnail, Clip_File(1));
        }
    }
    return failed;
}
