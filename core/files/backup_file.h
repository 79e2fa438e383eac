// Backup files under "user\" of the program folder: the current file name, the header entries
// 0..500 and layer 1 (version-5 body), no trailer. The main backup "user\BackUp" mirrors the
// drawing after every undo snapshot and at exit and is restored at start-up; "BackUp2" and
// "BackUp3" park whole drawings for some tools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/tables.h"
#include "core/model/undo.h"

// Selector of the file for the next Backup_Save or Backup_Load: "BackUp2", "BackUp3" or
// "BackUp4" (the same file as "BackUp3"); anything else is the main backup. Every call clears it.
extern std::string Backup_Name;

// The program-style path of the backup file that last failed to read, until a Backup_Save to
// it has first kept it aside (Damaged_File_Keep: "<file>.damaged", or a name of its own when a
// damaged copy kept before holds that one).
extern std::string Backup_Damaged;
// What the name record held of a current file the last Backup_Restore could not give back (a
// record full of a path that may have been cut there, and not the path Cur_File held): the
// drawing came back without a name, which the user is to be told; "" otherwise.
extern std::string Backup_Name_Lost;

// The program-style path of the backup file a selector chooses.
std::string Backup_Path(const std::string& selector);

// Whether the main backup is left as it is because the system refused to read it (the start
// told the user so): until it reads, no write replaces it.
bool Backup_Kept_Unread();

// Writes the backup file. Reads Backup_Name, Backup_Damaged, Cur_File, Lib_Folder, Prod_No,
// Lib_Slot, File_Header, layer 1; writes the file (and the ".damaged" copy of a backup that
// failed to read), File_Header 1, 2 and 50, Modified (-1), Backup_Name and Backup_Damaged ("").
// False when the file could not be written (the old file, if any, stays as it was), also when a
// damaged file could not be kept aside: it is not replaced then (the user has been told). While a
// view is in the tables (core/model/working_states.h) nothing is written and the file keeps
// the user's drawing of before the view (true); so does the main backup while a window works on
// a copy (a Window_Copy view), which keeps the drawing as last committed. The main backup holds
// the lines set aside (Backup_Set_Aside) before layer 1's. A main backup the last whole write
// left holding the same bytes (the header, layer 1 and the file's size unchanged since, nothing
// else written or read) is not written again (true).
bool Backup_Save();
// Backup_Save of the drawing as it stands, which the write does not mark as changed: Modified
// keeps its value (after an open, a history copy, a drawing named anew).
bool Backup_Save_As_Is();

// Hears whether the drafting steps are kept in the main backup: false from the first step whose
// backup could not be written, true from the first written after it; once each time it changes,
// on the thread that wrote (the step writer's own while steps are written behind).
using Backup_Keeping_Told = void (*)(bool kept);

// Backup_Save of a drafting step (an undo snapshot, a step back or forward). While the program
// runs its event loop (Backup_Steps_Behind), only the header's bytes are made at once: the body
// (from `layer1`, a snapshot of layer 1 as the tables hold it now, when given; else from the
// tables at once) and the file are made by a thread of its own while the step goes on (a
// millisecond or two), and every later read or write of a backup file waits for that write
// first. Otherwise it is written at once. A step whose snapshot and header are those the last
// step had written writes nothing: the push before a change finds the drawing the step before
// it wrote, so a step writes once, the drawing after it. A write that fails leaves the file of
// the step before, and `told` hears when steps stop or start again being kept.
void Backup_Save_Step(std::shared_ptr<const Undo_Snapshot> layer1 = nullptr, Backup_Keeping_Told told = nullptr);
// The first push after a whole write of the main backup (an open, a save, a history copy) finds
// out whether layer 1 is still the drawing that write wrote, from the whole layer: done ahead
// while the program waits, it leaves that push a comparison of its snapshot with one taken now,
// which shares its lines. Changes nothing a write makes. Reads layer 1.
void Backup_First_Push_Prepare();
// Heard after every whole write of the main backup that left its digest for the first push,
// whichever road made it: the program hands Backup_First_Push_Prepare to its wait there. None
// heard at first and after a reset of the shared state.
using Backup_Whole_Written = void (*)();
void Backup_Whole_Written_Hear(Backup_Whole_Written hear);
// How many times the backup has read the whole of layer 1 for its digest so far (the work a
// step may leave to the wait).
std::uint64_t Backup_Layer1_Digests();
// Whether the last step's backup was written (true before the first step); after
// Backup_Writes_Wait for a step written behind.
bool Backup_Steps_Kept();
// Whether Backup_Save_Step writes behind the step (off at start); turning it off waits for the
// write under way.
void Backup_Steps_Behind(bool behind);
// Waits for the write of a step under way to end (the program's end waits for it).
void Backup_Writes_Wait();

// Sets layer 1's lines as they are now aside, while the drafting tools work on a range of the
// drawing apart from them and the lines themselves wait in the file "BackUp3": until that file
// is read back (Backup_Restore of "BackUp3" or "BackUp4"), every write of the main backup holds
// these lines followed by layer 1's, the drawing that reading them back and adding the range to
// them gives. So a kill while the range is worked on loses neither part, and the start restores
// the whole drawing. Reads layer 1.
void Backup_Set_Aside();

// Whether lines are set aside (Backup_Set_Aside) and not read back yet.
bool Backup_Set_Aside_Held();
// The lines set aside put into layer 1 before its own lines, as the main backup holds them: the
// whole drawing a range worked on apart belongs to. False, nothing changed, when none are set
// aside or the two would pass the layer's capacity. Writes layer 1's lines.
bool Backup_Set_Aside_Into_Tables();
// The tables hold the range's own lines again (the caller put them back): the main backup takes
// the lines set aside before them again.
void Backup_Set_Aside_Out_Of_Tables();

// The bytes Backup_Save writes for the drawing as it is now (a whole drawing kept in memory).
// Reads what Backup_Save reads; writes File_Header 1, 2 and 50 as it does.
std::string Backup_Bytes();

// The largest backup the program writes: the name record and records 0..500, one layer of 500
// outline items of 33 points and of the lines set aside followed by a layer's own (twice
// Line_Capacity) of 33 points each; some 2.2 MB. A larger file is no backup of this program and is
// not read into memory.
constexpr std::int64_t Backup_File_Most =
    (1 + Header_Capacity + 1) * std::int64_t{Header_Width} + 2 +
    (2 + Item_Capacity * std::int64_t{4 * 2 + 2 + Point_Capacity * 8}) +
    (2 + 2 * Line_Capacity * std::int64_t{7 * 2 + 2 + Point_Capacity * 8 + 4 + Line_Name_Width});

// Why the last Backup_Restore read nothing of a file that is there (Backup_Status::Damaged).
enum class Backup_Unread {
    No,            // it was read (or there is none)
    Not_A_File,    // a folder, a device or a pipe (or a link to one) stands at its name
    Unreadable,    // the system refused the read (no permission, an I/O error)
    Too_Large,     // larger than any backup the program writes (Backup_File_Most)
};
extern Backup_Unread Backup_Not_Read;

enum class Backup_Status {
    Restored,  // the whole file was read back
    Missing,   // no such file: the empty state was restored
    Partial,   // damaged inside the drawing: every item and line that reads whole was restored
    Damaged,   // damaged before the drawing began, nothing in it readable, or the file not read
               // at all (Backup_Not_Read): nothing changed but Backup_Name
};

// Reads a backup file back into the tables (Backup_Load in app/file_menu.h also shows it in
// the drafting window). The file's name record keeps 100 bytes: a longer current file comes
// back whole when Cur_File already holds it (the settings keep it whole), and as no file
// otherwise (Record_Path; Backup_Name_Lost keeps what the record held). Reads Backup_Name,
// Cur_File and the file; writes Backup_Damaged, Backup_Name_Lost, Cur_File, File_Header,
// Layer_Count (at least 1), the layers read, Lib_Folder, Prod_No, Lib_Slot, Backup_Name ("").
// A missing file restores the empty state (no file name, empty header, no layer read). A file
// damaged inside its layers restores the name, the header, the items read whole before the
// damage and every line of its last layer that reads whole, before and after a damaged line
// (a point that is no number, a record cut or with a wrong point count); how many lines were
// passed over goes to `lines_skipped`, how many whole line records lie after the lines the
// file's count states (not read) to `lines_past`. One damaged before the layers, or one in which
// no line reads whole, changes nothing but Backup_Name (and a Layer_Count of 0 becomes 1): its
// records are no header of the program's. In a file damaged inside its layers a header record
// that is no text is taken as empty. A file that is there but cannot be read (Backup_Not_Read)
// is told as damaged. Any of these sets Backup_Damaged to the file's path, so that no write
// replaces it before it is kept aside.
Backup_Status Backup_Restore(int* lines_skipped = nullptr, int* lines_past = nullptr);
// The tables from bytes Backup_Bytes gave, as Backup_Restore reads a file (Backup_Damaged and
// Backup_Name stay as they are).
Backup_Status Backup_Restore_Bytes(const std::string& bytes, int* lines_skipped = nullptr, int* lines_past = nullptr);
// The number of lines of a backup file's drawing when the whole file reads back; -1 when the
// file is missing or damaged. Reads the file of `selector` only (nothing else changes).
int Backup_Whole_Lines(const std::string& selector);

// Line `line` of layer 1 as a body holds it.
struct Body_Line;
Body_Line Layer1_Line(int line);
