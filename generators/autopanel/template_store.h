// The two file layouts of the template library: the binary store "temp\template\Auto"
// (pages 0..28) and the exchange text file (pages 1..28, CRLF lines, "EOF" at the end).
// Pure byte conversions; the panel reads and writes the files.
#pragma once

#include <string>
#include <string_view>

#include "generators/autopanel/template_library.h"

inline constexpr const char* Template_Store_File = "temp\\template\\Auto";

// The store: int16 header 1, then per page 0..28 and slot 1..28 the line count and the line
// records (7 attributes, point count, points, group, 50-byte name).
std::string Template_Store_Bytes(const Template_Library& library);
// Reads a store into the library. The header is read and dropped. Slots read whole are taken;
// at a store cut short, a count past a slot's capacity or a point that is no finite number the
// slot being read and every later one keep their contents, and the result is false. How many
// slots were read whole, in store order (page 0 slots 1..28, page 1 ..), goes to `slots_whole`.
bool Template_Store_Read(std::string_view bytes, Template_Library& library, int* slots_whole = nullptr);

// The exchange text: per page 1..28 and slot 1..28 the line count, then per line the point
// count, X and Y of each point, the 7 attributes, the group and the 50-byte name; then "EOF".
std::string Template_Text_Bytes(const Template_Library& library);
// Reads an exchange text into pages 1..28. Stops at the first error (end of the text, a count
// past 16 bits or past a slot's capacity); slots read whole stay read, the slot being read keeps
// its previous content. False when it stopped early.
bool Template_Text_Read(std::string_view text, Template_Library& library);
