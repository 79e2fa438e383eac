/*
 * Checks the clipping of segments to a rectangle and the way clipped segments and marks reach the
 * printer or the canvas. Clip_Outcode2 tests the segment in the Box registers against the Geo
 * rectangle and shortens it in place, while Clip_Outcode tests against the Clip registers; both
 * report a hit by Work_Flag = 1, which the tests clear beforehand. Clip_Segment takes its ends
 * from Seg_Pts and sends the result on to the printer, whose log the tests read. Plot_Line draws
 * the current line to either device, depending on Draw_Target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/tool_state.h"
#include "output/out_line.h"
#include "platform/printer.h"
#include "render/clip.h"
#include "render_fixture.h"

namespace {

// The lines the printer drew, from its log.
struct Recorded_Page {
    struct Line_Out {
        float x1, y1, x2, y2;
        long colour;
    };
    // Reads the log anew on each call, so a page object made before the drawing also sees lines
    // printed later. Records of other kinds are left out.
    std::vector<Line_Out> Lines() const {
        std::vector<Line_Out> out;
        for (const platform::Printer_Record& r : platform::The_Printer().Log())
            if (r.kind == platform::Printer_Record::Line)
                out.push_back({r.coords[0], r.coords[1], r.coords[2], r.coords[3], r.color});
        return out;
    }
};

// Clears the shared registers and sets the rectangle to 0..10 in both directions; tests that need
// another rectangle overwrite it.
class Clip : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        Geo_X1 = 0;
        Geo_Y1 = 0;
        Geo_X2 = 10;
        Geo_Y2 = 10;
    }
};

struct Clip_Case {
    const char* name;
    float x1, y1, x2, y2;
    bool touches;
    float cx1, cy1, cx2, cy2;  // clipped ends when it touches
};

TEST_F(Clip, CohenSutherlandAgainstTheBox) {
    // Where a segment crosses the edges, its ends move onto them: from -5..15 at y 5 it becomes
    // 0..10. The zeros in the rows that miss are fillers and are not compared.
    const Clip_Case cases[] = {
        {"inside", 2, 2, 8, 8, true, 2, 2, 8, 8},
        {"on the edge", 0, 0, 0, 10, true, 0, 0, 0, 10},
        {"through left to right", -5, 5, 15, 5, true, 0, 5, 10, 5},
        {"wholly above", -5, -3, 15, -1, false, 0, 0, 0, 0},
        {"corner code, misses", -5, -6, 20, 1, false, 0, 0, 0, 0},
        {"diagonal through", -5, -5, 15, 15, true, 0, 0, 10, 10},
        {"vertical clamped", 5, -20, 5, 20, true, 5, 0, 5, 10},
        {"wholly right", 11, 0, 12, 10, false, 0, 0, 0, 0},
    };
    for (const Clip_Case& c : cases) {
        Box_X1 = c.x1;
        Box_Y1 = c.y1;
        Box_X2 = c.x2;
        Box_Y2 = c.y2;
        // Cleared for each case, so that a 1 from the case before cannot pass for a hit.
        Work_Flag = 0;
        Clip_Outcode2();
        EXPECT_EQ(Work_Flag == 1, c.touches) << c.name;
        // After a miss the Box registers may hold a half-clipped segment, as the next test shows,
        // so they say nothing useful.
        if (!c.touches) continue;
        EXPECT_NEAR(Box_X1, c.cx1, 1e-4) << c.name;
        EXPECT_NEAR(Box_Y1, c.cy1, 1e-4) << c.name;
        EXPECT_NEAR(Box_X2, c.cx2, 1e-4) << c.name;
        EXPECT_NEAR(Box_Y2, c.cy2, 1e-4) << c.name;
    }
}

// The first end is moved to y = 0 before x is looked at: the slope is 7 / 25 = 0.28, so x becomes
// -5 + 6 / 0.28 = 16.43. That is right of the box, as is the other end at 20. Both codes are then
// 2, a shared side, and the segment is rejected.
TEST_F(Clip, CornerCodeEndsOnTheYBoundaryAfterOnePass) {
    Box_X1 = -5;
    Box_Y1 = -6;
    Box_X2 = 20;
    Box_Y2 = 1;
    Work_Flag = 0;
    Clip_Outcode2();
    EXPECT_EQ(Work_Flag, 0);
    EXPECT_NEAR(Box_X1, 16.43f, 0.01f);
    EXPECT_FLOAT_EQ(Box_Y1, 0);
    EXPECT_EQ(Range_From, 2);
    EXPECT_EQ(Range_To, 2);
}

TEST_F(Clip, RedrawRectangleTestUsesTheClipRegisters) {
    // This rectangle lies away from the 0..10 box in the Geo registers, so a hit at y 150 can come
    // only from the Clip registers. The segment first stops at x 50, short of the left edge at
    // 100, and is then lengthened to 150.
    Clip_X1 = 100;
    Clip_Y1 = 100;
    Clip_X2 = 200;
    Clip_Y2 = 200;
    Box_X1 = 0;
    Box_Y1 = 150;
    Box_X2 = 50;
    Box_Y2 = 150;
    Work_Flag = 0;
    Clip_Outcode();
    EXPECT_EQ(Work_Flag, 0);
    Box_X2 = 150;
    Clip_Outcode();
    EXPECT_EQ(Work_Flag, 1);
}

TEST_F(Clip, ClippedSegmentReachesThePrinterShiftedAndScaled) {
    Recorded_Page page;
    Geo_X1 = 0;
    Geo_Y1 = 0;
    Geo_X2 = 100000;
    Geo_Y2 = 100000;
    Delta_X = 1000;
    Delta_Y = 2000;
    Draw_Colour = 4;
    // The ends are stored as x1, y1, x2, y2. The part left of x = 0 is cut off first, then Delta_X
    // and Delta_Y are subtracted, then the scale is applied: the start becomes (0 - 1000) *
    // Printer_Twips, which may be negative.
    Seg_Pts[0] = -50000;
    Seg_Pts[1] = 50000;
    Seg_Pts[2] = 50000;
    Seg_Pts[3] = 50000;
    Clip_Segment();
    ASSERT_EQ(page.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(page.Lines()[0].x1, (0 - 1000) * Printer_Twips);
    EXPECT_FLOAT_EQ(page.Lines()[0].y1, (50000 - 2000) * Printer_Twips);
    EXPECT_FLOAT_EQ(page.Lines()[0].x2, (50000 - 1000) * Printer_Twips);
    EXPECT_EQ(page.Lines()[0].colour, Palette_Colour(4));

    Seg_Pts[0] = 200000;
    Seg_Pts[2] = 300000;
    Clip_Segment();
    EXPECT_EQ(page.Lines().size(), 1u) << "a segment wholly outside prints nothing";

    // This command name switches the clipping off, but shift and scale still apply, so the end at
    // 300000 prints as 299000 * Printer_Twips.
    Cmd_Name = "セントロニクス接続プロッタ印刷";
    Clip_Segment();
    ASSERT_EQ(page.Lines().size(), 2u) << "the cutter takes the segment unclipped";
    EXPECT_FLOAT_EQ(page.Lines()[1].x2, (300000 - 1000) * Printer_Twips);
}

using Anchored = Render_Test;

TEST_F(Anchored, MarkSkipsItsAnchorPoint) {
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {1000, 0}}, 10, 8));
    Plot_Line();
    EXPECT_TRUE(Log().empty()) << "a two-point mark is a polyline of one point";

    Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}}, 10, 8));
    // A different colour beforehand shows that Plot_Line loads the line's own colour, 10, into
    // Draw_Colour.
    Draw_Colour = 3;
    Plot_Line();
    EXPECT_EQ(Draw_Colour, 10);
    const auto segs = Segments(10);
    // Four points without the anchor leave three, hence two segments, and the first starts at x
    // 1000 instead of 0.
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_NEAR(segs[0].x1, 1000, 1);
    EXPECT_NEAR(segs[1].y2, 1000, 1);
}

TEST_F(Anchored, MarkGoesToThePrinterWhileDrawTargetIsThePrinter) {
    Recorded_Page page;
    // A rectangle this large keeps clipping out of the result. Three points without the anchor
    // give a single printed segment.
    Geo_X1 = -1e6f;
    Geo_Y1 = -1e6f;
    Geo_X2 = 1e6f;
    Geo_Y2 = 1e6f;
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {1000, 0}, {2000, 0}}, 10, 8));
    Draw_Target = "プリンター";
    Plot_Line();
    Draw_Target = "";
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(page.Lines().size(), 1u);
}

}  // namespace
