// The check of a line record every reader makes, and the number fields of the text files.
#include "core/files/line_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/files/drawing_layout.h"

namespace {

// A line the program makes: colour 15, a dashed curve of three points, a kind drawn, a group
// and a Japanese name.
Body_Line Sound_Line() {
    Body_Line line;
    // The order is that of the damage cases below: colour, style, kind, curve flag, point display,
    // pen width, role.
    const std::int16_t attr[7] = {15, 2, 98, 1, 2, 4, 3};
    std::copy_n(attr, 7, line.Attr);
    line.Npts = 3;
    // Points count from 1, so with three points X[4] is the first slot past the count; the case
    // that damages it expects no fault.
    for (int p = 1; p <= 3; ++p) {
        line.X[p] = 1000.0f * p;
        line.Y[p] = -250.5f * p;
    }
    // Floats of this size lie 8 apart; 123456712 is a multiple of 8 and is held exactly.
    line.Group = 123456712.0f;
    // The tab is deliberate: the undamaged line must pass, so a tab in a name is accepted while
    // the control character \x01 is not.
    line.Name = "前身頃\t縫い代";
    return line;
}

// Every case damages a single field of an otherwise sound line, so the reported fault can come
// from that field alone.
TEST(Line_Record, EachFieldOutsideWhatTheProgramMakesIsItsFault) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        // The lambdas capture nothing and so convert to a plain function pointer; they can still
        // use nan and inf because both are constexpr.
        void (*damage)(Body_Line&);
        Line_Fault fault;
    };
    // Limits are tested from both sides where it matters: 33 points pass and 34 fail, kinds 11 and
    // 99 pass while 12 and 100 fail. The bytes EF BF BD are the UTF-8 replacement character, left
    // where a byte could not be decoded. At the end of a name it is accepted, since a fixed-width
    // field can cut a two-byte character in half; inside the name it is a fault.
    const Case cases[] = {
        {"sound", [](Body_Line&) {}, Line_Fault::None},
        {"no points", [](Body_Line& l) { l.Npts = 0; }, Line_Fault::None},
        {"33 points", [](Body_Line& l) { l.Npts = 33; }, Line_Fault::None},
        {"34 points", [](Body_Line& l) { l.Npts = 34; }, Line_Fault::Point_Count},
        {"-1 points", [](Body_Line& l) { l.Npts = -1; }, Line_Fault::Point_Count},
        {"x NaN", [](Body_Line& l) { l.X[2] = nan; }, Line_Fault::Point},
        {"y -inf", [](Body_Line& l) { l.Y[3] = -inf; }, Line_Fault::Point},
        {"point past the count", [](Body_Line& l) { l.X[4] = nan; }, Line_Fault::None},
        {"group +inf", [](Body_Line& l) { l.Group = inf; }, Line_Fault::Group},
        {"group NaN", [](Body_Line& l) { l.Group = nan; }, Line_Fault::Group},
        {"colour -1", [](Body_Line& l) { l.Attr[0] = -1; }, Line_Fault::Attribute},
        {"colour 16", [](Body_Line& l) { l.Attr[0] = 16; }, Line_Fault::Attribute},
        {"style -5", [](Body_Line& l) { l.Attr[1] = -5; }, Line_Fault::Attribute},
        {"style 5", [](Body_Line& l) { l.Attr[1] = 5; }, Line_Fault::Attribute},
        {"kind -1", [](Body_Line& l) { l.Attr[2] = -1; }, Line_Fault::Attribute},
        {"kind 11 (fabric frame)", [](Body_Line& l) { l.Attr[2] = 11; }, Line_Fault::None},
        {"kind 12", [](Body_Line& l) { l.Attr[2] = 12; }, Line_Fault::Attribute},
        {"kind 99", [](Body_Line& l) { l.Attr[2] = 99; }, Line_Fault::None},
        {"kind 100", [](Body_Line& l) { l.Attr[2] = 100; }, Line_Fault::Attribute},
        {"curve flag 2 (a DXF spline's piece)", [](Body_Line& l) { l.Attr[3] = 2; }, Line_Fault::None},
        {"curve flag 7", [](Body_Line& l) { l.Attr[3] = 7; }, Line_Fault::Attribute},
        {"point display -7 (a version-1 group kept)", [](Body_Line& l) { l.Attr[4] = -7; }, Line_Fault::None},
        {"pen width 999", [](Body_Line& l) { l.Attr[5] = 999; }, Line_Fault::Attribute},
        {"role 5 (no drawing reads it)", [](Body_Line& l) { l.Attr[6] = 5; }, Line_Fault::None},
        {"name with a control character", [](Body_Line& l) { l.Name = "ab\x01" "cd"; }, Line_Fault::Name},
        {"name with a NUL inside", [](Body_Line& l) { l.Name = std::string("ab\0cd", 5); }, Line_Fault::Name},
        {"name with an undecodable byte", [](Body_Line& l) { l.Name = "ab\xEF\xBF\xBD" "cd"; }, Line_Fault::Name},
        {"name cut after a lead byte", [](Body_Line& l) { l.Name = "abcd\xEF\xBF\xBD"; }, Line_Fault::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new line for each case, so that damage from one case cannot reach the next.
        Body_Line line = Sound_Line();
        c.damage(line);
        EXPECT_EQ(Line_Record_Fault(line), c.fault);
    }
}

// Here the check runs on the raw field, before any decoding.
TEST(Line_Record, NameFieldBytesAreTextOfTheCodePage) {
    struct Case {
        const char* name;
        std::string field;
        bool text;
    };
    // Every field is 50 bytes long: three kanji take 6 bytes and 44 blanks follow. Strings with a
    // NUL inside are given an explicit length, or they would end at the NUL. NULs may fill the
    // tail after the text, but text or blanks after a NUL fail. A lead byte passes only as the
    // very last byte, where its trail was cut off; followed by a blank it fails.
    const Case cases[] = {
        {"blank", std::string(50, ' '), true},
        {"NULs", std::string(50, '\0'), true},
        {"text then NULs", "abc" + std::string(47, '\0'), true},
        {"kanji then blanks", "\x91\x4F\x90\x67\x8D\xA0" + std::string(44, ' '), true},
        {"half-width kana", "\xB1\xB2" + std::string(48, ' '), true},
        {"NUL inside", std::string("ab\0cd", 5) + std::string(45, ' '), false},
        {"control byte", "ab\x02" + std::string(47, ' '), false},
        {"lead byte without trail", "ab\x81 " + std::string(46, ' '), false},
        {"byte of no character", "ab\xFF" + std::string(47, ' '), false},
        {"full field cut after a lead byte", std::string(49, 'a') + "\x82", true},
        {"float bytes", std::string("\x00\x20\xF1\x47", 4) + std::string(46, ' '), false},
        {"NUL before the text", std::string("\0abc", 4) + std::string(46, ' '), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Name_Field_Is_Text(c.field), c.text);
    }
}

// The same text goes through both readers, so each row shows where the two types part.
TEST(Line_Record, NumberFieldsHoldOneNumberTheirTypeCanHold) {
    struct Case {
        const char* text;
        std::optional<float> single;
        std::optional<std::int16_t> integer;
    };
    // 32768 is a valid single but one above the largest 16-bit integer, and 1e39 is beyond the
    // largest float, so it is refused rather than turned into infinity. A fraction gives no
    // integer; it is not rounded. Blanks around a number are allowed, blanks between digits or
    // letters after them are not, and an empty or blank field yields no value instead of 0.
    const Case cases[] = {
        {" 5 ", 5.0f, 5},
        {"-1.5 ", -1.5f, std::nullopt},
        {" 1.234567E+08 ", 123456700.0f, std::nullopt},
        {"-.25", -0.25f, std::nullopt},
        {" 32767 ", 32767.0f, 32767},
        {"-32768", -32768.0f, -32768},
        {"32768", 32768.0f, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
        {" -inf ", std::nullopt, std::nullopt},
        {"NaN", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes keep the empty and the blank text apart in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(Single_Field(c.text), c.single);
        EXPECT_EQ(Integer_Field(c.text), c.integer);
    }
}

}  // namespace
