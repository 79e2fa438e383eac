// Small path services of the shared module: the bare name of the current file and existence
// tests and creation of files and folders. The path goes in Path_Query, the answer comes back
// in Path_Found (-1 yes, 0 no) or, for the bare name, in Msg_Text.
#pragma once

#include <cstdint>
#include <string>

extern std::string Path_Query;
extern std::int16_t Path_Found;

// Msg_Text = the part of Cur_File after its last folder separator, without a final ".tca"
// or ".TCA". Reads Cur_File; writes Msg_Text.
void File_Name_Parts();
// Path_Found = -1 when Path_Query names an existing ordinary file (a wildcard pattern counts
// when any ordinary, non-hidden file matches), else 0. Reads Path_Query; writes Path_Found.
void Path_Exists();
// Path_Found = -1 when Path_Query names an existing folder, else 0.
void Folder_Exists();
// Creates the folder Path_Query (and missing parents); an existing folder is left as it is.
void Folder_Create();

// The bare name of a path as File_Name_Parts computes it.
std::string Bare_File_Name(const std::string& path);

// Removes what writes the program was killed in left in its own folders: the temporary files
// (basic::Write_Leftovers_Remove) in the program folder and in its folders User, temp and 書庫
// and theirs, never a file of another name nor one a running write holds. The start calls it;
// a folder of the user's is cleaned by the next write in it.
void Killed_Writes_Remove();
