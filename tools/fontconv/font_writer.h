// The font file from a font: every character of code page 932 that the font has, one
// record per character code (layout in render/font_file.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/fontconv/lff_font.h"

namespace fontconv {

// The code page 932 code of a character (as the text routines hold it, see font_file.h), and
// whether it is a single byte (half width); false when the code page has no such character.
struct Char_Code {
    std::int16_t code = 0;
    bool half_width = false;
};
bool Code_Of(char32_t character, Char_Code& out);

// Stroke text by character code. A character that maps onto a code exactly wins over one that
// the code page only folds onto it; a glyph without lines is a blank of its width.
std::map<std::int16_t, std::string> Font_Records(const Lff_Font& font);

// The file's bytes: records 1 .. the last single-byte code, zeros where there is no glyph.
std::string Font_File_Bytes(const std::map<std::int16_t, std::string>& records);

}  // namespace fontconv
