// The files of the picture library: shelves of numbered entries (thumbnail, detail image,
// drawing, document), the two image stores of numbered pictures and the exchange folder.
// Paths are the program's own (relative to the program folder, "\" separated):
//
//     shelf entry n of shelf L:  L\t<n>.jpg  L\v<n>.jpg  L\図面\<n>.tca  L\書類\<n>.jcc
//     image-store entry n:       <store><n>.jpg         (store = "書庫\画像1\" or "書庫\画像2\")
//     exchange folder:           書庫\ClipBox\t.jpg, v.jpg, 図面.tca, 書類.jcc
//     blank thumbnail:           書庫\書庫1\t0.jpg
#pragma once

#include <string>

constexpr const char* Blank_Thumbnail = "書庫\\書庫1\\t0.jpg";
constexpr const char* Clip_Folder = "書庫\\ClipBox";

// A drawing shelf: a path beginning with "書庫\書庫", or "書庫1".
bool Is_Shelf(const std::string& folder);
// "書庫\画像1\" or "書庫\画像2\".
bool Is_Image_Store(const std::string& folder);

// The four files of a shelf entry, in the order the operations take them.
enum class Entry_Part { Thumbnail, Detail, Drawing, Document };
std::string Entry_Path(const std::string& shelf, int n, Entry_Part part);
// The entry's drawing when `doc_kind` is "図面", else its document.
std::string Entry_Kind_Path(const std::string& shelf, int n, const std::string& doc_kind);
// The swap marker picture of a shelf or an image store.
std::string Swap_Marker(const std::string& folder);
// The picture a grid cell shows for entry n: the entry's thumbnail (shelf) or image (store)
// when it exists, else the blank thumbnail.
std::string Cell_Picture(const std::string& folder, int n);

// Deletes the entry's files that exist (thumbnail, detail, drawing, document; a store's
// image). Entry 0 of a shelf is refused: it is the blank thumbnail every library shows.
// False when the entry was refused or a file could not be deleted.
bool Entry_Delete(const std::string& folder, int n);

// Swaps entries a and b of a shelf (all four files) or an image store. A file present under
// one number only moves to the other. The renames go through temporary names in the entry's
// drawing/document folder (the store's own folder); when one fails, the renames done so far
// are undone and false is returned. `a_thumb`/`b_thumb` tell whether each thumbnail (store
// image) existed before the swap.
bool Entry_Swap(const std::string& folder, int a, int b, bool* a_thumb = nullptr, bool* b_thumb = nullptr);

// Empties the exchange folder of its four files, then copies the entry's files that exist
// into it. False when a copy failed.
bool Clip_Export(const std::string& shelf, int n);
// Copies the exchange folder's files that exist onto the entry (overwriting). Entry 0 is
// refused. False when refused or a copy failed.
bool Clip_Import(const std::string& shelf, int n);

// The target of a picture registration: mode 10 the store image, 11 the thumbnail, 12 the
// detail image; "" for other modes.
std::string Register_Target(const std::string& folder, int n, int mode);
// Copies an existing picture `source` onto `target` (overwriting). A missing or empty source
// copies nothing; entry 0 of a shelf is refused. False when nothing was copied.
bool Picture_Register(const std::string& source, const std::string& folder, int n, int mode);

// Writes the open drawing (layer 1) to `path` as a version 5 drawing file whose record 0 is
// `record0`: written in full to a temporary file and then renamed over the old one, so a
// failure keeps the old file. Sets Layer_Count to 1. False on failure.
bool Library_Save(const std::string& path, const std::string& record0);

// Creates the image stores and the exchange folder when missing; a newly created exchange
// folder gets copies of the blank thumbnail as t.jpg and v.jpg. Returns the first folder
// that could not be created, or "".
std::string Library_Folders_Create();
