// The reader of a number typed into a window's box: the value within the box's range, or a
// refusal that names the box.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/basic/basic.h"
#include "core/model/box_number.h"

namespace {

// Leaves out 0 on purpose: an empty box reads as 0 and must then be refused by the range.
constexpr Box_Range Cap_Height{0.5f, 24};  // a box with a range of its own

// Holds one outcome: a value with an empty refusal, or no value with the message.
struct Read {
    std::optional<float> value;
    std::string refusal;
};

// Turns the exception into data, so that one table can hold accepted and refused texts alike. The
// box's name in the messages comes from the member name passed here: c袖丈_01 gives 袖丈. Only
// Box_Refused is caught; another exception would fail the test.
Read Read_Box(const std::string& text, const Box_Range& range) {
    try {
        return {Box_Value(text, "c袖丈_01", range), ""};
    } catch (const basic::Box_Refused& refused) {
        return {std::nullopt, refused.what()};
    }
}

TEST(Box_Number, TextsAgainstRanges) {
    // What the reader refuses, as the user reads it: the box's name, and the range where the
    // text held a number.
    const std::string range_refusal = "        袖丈 は [ -1000～1000 ] の範囲内でお使い下さい。";
    const std::string cap_refusal = "        袖丈 は [ 0.5～24 ] の範囲内でお使い下さい。";
    const std::string no_number = "        袖丈 には数値を入力して下さい。";
    struct Case {
        const char* name;
        std::string text;
        // A range may carry a message of its own as third member, which then replaces both
        // standard texts, the one for letters too.
        Box_Range range;
        std::optional<float> value;
        std::string refusal;
    };
    // Both ends of a range are accepted. A number too large for a float or even a double still
    // counts as a number, so it gets the range message and not the one for letters. The ends of a
    // tenth matter because 0.1f is slightly more than 0.1: comparing the typed text as a double
    // with the float end would refuse "0.1" at the low end and "-0.1" at the high end.
    const Case cases[] = {
        {"a plain length", "12.5", World_Range, 12.5f, ""},
        {"the leading number of a text", " 12.5cm", World_Range, 12.5f, ""},
        {"a negative value", "-3", World_Range, -3.0f, ""},
        {"a point without a zero", ".5", World_Range, 0.5f, ""},
        {"a hexadecimal literal", "&H10", World_Range, 16.0f, ""},
        {"the world's edge, 10 m", "1000", World_Range, 1000.0f, ""},
        {"the world's other edge", "-1000", World_Range, -1000.0f, ""},
        {"just past the world", "1000.1", World_Range, std::nullopt, range_refusal},
        {"just past the other side", "-1000.5", World_Range, std::nullopt, range_refusal},
        {"300 nines", std::string(300, '9'), World_Range, std::nullopt, range_refusal},
        {"past a single's range", "1e39", World_Range, std::nullopt, range_refusal},
        {"within a single, past the world", "1e30", World_Range, std::nullopt, range_refusal},
        {"a large negative", "-1e38", World_Range, std::nullopt, range_refusal},
        {"past a double's range", "1E400", World_Range, std::nullopt, range_refusal},
        {"letters", "abc", World_Range, std::nullopt, no_number},
        {"an empty box reads as 0", "", World_Range, 0.0f, ""},
        {"blanks read as 0", "   ", World_Range, 0.0f, ""},
        {"an empty box outside a range without 0", "", Cap_Height, std::nullopt, cap_refusal},
        {"a sign alone", "-", World_Range, std::nullopt, no_number},
        {"a point alone", ".", World_Range, std::nullopt, no_number},
        {"the box's own low end", "0.5", Cap_Height, 0.5f, ""},
        {"the box's own high end", "24", Cap_Height, 24.0f, ""},
        {"below the box's own range", "0.4", Cap_Height, std::nullopt, cap_refusal},
        {"above the box's own range", "24.5", Cap_Height, std::nullopt, cap_refusal},
        {"a low end of a tenth typed", "0.1", {0.1f, 24}, 0.1f, ""},
        {"a high end of a tenth typed", "-0.1", {-24, -0.1f}, -0.1f, ""},
        {"the window's own message", "99", {-5, 5, "イセ量は -5～5 cm です。"}, std::nullopt, "イセ量は -5～5 cm です。"},
        {"the window's message for letters too", "abc", {-5, 5, "イセ量は -5～5 cm です。"}, std::nullopt,
         "イセ量は -5～5 cm です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = Read_Box(c.text, c.range);
        EXPECT_EQ(r.value, c.value);
        // Compared for accepted texts as well, where it must be empty.
        EXPECT_EQ(r.refusal, c.refusal);
    }
}

TEST(Box_Number, TheWorldIsTheLengthTheCloseKeeps) {
    // 10 m in micrometres: the drawing's longest line, in the unit of a box in centimetres.
    EXPECT_EQ(World_Units, 10000000.0f);
    // A centimetre has 10000 micrometres, so 10000000 / 10000 = 1000.
    EXPECT_EQ(World_Cm, 1000.0f);
    EXPECT_EQ(World_Range.low, -1000.0f);
    EXPECT_EQ(World_Range.high, 1000.0f);
}

// A caption loses a control prefix such as c, C_, Text, Txt_ or Cmb and a tail such as _01 or
// _paf. Com下がり keeps its beginning, c1_BC巾 loses only the c, and Text1 and Combo1 stay whole.
TEST(Box_Number, CaptionsFromMemberNames) {
    const struct {
        const char* member;
        const char* caption;
    } cases[] = {
        {"c袖丈_01", "袖丈"},          {"c_Bイセ_01", "Bイセ"},        {"cB縫合線下移動量", "B縫合線下移動量"},
        {"C_袖先下げ", "袖先下げ"},    {"cカフス巾_paf", "カフス巾"}, {"Text横寸法1", "横寸法1"},
        {"Com下がり", "Com下がり"},   {"c1_BC巾", "1_BC巾"},         {"Cmb羽巾", "羽巾"},
        {"Text_幅", "幅"},            {"Txt_名称", "名称"},          {"Combo1", "Combo1"},
        {"Text1", "Text1"},           {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Box_Caption(c.member), c.caption) << c.member;
}

// Unlike the reader of a typed box, Stored_Value answers text it cannot use with 0 and throws
// nothing, so letters and a stored 0 look the same to the caller.
TEST(Box_Number, StoredValuesOutsideTheWorldRestoreAsZero) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"12", 12}, {"-2.5", -2.5f}, {"1e39", 0}, {"1e30", 0}, {"abc", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(Stored_Value(c.text), c.value) << c.text;
    // A value kept in model units: 10 m is the last the world holds.
    EXPECT_EQ(Stored_Value("7500", World_Units_Range), 7500.0f);
    EXPECT_EQ(Stored_Value("10000000", World_Units_Range), 10000000.0f);
    // One unit past the limit is still told apart, since a float holds whole numbers exactly up to
    // 16777216.
    EXPECT_EQ(Stored_Value("10000001", World_Units_Range), 0.0f);
}

}  // namespace
