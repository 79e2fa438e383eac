/*
 * Covers the text helpers: trimming, conversion between UTF-8 and code page 932, fields of a fixed
 * number of bytes, repair of broken UTF-8 and splitting into lines. Expected bytes are written as
 * escapes, so the results do not hang on the converter being tested. Widths and lengths in the
 * CP932 tests count code page bytes, not characters or UTF-8 bytes, which is why a kanji counts as
 * two.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/basic/basic.h"

namespace {

TEST(Trim, BlanksOnly) {
    EXPECT_EQ(basic::Trim("  a b  "), "a b");
    EXPECT_EQ(basic::LTrim("  a "), "a ");
    EXPECT_EQ(basic::RTrim("  a "), "  a");
    EXPECT_EQ(basic::Trim("   "), "");
    // Tabs and the ideographic blank are not blanks for the trimming functions.
    EXPECT_EQ(basic::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(basic::Trim("　前　"), "　前　");
    EXPECT_EQ(basic::Space(3), "   ");
    // A negative count gives an empty text instead of an error.
    EXPECT_EQ(basic::Space(-1), "");
}

TEST(CP932, RoundTripsAndBytes) {
    const struct {
        const char* utf8;
        const char* cp932;
    } cases[] = {
        {"abc", "abc"},
        {"C:\\a~b", "C:\\a~b"},  // backslash and tilde stay ASCII
        {"～", "\x81\x60"},  // full-width tilde: differs from plain Shift_JIS
        {"Ⅰ", "\x87\x54"},
        {"①", "\x87\x40"},
        {"前身頃", "\x91\x4f\x90\x67\x8d\xa0"},
        {"－", "\x81\x7c"},
        {"ｱ", "\xb1"},  // half-width katakana is one byte
        {"", ""},
    };
    for (const auto& c : cases) {
        // Each row is checked in both directions, so a pair that maps to the right bytes but reads
        // back as another character would fail.
        EXPECT_EQ(basic::To_CP932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(basic::From_CP932(c.cp932), c.utf8) << c.utf8;
    }
    const std::string mixed = "～Ⅰ①前身頃 A-1";
    EXPECT_EQ(basic::From_CP932(basic::To_CP932(mixed)), mixed);
    // Every ASCII character, NUL included, is its own form both ways.
    std::string ascii;
    // Built by a loop because NUL is included: a string made from a plain literal would end there.
    for (int c = 0; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
    EXPECT_EQ(basic::To_CP932(ascii), ascii);
    EXPECT_EQ(basic::From_CP932(ascii), ascii);
}

TEST(CP932, UnmappableAndBrokenInput) {
    // One "?" stands for the whole character, not for each of its four UTF-8 bytes.
    EXPECT_EQ(basic::To_CP932("a😀b"), "a?b");
    EXPECT_EQ(basic::To_CP932("a\xff" "b"), "a?b");
    EXPECT_EQ(basic::To_CP932("a\xe3" "Ab"), "a?Ab");  // a cut sequence keeps what follows
    // The two bytes of the cut sequence give a single "?" here, whereas From_UTF8 puts one
    // replacement for each broken byte.
    EXPECT_EQ(basic::To_CP932("a\xe3\x81"), "a?");
    EXPECT_EQ(basic::To_CP932("Ω한"), "\x83\xb6?");
    // A lone lead byte at the end and an invalid pair decode to U+FFFD without losing the rest.
    EXPECT_EQ(basic::From_CP932("a\x91"), "a\xEF\xBF\xBD");
    // A pair without a character is consumed whole and gives one U+FFFD. In the next case "1"
    // cannot be a second byte, so the lead byte alone is replaced and "1" is kept.
    EXPECT_EQ(basic::From_CP932("\x85\x40z"), "\xEF\xBF\xBDz");
    EXPECT_EQ(basic::From_CP932("\x91" "1"), "\xEF\xBF\xBD" "1");
}

TEST(CP932, LenBCountsCodePageBytes) {
    EXPECT_EQ(basic::LenB(""), 0);
    EXPECT_EQ(basic::LenB("abc"), 3);
    EXPECT_EQ(basic::LenB("前身頃"), 6);
    // 1 for a, 1 for the half-width katakana and 2 for the kanji.
    EXPECT_EQ(basic::LenB("aｱ前"), 4);
}

TEST(CP932, FixedFieldNeverSplitsACharacter) {
    // With width 4, a takes 1 byte and あ takes 2, which makes 3. The next character needs 2 but 1
    // is left, so the field ends with a blank instead of half a character.
    const struct {
        const char* text;
        std::size_t width;
        const char* expected_utf8;  // the field read back
        std::size_t kept_bytes;     // bytes before the padding
    } cases[] = {
        {"aあいう", 5, "aあい", 5},
        {"aあいう", 4, "aあ", 3},
        {"aあいう", 2, "a", 1},
        {"あ", 1, "", 0},
        {"abc", 5, "abc", 3},
        {"", 3, "", 0},
        {"前身頃", 6, "前身頃", 6},
    };
    for (const auto& c : cases) {
        const std::string field = basic::Fixed_Field(c.text, c.width);
        ASSERT_EQ(field.size(), c.width) << c.text;
        EXPECT_EQ(field.substr(c.kept_bytes), std::string(c.width - c.kept_bytes, ' ')) << c.text;
        EXPECT_EQ(basic::Read_Field(field), c.expected_utf8) << c.text << " / " << c.width;
    }
}

TEST(CP932, ReadFieldStripsBlanksAndNuls) {
    // The length is passed because the literal holds NULs: 2 blanks, 2 bytes of text, 2 blanks and
    // 2 NULs make 8.
    EXPECT_EQ(basic::Read_Field(std::string("  \x91\x4f  \0\0", 8)), "前");
    EXPECT_EQ(basic::Read_Field(std::string(100, '\0')), "");
    EXPECT_EQ(basic::Read_Field(std::string(" a b ")), "a b");
}

TEST(CP932, CutToBytes) {
    // Cuts by the same count as Fixed_Field but adds no blanks and stays in UTF-8; a limit beyond
    // the end returns the whole text.
    EXPECT_EQ(basic::Cut_To_Bytes("aあいう", 5), "aあい");
    EXPECT_EQ(basic::Cut_To_Bytes("aあいう", 4), "aあ");
    EXPECT_EQ(basic::Cut_To_Bytes("aあいう", 100), "aあいう");
    EXPECT_EQ(basic::Cut_To_Bytes("ｱｲｳ", 2), "ｱｲ");
    EXPECT_EQ(basic::Cut_To_Bytes("x😀y", 2), "x😀");  // an unmappable character counts as its "?"
    EXPECT_EQ(basic::Cut_To_Bytes("abc", 0), "");
}

}  // namespace

TEST(UTF8, ValidSequencesStayAndEveryBrokenByteIsAReplacement) {
    const std::string fffd = "\xEF\xBF\xBD";
    // The overlong row has five bytes in two bad sequences and gives five replacements. ED A0 80
    // would encode U+D800, a surrogate, and F4 90 80 80 would encode U+110000, one past the last
    // code point.
    const struct {
        const char* name;
        std::string bytes, text;
    } cases[] = {
        {"ASCII and Japanese", "A型紙\xF0\x9F\x98\x80", "A型紙\xF0\x9F\x98\x80"},
        {"stray continuation", "a\x80" "b", "a" + fffd + "b"},
        {"cut short", "a\xE5\x9E", "a" + fffd + fffd},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", fffd + fffd + fffd + fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"past U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
    };
    for (const auto& c : cases) EXPECT_EQ(basic::From_UTF8(c.bytes), c.text) << c.name;
}

TEST(UTF8, EachCodePointTakesOneToFourBytes) {
    // The codes sit on both sides of each change in length: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
    // and 0x10000.
    const struct {
        char32_t code;
        std::string bytes;
    } cases[] = {
        {U'A', "A"}, {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"}, {0x800, "\xE0\xA0\x80"},
        {U'型', "型"}, {0xFFFF, "\xEF\xBF\xBF"}, {0x10000, "\xF0\x90\x80\x80"}, {0x1F600, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(basic::Utf8_Of(c.code), c.bytes) << static_cast<unsigned>(c.code);
}

TEST(Text_Lines, EveryLineEndReadsAlike) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // An end closes a line and does not open another, so "a\nb\n" has two lines and an empty text
    // has none. CR LF counts as one end, while LF CR is two with an empty line between them.
    const std::vector<Case> cases = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(basic::Text_Lines(c.text), c.lines) << c.name;
}
