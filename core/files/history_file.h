// Copies of the drawing the program writes on its own: the rotating history "User\履歴\0.tca"
// .. "200.tca" (200 the newest), dated copies in "User\日時で保管\", copies of overwritten files
// in "User\上書き履歴\" and the hand-over file "Quisel-data.tca" of the template collections.
#pragma once

#include <string>

// The date-and-time pattern of the copies' labels and names.
constexpr const char* Copy_Date_Pattern = "yy年mm月dd  hh時mm分";

// Renumbers the history down by one (0.tca is dropped) and writes the drawing as the new
// 200.tca, its line points centred on the bounding box of the line points. Reads
// History_Reason, Lib_Folder, Prod_No, Lib_Slot, File_Header, layer 1; writes the history
// files, File_Header 0, 1, 2 and 50, layer-0 points of slots 1..Line_Count(1), Box_X1..Box_Y2
// (bounding box) and Pt_X0/Pt_Y0 (centre). Copies that are missing are skipped. 200.tca is
// written as a kept copy (core/files/kept_copy.h): never over a 200.tca the renumbering left,
// and a failure is told. Returns whether it was written.
bool History_Save();

// Writes a version-5 copy named by date, time and `label` into "User\日時で保管\" (Dated_Save
// in app/file_menu.h takes the label from the drafting window), a kept copy: a second one within
// the same minute takes a name of its own, and a failure is told. Reads Cur_File, Prod_No,
// File_Header 51..500, layer 1, File_Tail; writes Layer_Count (1). Returns false when the copy
// could not be written; the drawing is unchanged then.
bool Dated_Copy(const std::string& label);

// When Path_Query names an existing file, keeps that file, the version a save is about to
// replace, as "User\上書き履歴\" + date and time + " ： " + its own bare name + ".tca" (a
// kept copy; Overwrite_History in app/file_menu.h does so when the overwrite-history setting is
// on). Reads Path_Query; writes Msg_Text (the bare name), Path_Found. False when the copy could
// not be kept and the user did not choose to replace the file all the same: the save must not
// replace it then.
bool Overwrite_Copy();

// Writes the hand-over file "Quisel-data.tca" in the program folder: File_Header 0..500 and
// layer 1. Writes Layer_Count (1).
void Template_Save();

// The path (program-style) of history copy n.
std::string History_Path(int n);
