// Program data files that read damaged. Such a file is rewritten later from the part of it that
// could be read, which would lose the rest for good; so the first write that replaces it keeps
// the damaged bytes aside as "<file>.damaged" (core/files/kept_copy.h: a file of that name kept
// before stays, and the copy takes "<file> (2).damaged" ...), from where they may be rescued.
#pragma once

#include <string>
#include <string_view>

// Notes that the file at the program path read damaged (a later damaged read of it, after it was
// kept aside, is kept aside again under a name of its own).
void Damaged_File_Mark(std::string_view program_path);
// Before a write replaces the file: a noted file is copied aside and forgotten. False when it
// could not be copied (the user has been told): the file must not be replaced then, and stays
// noted for the next write.
bool Damaged_File_Keep_Aside(std::string_view program_path);
// The full path of the damaged file's copy, to tell the user where it is kept: for a noted file
// the name its copy will take, else the copy last kept of it in this run.
std::string Damaged_File_Aside_Name(std::string_view program_path);
