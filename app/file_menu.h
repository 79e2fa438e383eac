// The file menu and the start-up steps that read and write drawings: the open and save
// dialogs, the reads that then fit and redraw the view, the messages that report a failure.
// The byte formats and the table work under them are core/files.
#pragma once

#include <functional>
#include <string>

#include "core/files/backup_file.h"
#include "core/files/drawing_file.h"
#include "core/files/dxf_import.h"
#include "core/files/text_exchange.h"
#include "core/model/drawing_identity.h"

// ---- drawings ----

// Asks for a file name and writes layer 1 as a drawing file: version "5" when Cmd_Name is
// "保存_New", else version "2". The dialog proposes the drawing's name as the title shows it
// (Drawing_Proposed_Name: Cur_File as a full path in a folder that exists, else its bare name),
// unless a caller proposed a full drawing path (a library entry) or the mode is "日時で保管".
// Only the drawing's own file (Drawing_Own_File, read or saved in this run) is replaced without
// the question the dialog asks before any other existing file. A path the settings cannot hold
// is told (Tell_Path_Not_Kept). Reads Cmd_Name, Mode_Name, the document kind, Prod_No,
// File_Header 51..500, layer 1, File_Tail, Cur_File, Drawing_Own_File. Writes a history copy,
// History_Reason, Autosave_Count; after a complete write only: Modified (0), Layer_Count (1),
// Cur_File and Drawing_Own_File (Drawing_Saved_As), Path_Query, the window title. A cancelled
// or failed save leaves the drawing marked as changed. Returns whether the file was written.
bool File_Save();

// Says that the drawing could not be written to `path`.
void Save_Failed_Message(const std::string& path);

// Asks for a drawing, specification sheet or picture and opens it, as the road " 開 く Ⅰ" that
// replaces the drawing (Drawing_Replace: the question about unsaved work first, then
// `before_dialog`, then the dialog). A picture (its suffix taken case-blind) becomes the canvas
// background; any other file is read as a drawing and replaces the tables (Drawing_Open), or is
// told why it was not opened. The drawing's names change only when a drawing was opened (as
// Drawing_Named names a drawing file: its own, unless it is a copy the program keeps). True when
// a drawing was opened.
bool File_Open_Dialog(const std::function<void()>& before_dialog = nullptr);

// Reads the drawing file named by Cur_File into the tables. Reads Cur_File, App_Dir, Lib_Slot;
// writes File_Header, Prod_No, Layer_Count, the tables of the layers read, File_Tail,
// History_Reason ("読込"), Autosave_Count (0) and the drafting window's boxes. Nothing changes
// when no line of the file could be read (Damaged); a newer version is refused with a message.
// A damaged file of which lines read whole (Partial) opens with them and tells how many it passed
// over; the road (Drawing_Replace) leaves such a drawing without a file of its own, so the file
// stays as it is, out of reach of a save.
// Lines outside the drawing's world are skipped and their number told (Drop_Outside_World_Told).
// What the drawing is then called is the road's (Drawing_Replace in app/drawing_replace.h).
Read_Status Drawing_Open();

// The one check of an opened drawing's lines: those outside the drawing's world
// (Line_In_World) in the layers in use are dropped, and their number told as read from `name`.
// Returns that number. Reads Layer_Count; writes the layers' lines.
int Drop_Outside_World_Told(const std::string& name);

// What an open says of the `lines` lines outside the drawing's world (Line_In_World) it skipped.
inline std::string Outside_World_Text(int lines) {
    return "座標が図面の範囲（±100 m）を超える線、または長さが 10 m を超える線 " + std::to_string(lines) +
           " 本は読み込んでいません。上書き保存すると、読み込まなかった線は失われます。";
}

// What a read says of a damaged file of lines: how many lines it read and how many damaged
// ones it passed over (together the lines the file states), and how many whole lines lay after
// those the file states, which it did not read.
inline std::string Damaged_Lines_Text(int read, int skipped, int past = 0) {
    if (skipped == 0 && past == 0)
        return "ファイルの一部が壊れていましたが、線 " + std::to_string(read) + " 本はすべて読み込みました。";
    std::string text = skipped == 0 ? "ファイルが壊れていたため、線の数が示す線 " + std::to_string(read) + " 本を読み込みました。"
                                    : "ファイルが壊れていたため、読めた線 " + std::to_string(read) +
                                          " 本を読み込みました。壊れていた線 " + std::to_string(skipped) +
                                          " 本は読み込めませんでした。";
    if (past > 0) text += "その後ろにあった線 " + std::to_string(past) + " 本は、線の数に入っていないため読み込んでいません。";
    return text;
}
// What an open adds of a damaged drawing it read in part.
inline constexpr const char* Damaged_Drawing_Kept_Text =
    "ファイルは元のまま残してあります。読み込んだ図面を保存するときは、別の名前を付けてください。";

// What the open and the save say of a drawing whose path the settings cannot hold
// (Path_Fits_Settings in app/options.h).
inline constexpr const char* Path_Not_Kept_Text =
    "この図面の場所（フォルダー名またはファイル名）には、設定ファイル（User\\Option）に書けない文字が含まれています。\n"
    "プログラムを終了するまではこの場所に保存しますが、次に起動したときはこの場所を覚えていません。\n"
    "次の起動でも続けて使うには、日本語と英数字だけの名前のフォルダーとファイルに保存してください。";
// What a restore says of a drawing whose path the backup's name record could not keep (a path
// longer than the record, which the settings did not hold: the program did not end as it ought).
inline constexpr const char* Name_Not_Restored_Text =
    "図面の場所（フォルダー名とファイル名）が長すぎて作業の控え（BackUp）に書ききれなかったため、"
    "図面は名前なしで復元しました。\n"
    "上は控えに残っていた場所の始めの部分です。この図面を残すときは、名前を付けて保存してください。";
// Tells Path_Not_Kept_Text when `path` does not fit the settings, once for each path in a row;
// says nothing otherwise.
void Tell_Path_Not_Kept(const std::string& path);

// Opens the drawing at `path`: Cur_File takes the path while the file is read
// (Drawing_Identity_Reading) and keeps it only when the drawing was opened; otherwise the
// identity and the drawing stay as they were.
Read_Status Open_Drawing_Named(const std::string& path);

// Says that the drawing at `path` is damaged and was not opened.
void Damaged_Drawing_Message(const std::string& path);
// The box of a drawing at `path` that could not be read, with the reason: damaged or missing
// (another status says nothing; a file written by a newer version has its own refusal).
void Tell_Read_Error(const std::string& path, Read_Status status);

// Reads another drawing file into layer 2, shifted below the current drawing's lines, and
// arms the import placement: the file chosen in the import dialog when Cmd_Name is
// "ダイアログを表示して他図取り込み", else `file` (an entry the library or the browser names).
// Reads Cmd_Name; writes layer 2, Layer_Count (2), Tool_Mode (32), Geo_X0/Geo_Y0 (0 and the
// shift). Nothing changes when the file cannot be read; the drawing keeps its identity.
Read_Status Import_Other_Drawing(const std::string& file = Cur_File);

// Opens the drawing that the program's argument Command_Line names (a path, in double quotes
// or not), the road "起動時の図面" of Drawing_Replace, and updates the window title; an empty
// argument opens nothing. A file that cannot be read (missing, damaged, a folder) is told in
// the "読込エラー" box of the open dialog.
void Startup_Open();

// ---- copies and backups ----

// Writes a version-5 copy named by date, time and the file-name label into
// "User\日時で保管\" (an empty label becomes "○○"). Reads the label and what Dated_Copy reads;
// writes Layer_Count (1). Returns false when the copy could not be written.
bool Dated_Save();

// When the overwrite-history setting is on, Overwrite_Copy. Reads the setting and what
// Overwrite_Copy reads; writes Msg_Text, Path_Found. False when the save must not replace the
// file (its old version could not be kept, and the user chose not to replace it).
bool Overwrite_History();

// What the program tells of a copy kept for the user that could not be written
// (core/files/kept_copy.h; app/kept_copies.cpp installs the teller with the shared state): the
// save failure box for a dated copy, a warning for the history and for a damaged file kept
// aside, and for the old version of a file a save replaces a question whether to replace it
// all the same (No the default).
inline constexpr const char* History_Not_Kept_Text =
    "図面を履歴に残せませんでした（ディスクの空きや書込の許可を確かめてください）。\n"
    "書き込めるようになるまで、履歴は残りません。";
inline constexpr const char* Overwrite_Not_Kept_Text =
    "上書きする前のこのファイルを、上書き履歴に残せませんでした（ディスクの空きや書込の許可を確かめてください）。\n"
    "このまま上書きすると、前のファイルは残りません。上書きしますか？";
inline constexpr const char* Damaged_Not_Kept_Text =
    "壊れていたこのファイルを、次の名前で残せませんでした（ディスクの空きや書込の許可を確かめてください）。\n"
    "残せるようになるまで、このファイルは書き換えません。";

// Reads a backup file back (Backup_Restore) and shows it: the window title, the boxes and,
// when its library slot has one, the library thumbnail. Reads Backup_Name and the file; writes
// what Backup_Restore writes, Path_Query and the drafting window's title, boxes and thumbnail.
// A file damaged before its drawing changes nothing but Backup_Name (and Backup_Damaged); one
// damaged inside it shows what Backup_Restore restored of it. Either damage is told in a box:
// how many lines were restored and where the file is kept. A drawing restored without the name
// the record could not hold (Backup_Name_Lost) is told too (Name_Not_Restored_Text).
// Returns how the file read.
Backup_Status Backup_Load();
// Whether the drawing in the tables (the one a start restored from the backup) is work not
// saved: a drawing with lines and no file it was read from or saved to (or one that no longer
// reads), or one that differs from its file Cur_File (its lines as an open sets them, the
// product number, the specification entries). Reads Cur_File, the file, layer 1, Prod_No, File_Header; the tables
// are as they were afterwards.
bool Drawing_Unsaved();
// Shows the drawing a restore put into the tables as Backup_Load does.
void Backup_Show();

// Whether the User folder, where the backup and the settings are kept, can be written (a probe
// file is written and deleted); when it cannot, the user is told (Unwritable_Folder_Text).
bool User_Folder_Check();
inline constexpr const char* Unwritable_Folder_Text =
    "このフォルダーに書き込めないため、作業の控え（BackUp）と設定（Option）を残せません。\n"
    "図面はファイルメニューの保存で別の場所に保存してください。";

// At the close: when the backup or the settings could not be written, tells the user and
// offers to save the drawing elsewhere (File_Save in the newest version, the dialog proposing
// its name in the drawing's folder, else the home folder) before the program ends; a save
// that fails or is cancelled brings the offer back. Writes Cmd_Name and the dialog's file
// name when the offer is taken.
void Offer_Save_Elsewhere(bool backup_written, bool settings_written);

// ---- the text exchange file ----

// Asks for a file name with the drafting window's save dialog and writes the file; a failed
// write shows the error box of the text export.
// Reads the dialog and layer 1's lines; writes the chosen file.
void Net_Save_Text();
Net_Text_Status Net_Save_Text_File(const std::string& path);

// Asks for a file with the open dialog and reads it into layer 1, as the road "テキスト読込" that
// replaces the drawing (Drawing_Replace: the question about unsaved work before the dialog; the
// drawing is named by the file's path without its suffix and has no file of its own).
// Takes an undo snapshot before and after (so the drawing is marked as changed); the records
// read replace lines 1..k of layer 1 and Line_Count(1) = k. After "EOF" the view is fitted and
// redrawn; at the end of a file without it a history copy ("読込") is written instead; after a
// malformed record the view is fitted and redrawn. Writes the lines of layer 1, Line_Count(1),
// History_Reason, Autosave_Count, Cur_Layer (1), the view.
void Net_Open_Text();
Net_Text_Status Net_Open_Text_File(const std::string& path);

// ---- DXF ----

// Asks for a DXF file with the drafting window's file dialog and imports it, as the road
// "DXF開く" that replaces the drawing (Drawing_Replace: the question about unsaved work before
// the dialog; the drawing is named by the file's path without its suffix and has no file of its
// own); a cancelled dialog changes nothing. A file read in part, with entities that could not be read (their
// number), giving no line, or holding more lines than layer 1 takes (the number left out) is
// reported; then the keyboard goes back to the canvas.
// Reads the dialog; writes what DXF_Import_File writes.
void DXF_Import();

// Imports the DXF file at `path` (a program path, see basic::Resolve_Path), the same road as
// DXF_Import without its dialog (the question about unsaved work first). Takes an undo snapshot before and after and so marks the drawing as changed; empties the
// line tables of all layers and leaves four outline items on each; writes layer 1's lines,
// Group_Value, Group_Id, Id_Digits, Cur_Line, Cur_Layer (1), the upper entry box (the number
// of lines) and the view (fit to all lines). The number of the file's lines that layer 1 had
// no room for goes to `lines_left_out`, the number of entities that could not be read to
// `entities_skipped`. A file that gives no line (No_Entity, Not_Read) changes nothing.
DXF_Status DXF_Import_File(const std::string& path, int* lines_left_out = nullptr, int* entities_skipped = nullptr);
