// Program data files that read damaged. Such a file is rewritten later from the part of it that
// could be read, which would lose the rest for good; so the first write that replaces it keeps
// the damaged bytes aside as "<file>.damaged", from where they may still be rescued.
#pragma once

#include <string_view>

// Notes that the file at the program path read damaged (a later damaged read of it replaces the
// copy that the next write keeps aside).
void Damaged_File_Mark(std::string_view program_path);
// Before a write replaces the file: a noted file is copied to "<file>.damaged" and forgotten.
void Damaged_File_Keep_Aside(std::string_view program_path);
