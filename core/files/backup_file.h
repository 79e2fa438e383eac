// Backup files under "user\" of the program folder: the current file name, the header entries
// 0..500 and layer 1 (version-5 body), no trailer. The main backup "user\BackUp" mirrors the
// drawing after every undo snapshot and at exit and is restored at start-up; "BackUp2" and
// "BackUp3" park whole drawings for some tools.
#pragma once

#include <string>

// Selector of the file for the next Backup_Save or Backup_Load: "BackUp2", "BackUp3" or
// "BackUp4" (the same file as "BackUp3"); anything else is the main backup. Every call clears it.
extern std::string Backup_Name;

// The program-style path of the backup file a selector chooses.
std::string Backup_Path(const std::string& selector);

// Writes the backup file. Reads Backup_Name, Cur_File, Lib_Folder, Prod_No, Lib_Slot,
// File_Header, layer 1; writes the file, File_Header 1, 2 and 50, Modified (-1), Backup_Name ("").
void Backup_Save();

enum class Backup_Status {
    Restored,  // the whole file was read back
    Missing,   // no such file: the empty state was restored
    Damaged,   // truncated, or a count out of range: nothing changed but Backup_Name
};

// Reads a backup file back into the tables (Backup_Load in app/file_menu.h also shows it in
// the drafting window). Reads Backup_Name and the file; writes Cur_File, File_Header,
// Layer_Count (at least 1), the layers read, Lib_Folder, Prod_No, Lib_Slot, Backup_Name ("").
// A missing file restores the empty state (no file name, empty header, no layer read); a
// damaged file changes nothing but Backup_Name (and a Layer_Count of 0 becomes 1).
Backup_Status Backup_Restore();
