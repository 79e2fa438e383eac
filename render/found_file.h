// A program file looked up as a directory listing finds it.
#pragma once

#include <string>
#include <string_view>

// The file of a program path ("temp\moov.cur") when it is there under that very name; ""
// otherwise.
std::string Found_File(std::string_view program_path);
