/*
 * Turns a parsed font into the contents of the font file. Font_Records asks Code_Of for each
 * character's code, which also tells half from full width, and has Glyph_Text render the polylines
 * as text. Font_File_Bytes then places each text at the offset its code gives, so the order of the
 * records does not matter.
 */
#include "tools/fontconv/font_writer.h"

#include <cstring>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "render/font_file.h"
#include "tools/fontconv/stroke_glyph.h"

namespace fontconv {

bool Code_Of(char32_t character, Char_Code& out) {
    const std::string utf8 = basic::Utf8_Of(character);
    const std::string bytes = basic::To_CP932(utf8);
    // A lone "?" counts as the converter's mark for a character it cannot map, so only the
    // question mark itself may yield it.
    if (bytes == "?" && character != U'?') return false;
    if (bytes.size() == 1) {
        // Going through unsigned char keeps codes from 0x80 up positive: byte 0xB1 becomes 177,
        // not -79.
        out = {static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0])), true};
        return true;
    }
    if (bytes.size() == 2 && font_file::Is_Lead_Byte(static_cast<unsigned char>(bytes[0]))) {
        out = {font_file::Code_Of(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1])),
               false};
        return true;
    }
    return false;
}

std::map<std::int16_t, std::string> Font_Records(const Lff_Font& font) {
    std::map<std::int16_t, std::string> records;
    // Exact characters claim their codes first; within a pass the lowest code point wins, as the
    // map is sorted.
    for (const bool exact_pass : {true, false}) {
        for (const auto& [character, lines] : font.glyphs) {
            Char_Code code;
            if (!Code_Of(character, code)) continue;
            const std::string utf8 = basic::Utf8_Of(character);
            const bool exact = basic::From_CP932(basic::To_CP932(utf8)) == utf8;
            if (exact != exact_pass || records.contains(code.code)) continue;
            records[code.code] = Glyph_Text(lines, !code.half_width);
        }
    }
    return records;
}

std::string Font_File_Bytes(const std::map<std::int16_t, std::string>& records) {
    std::string bytes(static_cast<std::size_t>(font_file::File_Size), '\0');
    for (const auto& [code, text] : records) {
        if (text.size() > static_cast<std::size_t>(font_file::Text_Max)) continue;
        basic::Binary_Writer record;
        record.I16(static_cast<std::int16_t>(text.size()));
        record.Raw(text);
        const auto offset = static_cast<std::size_t>(font_file::Offset_Of(code));
        std::memcpy(bytes.data() + offset, record.Bytes().data(), record.Bytes().size());
    }
    return bytes;
}

}  // namespace fontconv
