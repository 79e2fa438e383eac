// The one way the drawing is replaced. Every road that puts another drawing in place of the one
// shown (an open, a browser's copy, the library, an import of another kind, a new drawing, a
// template, a step back across an open, the start's restore) passes Drawing_Replace, which asks about unsaved
// work, lets the road put its drawing into the tables and then says what the drawing now is:
// its file (Cur_File, the name the title shows and the save proposes), its own file
// (Drawing_Own_File, the only file a save replaces without asking), the title and the changed
// mark.
#pragma once

#include <functional>
#include <string>
#include <vector>

// What a road reads, and so what the drawing it puts in place is called.
enum class Drawing_Source {
    Drawing_File,   // a drawing file: it becomes the drawing's own, unless it is one of the
                    // copies the program keeps in its User folder (then as Kept_Copy)
    Kept_Copy,      // a copy the program kept: named by its bare name, no own file
    Other_Kind,     // a file of another kind (DXF, text): named by its path without the suffix,
                    // so that the save proposes a drawing beside it; no own file
    New,            // an empty drawing, named as the road names it ("新規作成"); no own file
    Backup,         // a backup file read back: the name it kept; no own file
    Step,           // an undo step: the names its snapshot kept
    Unfiled,        // lines of no file (a template): the drawing keeps its name, no own file, and
                    // is changed when it has lines
};

enum class Replace_Road {
    Open_Dialog,        // " 開 く Ⅰ" (file menu and system menu)
    Command_Line,       // the drawing named when the program starts
    Open_Browser,       // " 開 く Ⅱ"
    Dated_Browser,      // the dated-save browser's opening
    Overwrite_Browser,  // " 上書き履歴"
    History_Pad,        // the tool pad's 履歴 browser
    Library,            // 書庫
    DXF,                // DXF開く (file menu, system menu, DXF palette)
    Text_Exchange,      // the text exchange file (file menu, system menu)
    Spec_Sheet,         // " 仕 様 書": the parked specification sheet
    New_Drawing,        // " 新規作成" (file menu and system menu)
    Undo_Step,          // a step back or forward (across an open)
    Start,              // the start's restore of the last run's drawing
    Template,           // the template panel's 確定: the template browsed put in place
};

struct Replace_Road_Row {
    Replace_Road road;
    const char* name;
    Drawing_Source source;
    bool asks;   // asks about unsaved work before the drawing is replaced
};

// Every road that replaces the drawing, as the user meets it.
const std::vector<Replace_Road_Row>& Replace_Roads();
const Replace_Road_Row& Replace_Road_Of(Replace_Road road);

// Replaces the drawing by `road`. A road that asks first offers to save unsaved work
// (Modified -1) with the question the open asks ("このデータは変更されています。", a yes saves
// through the save dialog); the drawing is replaced whatever the answer, as the open does. Then
// `put` puts the new drawing into the tables and names in `source` what it read (the path; a
// kept copy's label; "新規作成"; Cur_File for a restore) and returns true, or returns false
// when the drawing stays as it was (nothing named, nothing else changes). Then Drawing_Named.
// With `step_after` (a road whose `put` took the undo snapshot before) the new drawing is taken
// as an undo step too, its changed mark staying as named. Returns what `put` returned.
bool Drawing_Replace(Replace_Road road, const std::function<bool(std::string& source)>& put, bool step_after = false);

// What the drawing a road put into the tables is called, by the road's source: Cur_File, the
// own file, the title, the name the save dialog proposes, the changed mark (0 for a drawing file
// or a new drawing, -1 for one with lines and no file of its own; a restore keeps its own) and,
// for the drawing's own file that the settings cannot hold, the word that the next start will
// not know it. The backup written before it was named is written again with the name.
// Reads the road's row, `source`, Line_Count(1), Cur_File (restores); writes Cur_File,
// Drawing_Own_File (the identity's naming door, core/model/drawing_identity.h), Modified, the
// title, the dialog's name, the backup.
void Drawing_Named(Replace_Road road, const std::string& source);

// The drawing file a road is reading was read in part (its damaged lines passed over, lines
// outside the drawing's world or beyond a layer's capacity left out): the road's Drawing_Named
// names the drawing as a kept copy (its bare name, no own file, changed), so no save replaces
// the file unasked.
void Drawing_Read_In_Part();

// After a save wrote the drawing to `path`: that is its file and its own from now on, and the
// title and the dialog's name say so.
void Drawing_Saved_As(const std::string& path);

// What the save dialog proposes for the drawing: Cur_File when it is a full path in a folder
// that exists; otherwise its bare name, the name the title shows ("" for none).
std::string Drawing_Proposed_Name();

// Whether `path` lies in the program's User folder, where the backup and the copies the program
// keeps are (a file there is never the user's own drawing file).
bool In_User_Folder(const std::string& path);
