// The two file layouts of the template library: the binary store "temp\template\Auto"
// (pages 0..28) and the exchange text file (pages 1..28, CRLF lines, "EOF" at the end).
// Pure byte conversions; the panel reads and writes the files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generators/autopanel/template_library.h"

inline constexpr const char* Template_Store_File = "temp\\template\\Auto";

// The store: int16 header 1, then per page 0..28 and slot 1..28 the line count and the line
// records (7 attributes, point count, points, group, 50-byte name).
std::string Template_Store_Bytes(const Template_Library& library);
// Reads a store into the library. The header is read and dropped. Every slot that reads whole
// is taken, and of damaged slots (a count past its capacity or its lines, a line record that is
// not whole or fails the line check), however many and wherever they lie, every line that reads
// whole, each in its own slot, no more than a count in range states; the reading goes on with
// the slots after them where they read whole to the end of the store. The slots not read keep
// their contents and their numbers in store order (page 0 slots 1..28 as 0..27, page 1 ..) go
// to `unread`. False when the store was damaged.
bool Template_Store_Read(std::string_view bytes, Template_Library& library, std::vector<int>* unread = nullptr);

// The exchange text: per page 1..28 and slot 1..28 the line count, then per line the point
// count, X and Y of each point, the 7 attributes, the group and the 50-byte name; then "EOF".
std::string Template_Text_Bytes(const Template_Library& library);
// Reads an exchange text (the file's bytes, system code page) into pages 1..28, as the store is
// read: every slot and line that reads whole is taken. False when the text was damaged.
bool Template_Text_Read(std::string_view text, Template_Library& library);
