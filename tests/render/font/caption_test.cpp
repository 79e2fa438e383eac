// Number formats and the measurement captions of the drafting window.
#include <cmath>
#include <functional>

#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "core/geometry/angles.h"
#include "font_fixture.h"
#include "render/caption.h"
#include "render/number_format.h"

namespace {

using Number_Format = Font_Test;
using Captions = Font_Test;

// The number of decimals is a setting held as text. Format_Measure writes Len_Result to slot 1 and
// Measure_Total to slot 2.
TEST_F(Number_Format, PatternsByDecimals) {
    struct Case {
        const char* decimals;
        double value;
        const char* shown;
    };
    // Values are rounded and grouped by thousands. Without decimals a zero gives an empty text,
    // while one or two decimals give 0.0 and 0.00; 0.04 with one decimal also shows as 0.0.
    const Case cases[] = {
        {"0", 1234.567, "1,235"},     {"1", 1234.567, "1,234.6"},   {"2", 1234.567, "1,234.57"},
        {"0", 0, ""},                 {"1", 0, "0.0"},              {"2", 0, "0.00"},
        {"0", 1234567890, "1,234,567,890"},                         {"2", -12.345, "-12.35"},
        {"1", 0.04, "0.0"},
    };
    for (const Case& c : cases) {
        Settings_Holder().Cmb桁 = c.decimals;
        Len_Result = c.value;
        Measure_Total = c.value;
        Format_Measure();
        EXPECT_EQ(Str_Slots[1], c.shown) << c.decimals << " " << c.value;
        EXPECT_EQ(Str_Slots[2], c.shown) << c.decimals << " " << c.value;
        // The text is also laid out as single character codes counted from 1, so code i belongs to
        // character i - 1 of the string.
        ASSERT_EQ(Text_Len, static_cast<int>(std::string(c.shown).size()));
        for (int i = 1; i <= Text_Len; ++i) EXPECT_EQ(Text_Codes[i], c.shown[i - 1]);
    }
}

// A setting other than the known ones changes nothing: the texts of the last valid call stay, and
// so does their length, 4. The new values of 99 are not shown anywhere.
TEST_F(Number_Format, UnknownDecimalsKeepTheLastTexts) {
    Settings_Holder().Cmb桁 = "2";
    Len_Result = 3.5;
    Measure_Total = 7;
    Format_Measure();
    Settings_Holder().Cmb桁 = "3";
    Len_Result = 99;
    Measure_Total = 99;
    Format_Measure();
    EXPECT_EQ(Str_Slots[1], "3.50");
    EXPECT_EQ(Str_Slots[2], "7.00");
    EXPECT_EQ(Text_Len, 4);
}

TEST_F(Captions, LengthOfTheHoveredLineLeavesTheTotalAlone) {
    Measure_Total = 5;
    // Lengths come in at 10000 units to the centimetre. The caption converts Len_Result in place,
    // 123450 becoming 12.345, so calling it twice without setting the length again would divide
    // twice.
    Len_Result = 123450;   // 12.345 Cm
    Length_Caption();
    EXPECT_EQ(Shown("Text1"), " 長さ = 12.35");
    EXPECT_DOUBLE_EQ(Measure_Total, 5);
    EXPECT_DOUBLE_EQ(Len_Result, 12.345);

    Settings_Holder().Cmb桁 = "0";
    Len_Result = 4000;   // 0.4 Cm rounds to 0: nothing after the "="
    Length_Caption();
    EXPECT_EQ(Shown("Text1"), " 長さ = ");
}

TEST_F(Captions, AccumulatedMeasurement) {
    Measure_Total = 17.75;
    // 125000 is 12.5 Cm, which on top of 17.75 makes a total of 30.25.
    Len_Result = 125000;
    Measure_Caption();
    EXPECT_EQ(Shown("Text1"), " 12.50Cm(計30.25) ");
    EXPECT_EQ(Shown("Text送る"), "30.25");
    EXPECT_EQ(Shown("Text_線長"), "30.2");
    EXPECT_EQ(Measure_Count, 1);

    // Switches from adding to subtracting: 30.25 - 40 = -9.75, and the caption names a difference
    // instead of a sum.
    Measure_Subtract = 1;
    Len_Result = 400000;
    Measure_Caption();
    EXPECT_EQ(Shown("Text1"), " 40.00Cm(差-9.75) ");
    EXPECT_EQ(Shown("Text_線長"), "-9.8");   // cut towards minus infinity
    EXPECT_EQ(Measure_Count, 2);
}

// The box is cut from the text of the total, not from the number. With two decimals 1234.567 shows
// as 1,234.57 and is cut to 1234.5; with one decimal it has already been rounded to 1,234.6 and
// stays so. The thousands comma is dropped.
TEST_F(Captions, LengthBoxTakesTheShownTotalCutToOneDecimal) {
    struct Case {
        const char* decimals;
        double display_length;
        const char* box;
    };
    const Case cases[] = {
        {"2", 1234.567, "1234.5"}, {"0", 1234.567, "1235"}, {"1", 1234.567, "1234.6"},
        {"2", 2.3, "2.3"},         // not 2.2 through binary rounding
        {"0", 0.2, "0"},           // the total shows as nothing
    };
    for (const Case& c : cases) {
        // The caption adds to the total, so each case has to start from zero.
        Measure_Total = 0;
        Settings_Holder().Cmb桁 = c.decimals;
        Len_Result = c.display_length * 10000;
        Measure_Caption();
        EXPECT_EQ(Shown("Text_線長"), c.box) << c.decimals << " " << c.display_length;
    }
}

TEST_F(Captions, RadiusOrDiameter) {
    Len_Result = 30000;
    Radius_Caption();
    EXPECT_EQ(Shown("Text1"), " 半径 = 3.00Cm  ");
    EXPECT_EQ(Shown("info"), "                <  半径 = 3.00Cm   > ");
    EXPECT_EQ(Shown("Text送る"), "3.00");
    EXPECT_FLOAT_EQ(Work_Val, 1);

    // For a diameter the length is doubled before the unit applies: 30000 is 3 Cm, doubled 6, and
    // 6 / 0.1 gives 60 mm. Work_Val holds the multiplier, 1 for a radius and 2 for a diameter.
    Settings_Holder().Cmb径 = "直径";
    Unit_Factor = 0.1f;
    Unit_Label = "mm  ";
    Len_Result = 30000;
    Radius_Caption();
    EXPECT_EQ(Shown("Text1"), " 直径 = 60.00mm  ");
    EXPECT_FLOAT_EQ(Work_Val, 2);
}

TEST_F(Captions, RubberBandSizes) {
    Rubber_Rect = -1;
    // The corners are given right to left, so the width must be taken without sign: 50000 units
    // are 5.00 Cm.
    Box_X1 = 100000;
    Box_X2 = 50000;
    Box_Y1 = 0;
    Box_Y2 = 25000;
    Rect_Size_Caption();
    EXPECT_EQ(Shown("Text1"), " 横 = 5.00Cm  ");
    EXPECT_EQ(Shown("Text2"), " 縦 = 2.50Cm  ");

    // The flags decide which size is shown. With the circle flag set, the radius replaces the
    // width, although the box corners are still filled.
    Rubber_Rect = 0;
    Rubber_Circle = -1;
    Radius = 15000;
    Rect_Size_Caption();
    EXPECT_EQ(Shown("Text1"), " 半径 = 1.50Cm  ");

    Len_Result = 15000;
    // Writes the bare number, without name or unit.
    Length_Text_Set();
    EXPECT_EQ(Shown("Text送る"), "1.50");
}

TEST_F(Captions, DegreesMinutesSeconds) {
    struct Case {
        double degrees;
        const char* shown;
    };
    // The fraction of a degree times 60 gives minutes, and the fraction of those times 60 gives
    // seconds: 10.1225 leaves 7.35 minutes, hence 7 minutes and 21 seconds. Seconds keep two
    // decimals when they are not whole. The uneven spaces are part of the expected text, since a
    // zero part is written as 00 without the usual leading space.
    const Case cases[] = {
        {45.5, " 45度  30分 00秒"},
        {30, " 30度 00分 00秒"},
        {0, "00度 00分 00秒"},
        {10.1225, " 10度 07分  21秒"},
        {20.7, " 20度  42分 00秒"},
        {359.9999, " 359度  59分  59.64秒"},
        {1.0001, " 1度 00分 0.36秒"},
    };
    for (const Case& c : cases) {
        Angle_Deg = c.degrees;
        Angle_To_DMS();
        EXPECT_EQ(Shown("Text度分秒"), c.shown) << c.degrees;
    }
    // The three parts stay in these registers after the call; they belong to the last case, 1.0001
    // degrees, whose 0.006 minutes make 0.36 seconds.
    EXPECT_FLOAT_EQ(Val_A, 1);
    EXPECT_FLOAT_EQ(Val_B, 0);
    EXPECT_FLOAT_EQ(Val_C, 0.36f);

    // During this command the box is left alone, so the text of the last case is still there
    // although the angle is now 12.
    Cmd_Name = "回転";
    Angle_Deg = 12;
    Angle_To_DMS();
    EXPECT_EQ(Shown("Text度分秒"), " 1度 00分 0.36秒");
}

TEST_F(Captions, MeasuringToolLengthAndInclination) {
    // A polyline along the trace: 30,000 right, then 40,000 down; the mouse on segment 2.
    Off_Count[0] = 3;
    // The first entry is padding, because the trace arrays count from 1.
    const float xs[] = {0, 0, 30000, 30000};
    const float ys[] = {0, 0, 0, 40000};
    for (int i = 1; i <= 3; ++i) {
        Off_X[0][i] = xs[i];
        Off_Y[0][i] = ys[i];
    }
    Cur_Seg = 2;
    Cmd_Name = "Tallimo";
    // The line measured before goes back to its own colour.
    Arg_Line2 = static_cast<std::int16_t>(Add_Line(1, {{0, 50000}, {90000, 50000}}, 10));
    // The line now under the mouse. After the call it becomes the one to be put back in its own
    // colour next time, as the check on Arg_Line2 shows.
    Ref_Line = 7;
    Clear_Log();
    Measure_Tool();
    EXPECT_FALSE(Segments(10).empty());
    // The length covers the whole trace, 30000 + 40000, and stays in drawing units, unlike after
    // Length_Caption. The angle belongs to the current segment alone.
    EXPECT_DOUBLE_EQ(Len_Result, 70000);
    EXPECT_EQ(Shown("Text2"), " 90度 / 90度");
    // The degree-minute-second box shows the direction itself, not its reduction to 0..180.
    EXPECT_EQ(Shown("Text度分秒"), " 270度 00分 00秒");
    EXPECT_EQ(Arg_Line2, 7);

    // A slope of 30 degrees on the screen (up and to the right).
    Off_Count[0] = 2;
    Off_X[0][2] = 30000;
    // y grows downwards, so a line rising to the right needs a negative y. The caption shows the
    // angle and its supplement, 30 and 150.
    Off_Y[0][2] = static_cast<float>(-30000 * std::tan(3.14159265358979 / 6));
    Measure_Tool();
    EXPECT_EQ(Shown("Text2"), " 30度 / 150度");

    // An evaluated curve in trace 1: its length, and no angle.
    Off_Count[1] = 3;
    // The points in trace 1 win over the straight trace still filled in trace 0. The steps are
    // 5000 (a 3-4-5 triangle) and 6000, together 11000.
    Off_X[1][1] = 0, Off_Y[1][1] = 0;
    Off_X[1][2] = 3000, Off_Y[1][2] = 4000;
    Off_X[1][3] = 3000, Off_Y[1][3] = 10000;
    Measure_Tool();
    EXPECT_DOUBLE_EQ(Len_Result, 11000);
    EXPECT_EQ(Shown("Text2"), "");
    EXPECT_EQ(Shown("Text度分秒"), "");
}

TEST_F(Captions, HorizontalOrVerticalLineToALength) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        int picked;
        float want_x1, want_y1, want_x2, want_y2;
    };
    // The picked end moves along the line's direction until the length is 25000, and the other end
    // stays: moving the start of a line from 0 to 10000 puts it at 10000 - 25000 = -15000. On the
    // sloped line only y changes, so its vertical extent becomes 25000, not its true length. Two
    // equal points count as a line to the right.
    const Case cases[] = {
        {"right, move start", 0, 0, 10000, 0, 1, -15000, 0, 10000, 0},
        {"right, move end", 0, 0, 10000, 0, 2, 0, 0, 25000, 0},
        {"left, move start", 10000, 0, 0, 0, 1, 25000, 0, 0, 0},
        {"left, move end", 10000, 0, 0, 0, 2, 10000, 0, -15000, 0},
        {"up, move start", 0, 10000, 0, 0, 1, 0, 25000, 0, 0},
        {"up, move end", 0, 10000, 0, 0, 2, 0, 10000, 0, -15000},
        {"down, move start", 0, 0, 0, 10000, 1, 0, -15000, 0, 10000},
        {"down, move end", 0, 0, 0, 10000, 2, 0, 0, 0, 25000},
        {"sloped: the vertical decides", 0, 0, 5000, 10000, 2, 0, 0, 5000, 25000},
        {"one point", 500, 500, 500, 500, 1, -24500, 500, 500, 500},
        {"one point, move end", 500, 500, 500, 500, 2, 500, 500, 25500, 500},
    };
    for (const Case& c : cases) {
        Line_Count[1] = 0;
        const int line = Add_Text({{c.x1, c.y1}, {c.x2, c.y2}}, 0, "");
        Cur_Line = static_cast<std::int16_t>(line);
        Cur_Point = static_cast<std::int16_t>(c.picked);
        Path_Len = 25000;
        Line_Length_Caption();
        EXPECT_EQ(Line_X[1][line][1], c.want_x1) << c.name;
        EXPECT_EQ(Line_Y[1][line][1], c.want_y1) << c.name;
        EXPECT_EQ(Line_X[1][line][2], c.want_x2) << c.name;
        EXPECT_EQ(Line_Y[1][line][2], c.want_y2) << c.name;
        // The box register keeps the x of point 2 from before the change, for example 10000 where
        // the line itself now ends at 25000.
        EXPECT_EQ(Box_X2, c.x2) << c.name;
    }
}

TEST_F(Captions, AngleBetweenTwoLinesFlashesWithoutBlocking) {
    // Two lines meeting at (100000, 100000): one to the right, one 60 degrees up from it.
    const float c60 = 50000, s60 = 86602.54f;
    const int first = Add_Text({{100000, 100000}, {200000, 100000}}, 0, "");
    // This line is stored with the shared point last, while the first line has it first, so the
    // meeting point must be found whichever way round a line is stored.
    const int second = Add_Text({{100000 + c60, 100000 - s60}, {100000, 100000}}, 0, "");
    Layer_Count = 1;
    View_Scale = 0.002f;
    // The first line is already picked, with its ends in the Geo registers. The second is found
    // through the mouse, which is placed at its midpoint.
    Sel_List[1] = static_cast<std::int16_t>(first);
    Sel_Count = 1;
    Geo_X1 = 100000, Geo_Y1 = 100000, Geo_X2 = 200000, Geo_Y2 = 100000;
    Mouse_X = 100000 + c60 / 2;
    Mouse_Y = 100000 - s60 / 2;
    std::function<void()> pending;
    int delay = 0;
    // Replaces the timer with one that keeps the callback, so the test can look at the canvas
    // during the flash and end it without waiting.
    Set_Flash_Timer([&](int ms, std::function<void()> done) {
        delay = ms;
        pending = std::move(done);
    });
    Clear_Log();
    Angle2_Caption();
    EXPECT_EQ(Shown("Text2"), " 2線の角度 = 60.00度");
    // The angle box cuts to hundredths what the entry box rounds: 59.9999... shows as 59.99.
    EXPECT_EQ(Shown("Text_角度"), " 59.99");
    EXPECT_EQ(Cur_Line, second);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Click_Step, 2);
    // Corner 2 takes the meeting point, while corners 1 and 3 take the far ends of the first and
    // the second line.
    EXPECT_EQ(Box_X2, 100000);
    EXPECT_EQ(Box_X1, 200000);   // the far ends of both lines
    EXPECT_FLOAT_EQ(Box_Y3, 100000 - s60);
    // The legs are on the canvas until the timer takes them off again.
    ASSERT_TRUE(pending);
    EXPECT_GT(delay, 0);
    EXPECT_EQ(window->pic9.Unerased_Xor().size(), 2u);
    const int draw_mode = window->pic9.DrawMode();
    // The legs are drawn in exclusive-or mode, so drawing them again removes them. The callback
    // must then put back the draw mode it found.
    pending();
    EXPECT_TRUE(window->pic9.Unerased_Xor().empty());
    EXPECT_EQ(window->pic9.DrawMode(), draw_mode);

    // Nothing under the mouse: nothing happens.
    Line_Count[1] = 0;
    // Both values differ from what a successful call leaves, 0 and 2, so a call that finds no line
    // can be told from one that ran through.
    Sel_Count = 1;
    Click_Step = 1;
    Angle2_Caption();
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Click_Step, 1);
}

}  // namespace
