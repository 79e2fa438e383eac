// The glyph buffer, the font file reader and the expansion of stroke-font glyphs.
#include "render/font.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "app/menus.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "render/font_file.h"

std::int16_t Text_Codes[Text_Code_Capacity + 1];
std::int16_t Text_Len;
float Glyph_Code;
std::string Glyph_Record;
std::string Str_Buf;
std::int16_t Char_Strokes[Glyph_Char_Capacity + 1];
std::int16_t Stroke_Npts[Glyph_Char_Capacity + 1][Glyph_Stroke_Capacity + 1];
float Glyph_X[Glyph_Char_Capacity + 1][Glyph_Stroke_Capacity + 1][Glyph_Point_Capacity + 1];
float Glyph_Y[Glyph_Char_Capacity + 1][Glyph_Stroke_Capacity + 1][Glyph_Point_Capacity + 1];
float Text_Size;
float Text_Width;

namespace {

// Records read from the font file of one program folder. The file is shipped data that never
// changes while the program runs, so each record is read once.
struct Record_Cache {
    std::filesystem::path folder;
    std::unordered_map<std::int16_t, std::string> records;
};
Record_Cache& Cache() {
    static Record_Cache cache;
    return cache;
}

void Reset_Font() {
    std::fill(std::begin(Text_Codes), std::end(Text_Codes), std::int16_t{0});
    Text_Len = 0;
    Glyph_Code = 0;
    Glyph_Record.clear();
    Str_Buf.clear();
    std::fill(std::begin(Char_Strokes), std::end(Char_Strokes), std::int16_t{0});
    for (auto& row : Stroke_Npts) std::fill(std::begin(row), std::end(row), std::int16_t{0});
    for (auto* table : {&Glyph_X, &Glyph_Y})
        for (auto& character : *table)
            for (auto& stroke : character) std::fill(std::begin(stroke), std::end(stroke), 0.0f);
    Text_Size = Text_Width = 0;
    Font_Cache_Clear();
}
const basic::Shared_State_Reset reset_font{&Reset_Font};

struct Built_In_Glyph {
    float code;
    const char* strokes;
};
// Glyphs the program draws with its own strokes whatever the font file holds.
constexpr std::array<Built_In_Glyph, 8> Built_In_Glyphs{{
    {-28337,  // 前
     "787,821,1796,1763,1697,1437:1776,801:811,1786:2575,2550:3063,3388,3454,3486:3754,439:"
     "1357,1675:2519,2788:W"},
    {-29469,  // 後
     "852,881:1465,2440,3611:3736,3487:3107,2447,1920:2440,2107,1711,1382:"
     "1307,1764,2287,2681,3011,3277,2107:2107,2360,2681,3067,3713:2447,1932,2527:1227,896,501:"
     "1278,881,419:W"},
    {-28701, "468,3653:1963,2005:1989,3354:W"},                                    // 上
    {-30278, "1959,2002:2379,2701,3151,3407:3757,507:W"},                          // 下
    {-29258, "601,997,1329,1597,1735,1877:568,3688:3347,1462:2372,2351:1116,3651:W"},  // 左
    {-30395, "411,806,1269,1672,1877:502,3687:1333,1313,3198,3218,1333:W"},        // 右
    {-28586,  // 新
     "467,863,1128,1262:1258,1837:1959,2223,2356,2491,2561,2587,3042,3498,3694:3872,2572:"
     "2183,363:951,763:506,2066:1806,1533:1273,1242:483,2108:3352,3322:1286,1294:W"},
    {-28567,  // 進
     "400,925:1848,3538:3724,1839,1868,3688:3548,1858:1339,1603,1868,2068,2203:3047,2778,2749:"
     "3778,1828,1439,1117,925,944,424:438,1085:W"},
}};

// The stroke text of one record, "" when the record cannot be read or is not well formed.
std::string Read_Record(const std::filesystem::path& file, std::int16_t code) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(font_file::Offset_Of(code));
    unsigned char head[2];
    if (!in.read(reinterpret_cast<char*>(head), 2)) return {};
    const int length = static_cast<std::int16_t>(head[0] | (head[1] << 8));
    if (length <= 0 || length > font_file::Text_Max) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    if (!in.read(text.data(), length)) return {};
    return text;
}

}  // namespace

std::vector<std::int16_t> Text_To_Codes(std::string_view utf8, std::size_t limit) {
    const std::string bytes = basic::To_CP932(utf8);
    std::vector<std::int16_t> codes;
    for (std::size_t i = 0; i < bytes.size() && codes.size() < limit; ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (font_file::Is_Lead_Byte(lead) && i + 1 < bytes.size()) {
            codes.push_back(font_file::Code_Of(lead, static_cast<unsigned char>(bytes[++i])));
        } else {
            codes.push_back(lead);
        }
    }
    return codes;
}

void Text_Codes_Set(std::string_view utf8) {
    const std::vector<std::int16_t> codes = Text_To_Codes(utf8, Text_Code_Capacity);
    Text_Len = static_cast<std::int16_t>(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) Text_Codes[i + 1] = codes[i];
}

void Font_Cache_Clear() {
    Cache().folder.clear();
    Cache().records.clear();
}

void Font_Glyph_Read() {
    Glyph_Record.clear();
    // A code that is no character (not a whole number of the 16-bit range) has no record.
    if (Glyph_Code >= -32768.0f && Glyph_Code <= 32767.0f && Glyph_Code == basic::Int(Glyph_Code)) {
        const auto code = static_cast<std::int16_t>(Glyph_Code);
        Record_Cache& cache = Cache();
        if (cache.folder != basic::App_Dir()) {
            Font_Cache_Clear();
            cache.folder = basic::App_Dir();
        }
        auto found = cache.records.find(code);
        if (found == cache.records.end())
            found = cache.records.emplace(code, Read_Record(basic::Resolve_Path(font_file::Path), code)).first;
        Glyph_Record = found->second;
    }
    // A failed read leaves the glyph empty; the built-in glyphs apply in every case.
    for (const Built_In_Glyph& glyph : Built_In_Glyphs)
        if (Glyph_Code == glyph.code) Glyph_Record = glyph.strokes;
}

bool Pattern_Parse() {
    const int c = Work_Idx;
    if (c < 1 || c > Glyph_Char_Capacity) return false;
    Glyph_Code = Text_Codes[c];
    if (Text_Codes[c] == Code_Blank || Text_Codes[c] == Code_Wide_Blank) {
        Glyph_Record = Text_Codes[c] == Code_Blank ? "S" : "W";
        Char_Strokes[c] = 0;
        return true;
    }
    Font_Glyph_Read();
    if (Glyph_Record.empty()) Glyph_Record = Default_Glyph;

    // Split the text into strokes of point numbers; a stroke counts once its ":" is read, so
    // what follows the last ":" (the width marker) is no stroke.
    const std::string text = basic::Trim(Glyph_Record);
    std::string digits;
    int s = 1, p = 1;
    bool fits = true;  // every point of the strokes read so far lies on the lattice
    const auto end_point = [&] {
        if (s <= Glyph_Stroke_Capacity && p <= Glyph_Point_Capacity) {
            int n = -1;
            try {
                n = basic::CInt(basic::Val(digits));
            } catch (const basic::Overflow&) {
            }
            if (n >= 0 && n <= font_file::Lattice_Max) {
                Glyph_X[c][s][p] = Lattice_X[n];
                Glyph_Y[c][s][p] = Lattice_Y[n];
            } else {
                fits = false;
            }
        }
        digits.clear();
    };
    for (const char ch : text) {
        if (ch == ',') {
            end_point();
            ++p;
        } else if (ch == ':') {
            end_point();
            if (!fits || s > Glyph_Stroke_Capacity || p > Glyph_Point_Capacity) return false;
            Stroke_Npts[c][s] = static_cast<std::int16_t>(p);
            ++s;
            p = 1;
        } else if (ch != 'S' && ch != 'W') {
            digits += ch;
        }
    }
    const int strokes = s - 1;
    Char_Strokes[c] = static_cast<std::int16_t>(strokes);
    return true;
}
