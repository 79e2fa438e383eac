// The drawing's identity: its file (Cur_File) and its own file (Drawing_Own_File). Every part of
// the program reads them; only the doors below write them, so an assignment anywhere else does
// not compile. The changed mark, Modified (core/model/tables.h), stays a register: every step
// marks it (the backup's write sets -1), a save and a road's naming clear or set it
// (app/drawing_replace.h), and a put-back here gives back the one kept.
#pragma once

#include <cstdint>
#include <string>

enum class Replace_Road;

// The drawing's name: a full path, or a bare name for a drawing of no file of the user's (a kept
// copy, a new drawing); "" for none. The title shows its bare name and the save proposes it.
extern const std::string& Cur_File;

// The file this drawing was read from or last saved to in this run, as a full path; empty for a
// drawing that has none (a new drawing, a kept copy, a file of another kind, one a start
// restored). The save replaces this file without asking and asks before it replaces any other:
// Cur_File names the drawing and is never trusted so.
extern const std::string& Drawing_Own_File;

// The identity as a keep holds it.
struct Drawing_Identity_Kept {
    std::string file;
    std::string own_file;
    std::int16_t modified = 0;
};

// ---- The doors ----

// The identity now: a window that puts another drawing into the tables for a while keeps it, as
// an undo snapshot keeps its names.
Drawing_Identity_Kept Drawing_Identity_Keep();

// The identity back as kept: a keep's put-back (Drawing_Kept, the working states' keep) and an
// undo slot's restore give
// the drawing back under the names it had. Writes Cur_File, Drawing_Own_File, Modified.
void Drawing_Identity_Put_Back(const Drawing_Identity_Kept& kept);

// The name a backup file kept (its name record, or the name it cut, known whole): the drawing a
// backup restores is called what it was called when the backup was written; the road that
// restored it names its own file (Drawing_Named). Writes Cur_File.
void Drawing_Identity_Backup_Name(const std::string& name);

// The name the settings kept from the last run, read at the start: the backup's name record is
// told by it (a path the record cut is known whole from it) until the start's road names the
// drawing. Writes Cur_File.
void Drawing_Identity_Settings_Name(const std::string& name);

// A drawing file an open reads is called by its path while the read runs: the read's messages,
// its history copy, the backup and the undo snapshot the open takes name it. The road's
// Drawing_Named then names the drawing for good; a read that fails puts back the identity kept
// before it. Writes Cur_File.
void Drawing_Identity_Reading(const std::string& path);

// The naming of the drawing by a road that replaced it or by a save, with the title, the save's
// proposal and the backup that go with it (app/drawing_replace.h): only those two hold the key.
class Drawing_Naming_Key {
    Drawing_Naming_Key() = default;
    friend void Drawing_Named(Replace_Road road, const std::string& source);
    friend void Drawing_Saved_As(const std::string& path);
};
// Writes Cur_File and Drawing_Own_File.
void Drawing_Identity_Named(Drawing_Naming_Key, const std::string& file, const std::string& own_file);
