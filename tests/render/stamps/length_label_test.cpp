// Length labels: the label box at the middle of a segment and the tag-shaped frame of the
// line-length tool.
#include <cmath>
#include <numbers>

#include "app/settings_holder.h"
#include "core/geometry/kernel_math.h"
#include "render/text_stamp.h"
#include "stamp_fixture.h"

namespace {

using Label_Box = Stamp_Test;
using Length_Note = Stamp_Test;

struct P {
    float x, y;
};

void Segment(P a, P b) {
    Ctrl_X[2] = a.x;
    Ctrl_Y[2] = a.y;
    Ctrl_X[3] = b.x;
    Ctrl_Y[3] = b.y;
}

P Corner(int k) { return {Curve_X[k], Curve_Y[k]}; }

// "12.35" at size 10: five digits of 5600 units, one character 10000 units high.
TEST_F(Label_Box, HorizontalSegmentGetsItsLabelAboveItsMiddle) {
    Str_Slots[1] = "12.35";
    Segment({100000, 500000}, {300000, 500000});
    Length_Label_Place();
    ASSERT_FLOAT_EQ(Text_Width, 28000);
    const P expected[6] = {{200000, 499000}, {186000, 499000}, {214000, 499000},
                           {214000, 489000}, {186000, 489000}, {186000, 499000}};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_NEAR(Corner(k).x, expected[k].x, 0.5) << k;
        EXPECT_NEAR(Corner(k).y, expected[k].y, 0.5) << k;
    }
}

// The anchor lies 1000 units off the middle at right angles to the segment; which side depends
// on the direction, except that a segment less than 200 units wide always gets (M.x - a, ...).
TEST_F(Label_Box, AnchorSideByDirection) {
    struct Case {
        const char* name;
        P a, b;
        int side_x;   // sign of anchor.x - middle.x
    };
    const Case cases[] = {
        {"nearly vertical, downwards", {100000, 100000}, {100100, 300000}, -1},
        {"nearly vertical, upwards", {100100, 300000}, {100000, 100000}, -1},
        {"200 wide, downwards", {100000, 100000}, {100200, 300000}, +1},
        {"200 wide, upwards", {100200, 300000}, {100000, 100000}, -1},
        {"diagonal, downwards", {0, 0}, {100000, 100000}, +1},
        {"diagonal, upwards", {100000, 100000}, {0, 0}, -1},
    };
    Str_Slots[1] = "1.00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Segment(c.a, c.b);
        Length_Label_Place();
        const float mx = (c.a.x + c.b.x) / 2, my = (c.a.y + c.b.y) / 2;
        const float ox = Corner(0).x - mx, oy = Corner(0).y - my;
        EXPECT_NEAR(std::hypot(ox, oy), 1000, 0.5);
        EXPECT_NEAR(ox * (c.b.x - c.a.x) + oy * (c.b.y - c.a.y), 0, 1e-3 * 1000 * 250000);
        EXPECT_EQ(ox > 0 ? 1 : -1, c.side_x);
        // The baseline 1 -> 2 passes through the anchor, parallel to the segment.
        const float bx = Corner(2).x - Corner(1).x, by = Corner(2).y - Corner(1).y;
        EXPECT_NEAR(bx * (c.b.y - c.a.y) - by * (c.b.x - c.a.x), 0, 1e-3 * Text_Width * 250000);
        EXPECT_NEAR((Corner(1).x + Corner(2).x) / 2, Corner(0).x, 0.5);
        EXPECT_NEAR((Corner(1).y + Corner(2).y) / 2, Corner(0).y, 0.5);
    }
}

TEST_F(Label_Box, ZeroLengthSegmentCollapsesTheBoxOntoTheAnchor) {
    Str_Slots[1] = "0.00";
    Segment({5000, 5000}, {5000, 5000});
    Length_Label_Place();
    for (int k = 0; k <= 5; ++k) {
        EXPECT_TRUE(std::isfinite(Curve_X[k]) && std::isfinite(Curve_Y[k])) << k;
    }
    EXPECT_FLOAT_EQ(Corner(0).x, 5000);
    EXPECT_FLOAT_EQ(Corner(0).y, 4000);
    EXPECT_FLOAT_EQ(Corner(1).x, Corner(2).x);
    EXPECT_FLOAT_EQ(Corner(1).y, Corner(2).y);
    EXPECT_FLOAT_EQ(Corner(3).x, Corner(4).x);
    EXPECT_FLOAT_EQ(Corner(3).y, Corner(4).y);
}

class Length_Note_Test : public Stamp_Test {
protected:
    void SetUp() override {
        Stamp_Test::SetUp();
        Settings_Holder().Cmb桁 = "2";
        Cur_Layer = 1;
        Cur_Line = 5;
        Snap_On = 1;
        Mouse_X = 400000;
        Mouse_Y = 300000;
    }
    // The picked line as the pickers leave it: trace polyline 0, trace polyline 1 empty.
    static void Trace(int trace, std::initializer_list<P> points) {
        int n = 0;
        for (const P& p : points) {
            ++n;
            Off_X[trace][n] = p.x;
            Off_Y[trace][n] = p.y;
        }
        Off_Count[trace] = static_cast<std::int16_t>(n);
    }
    static P Frame(int p) { return {Aux_X[1][p], Aux_Y[1][p]}; }
    static float Frame_Width() { return std::hypot(Frame(2).x - Frame(1).x, Frame(2).y - Frame(1).y); }
};

TEST_F(Length_Note_Test, LabelOfAStraightLineFollowsTheMouse) {
    Trace(0, {{0, 0}, {123450, 0}});
    Off_Count[1] = 0;
    Line_Length_Write();

    EXPECT_EQ(Str_Slots[1], "12.35");
    EXPECT_DOUBLE_EQ(Len_Result, 12.345);
    EXPECT_EQ(Ref_Line, 5);
    EXPECT_EQ(Ref_Layer, 1);
    EXPECT_EQ(Snap_On, 0) << "point capture stays off until turned on again";
    EXPECT_EQ(Base_X, Mouse_X);
    EXPECT_EQ(Base_Y, Mouse_Y);
    EXPECT_EQ(Box_X1, Mouse_X);
    EXPECT_EQ(Box_Y1, Mouse_Y);
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Move_Track, 1);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Piece_Attr[1][3], 0);

    // A tag around four digits at size 10: its first corner at the mouse, the point of the tag
    // on its left, the frame closed.
    ASSERT_EQ(Aux_Count[1], 6);
    EXPECT_FLOAT_EQ(Frame(1).x, Mouse_X);
    EXPECT_FLOAT_EQ(Frame(1).y, Mouse_Y);
    EXPECT_EQ(Frame(6).x, Frame(1).x);
    EXPECT_EQ(Frame(6).y, Frame(1).y);
    EXPECT_GT(Frame_Width(), 3 * 5600);
    EXPECT_LE(Frame_Width(), 4 * 5600);
    EXPECT_FLOAT_EQ(Frame(2).y, Mouse_Y);
    EXPECT_FLOAT_EQ(Frame(3).x, Frame(2).x);
    EXPECT_LT(Frame(3).y, Mouse_Y - 5000) << "the frame rises one digit height above the base";
    EXPECT_LT(Frame(5).x, Mouse_X);
    EXPECT_FLOAT_EQ(Frame(5).y, (Frame(1).y + Frame(4).y) / 2);

    // The frame also waits in trace polyline 1 (count 0) for the placing click.
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(Off_X[1][p], Aux_X[1][p]);
        EXPECT_EQ(Off_Y[1][p], Aux_Y[1][p]);
    }
    EXPECT_EQ(Off_Count[1], 0);
}

TEST_F(Length_Note_Test, FrameHasTheWidthOfFourDigitsWhateverTheLength) {
    Trace(0, {{0, 0}, {10000, 0}});
    Off_Count[1] = 0;
    Line_Length_Write();
    const float short_width = Frame_Width();
    Trace(0, {{0, 0}, {9876543, 0}});
    Off_Count[1] = 0;
    Line_Length_Write();
    EXPECT_EQ(Str_Slots[1], "987.65");
    EXPECT_FLOAT_EQ(Frame_Width(), short_width);

    // The typed size scales it.
    Panel("", "5");
    Line_Length_Write();
    EXPECT_NEAR(Frame_Width(), short_width / 2, 0.1);
}

// The frame turns with the line, by the opposite direction when the line points to the left
// (direction from pi/2 to 3 pi/2), so that it reads from left to right.
TEST_F(Length_Note_Test, FrameNeverReadsUpsideDown) {
    constexpr double pi = kernel::Pi;
    struct Case {
        const char* name;
        P to;
        double turn;
    };
    const Case cases[] = {
        {"right", {100000, 0}, 0},
        {"left", {-100000, 0}, 0},
        {"down", {0, 100000}, -pi / 2},
        {"up", {0, -100000}, 3 * pi / 2},
        {"down right", {100000, 100000}, pi / 4},
        {"down left", {-100000, 100000}, -pi / 4},
        {"up left", {-100000, -100000}, pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace(0, {{0, 0}, c.to});
        Off_Count[1] = 0;
        Line_Length_Write();
        EXPECT_NEAR(Angle_Work, c.turn, 1e-6);
        const float w = Frame_Width();
        EXPECT_NEAR((Frame(2).x - Frame(1).x) / w, std::cos(c.turn), 1e-4);
        EXPECT_NEAR((Frame(2).y - Frame(1).y) / w, std::sin(c.turn), 1e-4);
    }
}

TEST_F(Length_Note_Test, DirectionSegmentOfALongerLine) {
    // A picked polyline: the picker's segment Cur_Seg gives the direction; the length is the
    // whole line's.
    Trace(0, {{0, 0}, {30000, 0}, {30000, 40000}});
    Off_Count[1] = 0;
    Cur_Seg = 2;
    Line_Length_Write();
    EXPECT_DOUBLE_EQ(Len_Result, 7);
    EXPECT_NEAR(Angle_Work, -kernel::Pi / 2, 1e-6);

    // An outline-type pick: the segment of trace polyline 1 nearest to the mouse, the first
    // on equal distances, becomes Cur_Seg.
    struct Case {
        const char* name;
        P mouse;
        int seg;
        double turn;
    };
    const Case cases[] = {
        {"near the first", {10000, 1000}, 1, 0},
        {"near the second", {31000, 30000}, 2, -kernel::Pi / 2},
        {"at the corner", {35000, -5000}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace(0, {{0, 0}, {1, 0}});
        Trace(1, {{0, 0}, {30000, 0}, {30000, 40000}});
        Cur_Seg = 0;
        Mouse_X = c.mouse.x;
        Mouse_Y = c.mouse.y;
        Line_Length_Write();
        EXPECT_EQ(Cur_Seg, c.seg);
        EXPECT_DOUBLE_EQ(Len_Result, 7);
        EXPECT_NEAR(Angle_Work, c.turn, 1e-6);
    }
}

}  // namespace
