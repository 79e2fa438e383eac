// The font file: character codes, record layout, and the file the build writes into the
// program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/menus.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "render/font.h"
#include "render/font_file.h"
#include "tools/fontconv/font_writer.h"
#include "tools/fontconv/stroke_glyph.h"
#include "support/temp_dir.h"

namespace {

using namespace fontconv;

TEST(Font_Codes, CharactersOfTheCodePage) {
    struct Case {
        char32_t ch;
        bool known;
        std::int16_t code;
        bool half;
    };
    // A code is a signed 16-bit number, so a two-byte code from 0x8000 up wraps below zero: 0x82A0
    // is 33440, and 33440 - 65536 gives -32096. One-byte codes such as 0xB1 (177) stay positive.
    const Case cases[] = {
        {U'A', true, 65, true},
        {U'\uFF71', true, 0xB1, true},                                  // ｱ
        {U'\u3042', true, static_cast<std::int16_t>(0x82A0 - 65536), false},  // あ
        {U'\u914D', true, static_cast<std::int16_t>(0x947A - 65536), false},  // 配
        {U'?', true, 63, true},
        {U'\u00E9', false, 0, false},                                   // é: not in the code page
    };
    for (const Case& c : cases) {
        Char_Code code;
        ASSERT_EQ(Code_Of(c.ch, code), c.known) << static_cast<unsigned>(c.ch);
        if (!c.known) continue;
        EXPECT_EQ(code.code, c.code) << static_cast<unsigned>(c.ch);
        EXPECT_EQ(code.half_width, c.half) << static_cast<unsigned>(c.ch);
    }
}

TEST(Font_Codes, ExactCharacterWinsAndEmptyGlyphsAreBlanks) {
    Lff_Font font;
    // From (0, 0) to (5, 10), with 10 font units across 64 steps and rows counted from 1, the ends
    // land on column 0, row 1 and column 32, row 65. Each point is written as column * 65 + row,
    // hence 1 and 32 * 65 + 65 = 2145 in the text below.
    font.glyphs[U'A'] = {{{0, 0}, {5, 10}}};
    font.glyphs[U'\u3000'] = {};                       // full-width blank
    font.glyphs[U'\uFF5E'] = {{{0, 5}, {10, 5}}};      // ～, the code page's own wave dash
    font.glyphs[U'\u301C'] = {{{0, 0}, {10, 10}}};     // 〜, folded onto the same code
    const auto records = Font_Records(font);
    EXPECT_EQ(records.at(65), "1,2145:S");
    // A glyph without strokes still gets a record, holding the width letter alone, so a blank
    // differs from a character the font lacks.
    EXPECT_EQ(records.at(Text_To_Codes("　", 1).at(0)), "W");
    const std::int16_t wave = Text_To_Codes("～", 1).at(0);
    EXPECT_EQ(records.at(wave), Glyph_Text(font.glyphs[U'\uFF5E'], true));

    const std::string bytes = Font_File_Bytes(records);
    ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), font_file::File_Size);
    const std::string& a = records.at(65);
    // Record 65 starts at (65 + 32768 - 1) * 502 = 16481664, as the codes run from -32768 up. Its
    // first two bytes are the text's length, low byte first; the text follows, here 8 bytes, and
    // then zero filling.
    EXPECT_EQ(static_cast<unsigned char>(bytes[16481664]), a.size());
    EXPECT_EQ(bytes[16481665], 0);
    EXPECT_EQ(bytes.substr(16481666, a.size()), a);
    EXPECT_EQ(bytes[16481666 + a.size()], 0);
}

// The file the build wrote into the program folder, read through the program's own reader.
class Built_Font_File : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        const char* app = std::getenv("DRIMOSA_APP_DIR");
        ASSERT_NE(app, nullptr);
        built_ = std::filesystem::path(app) / "temp" / "mf-08";
        ASSERT_TRUE(std::filesystem::exists(built_)) << built_ << " was not built";
        dir_ = Test_Temp_Dir("drimosa_fontconv_built");
        // Leftovers must go first, because create_symlink throws when the link already exists.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "temp");
        std::filesystem::create_symlink(built_, dir_ / "temp" / "mf-08");
        basic::Set_App_Dir(dir_);
        Lattice_Build();
    }
    // Removing the folder deletes the link in it and not its target, so the built font file stays
    // for other tests.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path built_, dir_;
};

TEST_F(Built_Font_File, EveryRecordExpandsWithinTheLimits) {
    EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(built_)), font_file::File_Size);
    std::ifstream in(built_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    int glyphs = 0;
    for (std::int64_t offset = 0; offset + font_file::Record_Size <= font_file::File_Size;
         offset += font_file::Record_Size) {
        const auto* r = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
        const int n = r[0] | (r[1] << 8);
        // A length of zero marks a code without a glyph.
        if (n == 0) continue;
        ++glyphs;
        ASSERT_LE(n, font_file::Text_Max) << "record at " << offset;
        // The record's place gives its code back: 16481664 / 502 + 1 - 32768 = 65.
        const auto code = static_cast<std::int16_t>(offset / font_file::Record_Size + 1 - 32768);
        Text_Codes[1] = code;
        Work_Idx = 1;
        ASSERT_TRUE(Pattern_Parse()) << "code " << code << ": " << Glyph_Record;
        const char width = basic::Trim(Glyph_Record).back();
        // Two-byte codes are negative and so also below 256, which is why the lower bound is
        // needed.
        EXPECT_EQ(width, code >= 0 && code < 256 ? 'S' : 'W') << "code " << code;
    }
    // Empty records are skipped above, so without this count a file of nothing but zeros would
    // pass.
    EXPECT_GT(glyphs, 6000);

    // Kana, kanji and letters are there; what the font lacks (a control code) is not.
    for (const char* present : {"A", "z", "あ", "ヶ", "漢", "鬱", "ｱ", "。", "※"}) {
        Glyph_Code = Text_To_Codes(present, 1).at(0);
        Font_Glyph_Read();
        EXPECT_FALSE(Glyph_Record.empty()) << present;
    }
    // The read before this one left a text in Glyph_Record, so the empty result also shows that a
    // missing glyph clears it.
    Glyph_Code = 7;
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "");
}

}  // namespace
