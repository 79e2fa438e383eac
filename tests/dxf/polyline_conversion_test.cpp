// The conversion of the ordered copy into segments: which lines give which segments, arrowheads
// end first, button symbols, text strokes only when texts go out as line data, dashes of the
// evaluated curve, the list kept when a dash expansion runs, and the full list.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/spline.h"
#include "writers_fixture.h"

namespace {

using namespace dxf_test;

using Conversion = Writers_Test;

// A ring of n points about (200000, 200000).
Points Ring(int n) {
    Points p;
    for (int k = 0; k < n; ++k)
        p.push_back({200000 + 10000 * std::cos(k * 0.2f), 200000 + 10000 * std::sin(k * 0.2f)});
    return p;
}

TEST_F(Conversion, LinesGiveTheirSegments) {
    const Points two = {{1000, 2000}, {5000, 2000}};
    const Points three = {{0, 0}, {10000, 0}, {10000, 10000}};
    struct Case {
        const char* name;
        Points points;
        int style, kind, curve;
        bool text_strokes;
        int segments;   // -1: some, at least two
    };
    const Case cases[] = {
        {"plain two points", two, 0, 0, 0, false, 1},
        {"style 1 is plain", two, 1, 0, 0, false, 1},
        {"one point", {{1000, 2000}}, 0, 0, 0, false, 0},
        {"turned-back marks: the line only", two, 0, 4, 0, false, 1},
        {"arrowheads at both ends", two, 0, 2, 0, false, 5},
        {"arrowhead at the start", two, 0, 1, 0, false, 3},
        {"dashed anchored mark as its polyline", three, 2, 8, 0, false, 2},
        {"kind 9 as its polyline", three, 0, 9, 0, false, 2},
        {"kind 5", three, 0, 5, 0, false, 0},
        {"kind 6", three, 0, 6, 0, false, 0},
        {"kind 7", three, 0, 7, 0, false, 0},
        {"button symbol of 28 points", Ring(28), 0, 10, 0, false, 4},
        {"button symbol of 29 points", Ring(29), 0, 10, 0, false, 29},
        {"dashed straight line", {{0, 0}, {100000, 0}}, 2, 0, 0, false, -1},
        {"stamp without strokes", {{0, 0}, {30000, 0}, {30000, -5000}, {0, -5000}}, 0, 98, 0, false, 0},
        {"stamp as strokes", {{0, 0}, {30000, 0}, {30000, -5000}, {0, -5000}}, 0, 98, 0, true, -1},
        {"digit text without strokes", {{0, 0}, {30000, 0}, {30000, -5000}, {0, -5000}}, 0, 99, 0, false, 0},
        {"digit text as strokes", {{0, 0}, {30000, 0}, {30000, -5000}, {0, -5000}}, 0, 99, 0, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Dxf_Count = 0;
        Add_Line(c.points, c.style, c.kind, c.curve, "12");
        As_Ordered_Copy();
        w->Opテキスト1.Value(c.text_strokes);
        w->Opテキスト2.Value(!c.text_strokes);
        w->DXF_out();
        if (c.segments < 0)
            EXPECT_GE(Dxf_Count, 2);
        else
            EXPECT_EQ(Dxf_Count, c.segments);
    }
}

TEST_F(Conversion, ValuesAreMillimetresWithTheYAxisUp) {
    Add_Line({{1000, 2000}, {5000, 2000}}, 0, 2);
    Add_Line({{123456.7f, 0}, {0, 851000}});
    As_Ordered_Copy();
    w->DXF_out();
    const std::vector<Segment> s = Segments();
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0], (Segment{1, 849, 5, 849}));
    // The end arrowhead first, its tip the last point; then the start one, tip the first point.
    EXPECT_EQ(s[1][2], 5);
    EXPECT_EQ(s[2][0], 5);
    EXPECT_EQ(s[3][2], 1);
    EXPECT_EQ(s[4][0], 1);
    // Through the seven-digit text: 123.4567 (not 123.45670318...).
    EXPECT_EQ(s[5], (Segment{123.4567f, 851, 0, 0}));
}

TEST_F(Conversion, ButtonSymbolStrokes) {
    Add_Line(Ring(28), 0, 10);
    Add_Line(Ring(29), 0, 10);
    As_Ordered_Copy();
    w->DXF_out();
    const std::vector<Segment> s = Segments();
    ASSERT_EQ(s.size(), 33u);
    const float* x = Line_X[0][1];
    const float* y = Line_Y[0][1];
    const auto mm = [](float vx, float vy) { return std::array<float, 2>{vx / 1000, 851 - vy / 1000}; };
    const int pairs[4][2] = {{3, 6}, {10, 11}, {4, 5}, {2, 8}};
    for (int k = 0; k < 4; ++k) {
        const auto a = mm(x[pairs[k][0]], y[pairs[k][0]]), b = mm(x[pairs[k][1]], y[pairs[k][1]]);
        EXPECT_NEAR(s[k][0], a[0], 1e-3);
        EXPECT_NEAR(s[k][3], b[1], 1e-3);
    }
    // The large symbol: the ring through points 1..28, then 1-15 and 8-22.
    const float* x2 = Line_X[0][2];
    const float* y2 = Line_Y[0][2];
    EXPECT_NEAR(s[4 + 26][2], x2[28] / 1000, 1e-3);
    EXPECT_NEAR(s[31][0], x2[1] / 1000, 1e-3);
    EXPECT_NEAR(s[31][2], x2[15] / 1000, 1e-3);
    EXPECT_NEAR(s[32][1], 851 - y2[8] / 1000, 1e-3);
    EXPECT_NEAR(s[32][3], 851 - y2[22] / 1000, 1e-3);
}

// A dashed curve gives the dashes of its evaluated curve; the expansion, which counts its
// pieces from 0, leaves the segments already in the list and the command name as they were.
TEST_F(Conversion, DashedCurveKeepsTheList) {
    const Points five = {{0, 0}, {20000, 10000}, {40000, 0}, {60000, 10000}, {80000, 0}};
    Add_Line(five, 3, 0, 1);
    // The expected pieces: the same curve expanded alone.
    for (int k = 0; k < 5; ++k) {
        Ctrl_X[k] = five[k].first;
        Ctrl_Y[k] = five[k].second;
    }
    Ctrl_Count = 4;
    ASSERT_EQ(Spline_Evaluate(), Spline_Outcome::Curve);
    Cur_Layer = 1;
    Cur_Line = 1;
    Cmd_Name = "DXF";
    Out_Line();
    const int pieces = Dxf_Count;
    const float first_x = Aux_X[1][1] / 1000;
    ASSERT_GT(pieces, 4);

    Cmd_Name = "";
    Dxf_Count = 2;
    for (auto* list : {&Dxf_X1, &Dxf_Y1, &Dxf_X2, &Dxf_Y2}) list->assign(3, 7.0f);
    As_Ordered_Copy();
    w->DXF_out();
    EXPECT_EQ(Dxf_Count, 2 + pieces);
    EXPECT_EQ(Dxf_X1[2], 7.0f);
    EXPECT_EQ(Dxf_X1[3], first_x);
    EXPECT_EQ(Cmd_Name, "");
}

TEST_F(Conversion, NothingGatheredStillEndsTheCommand) {
    Add_Line({{0, 0}, {1000, 0}});
    Line_Count[0] = 1;
    Gather_Count = 0;
    Tool_Mode = 4;
    f->pic9.Log_Drawing(true);
    f->pic9.Clear_Drawing_Log();
    w->DXF_out();
    EXPECT_EQ(Dxf_Count, 0);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_FALSE(f->pic9.Drawing_Log().empty()) << "the canvas is redrawn";
}

TEST_F(Conversion, AFullListDropsTheRestAndSaysSo) {
    Dxf_Count = dxf::Segment_Capacity - 1;
    Add_Line({{0, 0}, {1000, 0}, {2000, 0}});
    As_Ordered_Copy();
    w->DXF_out();
    EXPECT_EQ(Dxf_Count, dxf::Segment_Capacity);
    EXPECT_TRUE(dxf::Segments_Full);
}

}  // namespace
