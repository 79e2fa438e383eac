/*
 * Checks how Out_Line cuts a styled line into dashes and where the pieces end up. The tests load
 * one line into the global tables, call Out_Line and compare piece counts and end points with
 * values worked out by hand. Cmd_Name picks the destination: the auxiliary polylines for DXF, the
 * printer's log for a split print, the serial port for the two plot commands. Input and output
 * both live in shared state, so the line, steps and pen must be set before the call and the pieces
 * read before the next one. The last test leaves Out_Line aside and feeds points straight to
 * DXF_Append_Segments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/FormOption.h"
#include "output/out_line.h"
#include "platform/serial_port.h"
#include "platform/printer.h"
#include "render/clip.h"

namespace {

// Pieces collected from the DXF destination, which keeps every piece in the auxiliary polylines.
class Out_Line_Test : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        Cmd_Name = "DXF";
        Dash_Step1 = 1000;
        Dash_Step2 = 1000;
        Cur_Layer = 1;
        Cur_Line = 1;
        Line_Count[1] = 1;
    }
    // Overwrites the same table slot on every call, storing the points from index 1. Attribute 1
    // takes the style, 5 the pen, and 3 is cleared to mean straight segments, so a test that wants
    // a curve must set attribute 3 after this call.
    void Line(std::vector<std::pair<float, float>> pts, int style, int pen = 0) {
        Line_Npts[1][1] = static_cast<std::int16_t>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Line_X[1][1][i + 1] = pts[i].first;
            Line_Y[1][1][i + 1] = pts[i].second;
        }
        Line_Attr[1][1][1] = static_cast<std::int16_t>(style);
        Line_Attr[1][1][3] = 0;
        Line_Attr[1][1][5] = static_cast<std::int16_t>(pen);
    }
    struct Piece {
        float x1, y1, x2, y2;
    };
    // Dxf_Count is the number of pieces from the latest patterned Out_Line, since the count starts
    // again with each such call. The result is a copy, so it stays valid when a later call
    // overwrites the auxiliary polylines.
    std::vector<Piece> Pieces() const {
        std::vector<Piece> out;
        for (int i = 1; i <= Dxf_Count; ++i) out.push_back({Aux_X[i][1], Aux_Y[i][1], Aux_X[i][2], Aux_Y[i][2]});
        return out;
    }
};

TEST_F(Out_Line_Test, SolidStyleOutputsNothingButFillsTheCurveBuffer) {
    Line({{0, 0}, {5000, 0}, {5000, 7000}}, 0);
    // A marker value: a solid line must neither add to the count nor reset it, though its three
    // points still reach the curve buffer.
    Dxf_Count = 9;
    Out_Line();
    EXPECT_EQ(Dxf_Count, 9);
    EXPECT_EQ(Curve_Count, 3);
    EXPECT_FLOAT_EQ(Curve_Y[3], 7000);
}

TEST_F(Out_Line_Test, StraightDottedRestartsAtEveryVertex) {
    Line({{0, 0}, {4500, 0}, {4500, -2500}}, 2);
    Out_Line();
    const auto pieces = Pieces();
    // 4500 along X: dashes at 0 and 2000 (the next would end past 3500); 2500 up: dash at 0.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_FLOAT_EQ(pieces[1].x1, 2000);
    EXPECT_FLOAT_EQ(pieces[1].x2, 3000);
    EXPECT_FLOAT_EQ(pieces[2].x1, 4500);
    EXPECT_FLOAT_EQ(pieces[2].y1, 0);
    EXPECT_FLOAT_EQ(pieces[2].y2, -1000);
}

TEST_F(Out_Line_Test, ShortDottedSegmentGetsNoDashAndSlopesKeepTheStep) {
    Line({{0, 0}, {900, 0}}, 2);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 0);
    // A 3-4-5 slope of length 5000: dashes start at 0, 2000 and 4000, the last ending exactly on
    // the end point and still drawn. Its start lies at 4000 * 3/5 = 2400 along X.
    Line({{0, 0}, {-3000, -4000}}, 2);
    Out_Line();
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(std::hypot(pieces[0].x2 - pieces[0].x1, pieces[0].y2 - pieces[0].y1), 1000, 0.01);
    EXPECT_NEAR(pieces[2].x1, -2400, 0.01);
}

TEST_F(Out_Line_Test, ChainPatternsByCycle) {
    struct Row {
        int style;
        float length;
        std::size_t pieces;
    };
    // Style 3 draws steps 1..17 and 19 of 20; style 4 steps 1..15, 17 and 19.
    for (const Row& row : {Row{3, 20000, 18}, Row{4, 20000, 17}, Row{3, 40000, 36}, Row{3, 19000, 18}}) {
        // With a step of 1000, 20000 is one full cycle and 40000 two. At 19000 only the blank 20th
        // step is missing, so the count stays at 18.
        Line({{0, 0}, {row.length, 0}}, row.style);
        Out_Line();
        EXPECT_EQ(Pieces().size(), row.pieces) << "style " << row.style << " length " << row.length;
    }
}

TEST_F(Out_Line_Test, MarksRoundHalfToEvenAndTheLastMayPassTheEnd) {
    Line({{0, 0}, {400, 0}}, 3);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 0) << "shorter than half a step";
    Line({{0, 0}, {1500, 0}}, 3);
    Out_Line();
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u) << "1.5 steps round to 2 marks";
    EXPECT_FLOAT_EQ(pieces[1].x2, 2000);
    // The 1.5 case alone would also pass with halves rounded up; 2.5 going to 2 and not 3 tells
    // the two rules apart.
    Line({{0, 0}, {2500, 0}}, 3);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 2) << "2.5 steps round to 2 marks";
}

TEST_F(Out_Line_Test, PenWidthLengthensAndDocPrintShrinksOnlyDots) {
    // Pen 3 doubles the step, so 40000 / 2000 gives 20 steps, which style 3 draws as 18 pieces.
    Line({{0, 0}, {40000, 0}}, 3, 3);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 18) << "step 2000: one cycle";
    Doc_Print = -1;
    Out_Line();
    EXPECT_EQ(Dxf_Count, 18);
    // Doc_Print is still -1 here, so the dot step is 1000 / 10 = 100: 40 steps, every other one
    // drawn.
    Line({{0, 0}, {4000, 0}}, 2);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 20) << "dots of 100";
}

TEST_F(Out_Line_Test, DottedCurveAlongTheCurveBuffer) {
    Line({{0, 0}, {1, 1}, {2, 2}}, 2);
    // Makes Out_Line follow the curve buffer. The line's own points span under 3 units, too short
    // for any dash, so the pieces can only come from the buffer.
    Line_Attr[1][1][3] = 1;
    Curve_Count = 3;
    Curve_X[1] = 0;
    Curve_Y[1] = 0;
    Curve_X[2] = 3000;
    Curve_Y[2] = 0;
    Curve_X[3] = 3000;
    Curve_Y[3] = 3000;
    Out_Line();
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u) << "marks at 1000 .. 6000, every other drawn";
    EXPECT_FLOAT_EQ(pieces[1].x1, 2000);
    EXPECT_FLOAT_EQ(pieces[1].x2, 3000);
    // The pattern runs on through the corner at 3000 instead of restarting as on straight
    // segments: the dash from 4000 to 5000 along the path lies 1000 to 2000 up the second leg.
    EXPECT_FLOAT_EQ(pieces[2].y1, 1000);
    EXPECT_FLOAT_EQ(pieces[2].y2, 2000);
}

TEST_F(Out_Line_Test, ZeroStepOutputsNothingInsteadOfHanging) {
    Dash_Step1 = 0;
    Dash_Step2 = 0;
    for (int style : {2, 3}) {
        // A zero step would never advance along the line, so both the dotted and the chain style
        // have to give up before stepping.
        Line({{0, 0}, {5000, 0}}, style);
        Out_Line();
        EXPECT_EQ(Dxf_Count, 0);
    }
}

TEST_F(Out_Line_Test, PrintedPiecesAreClippedToThePage) {
    Cmd_Name = "分割印刷";
    Geo_X1 = 0;
    Geo_Y1 = -10;
    Geo_X2 = 5000;
    Geo_Y2 = 10;
    Line({{0, 0}, {20000, 0}}, 3);
    Out_Line();
    // Five steps fill 0 to 5000, and the sixth only touches the window's edge at 5000.
    EXPECT_EQ(platform::The_Printer().Log().size(), 6u)
        << "the dash steps within the page, the one on its edge included";
}

TEST_F(Out_Line_Test, PlotterPiecesGoToTheOpenPort) {
    for (const char* command : {"PLOT", "分割PLOT"}) {
        SCOPED_TRACE(command);
        platform::Inject_Serial_Stand_In(platform::Serial_Stand_In{});
        ASSERT_TRUE(FormOption().MSComm1.PortOpen(true));
        Work_Count = 0;
        Cmd_Name = command;
        Line({{0, 0}, {4000, 0}}, 2);
        Out_Line();
        FormOption().MSComm1.PortOpen(false);
        const std::vector<std::string>& writes = platform::Serial_Stand_In_Now()->writes;
        ASSERT_EQ(writes.size(), 4u) << "two dashes, each a pen-up and a pen-down";
        EXPECT_EQ(writes[0].substr(0, 3), "PU,");
        EXPECT_EQ(writes[1].substr(0, 3), "PD,");
        EXPECT_EQ(Work_Count, 0) << "plotted pieces are not drawn on the canvas";
    }
    // The option form holding the port is global and would otherwise outlive this test.
    platform::Forms::Unload_All();
}

// The settings' steps (both 2,922.5 for the value 3 on a landscape frame) through the
// patterns: the dotted dashes of a straight line, the mark counts of the chain styles, the
// pen widths' lengthening and the document print's shorter dots.
TEST_F(Out_Line_Test, PatternsAtTheFactorySteps) {
    Dash_Step1 = Dash_Step2 = 2922.5f;
    // Dashes start every 5845; a fourth from 17535 would end at 20457.5, past the line.
    Line({{0, 0}, {20000, 0}}, 2);
    Out_Line();
    const auto dots = Pieces();
    ASSERT_EQ(dots.size(), 3u);
    const float ends[][2] = {{0, 2922.5f}, {5845, 8767.5f}, {11690, 14612.5f}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(dots[k].x1, ends[k][0]);
        EXPECT_FLOAT_EQ(dots[k].x2, ends[k][1]);
    }
    EXPECT_FLOAT_EQ(Tmp_A, 0) << "the slope angle of the last segment";

    struct Row {
        int style, pen, doc_print;
        float length;
        int pieces;
    };
    // Marks are length over step, rounded: 100000 / 2922.5 = 34.2 gives 34, and with pen 2 100000
    // / 4383.75 = 22.8 gives 23. The dots of the last row start at 0 and 584.5; one at 1169 would
    // lie beyond 1000.
    const Row rows[] = {
        {3, 0, 0, 100000, 32},       // 34 marks: one cycle of 18, then steps 1..14
        {4, 0, 0, 100000, 31},       // 17 and then 14
        {3, 2, 0, 100000, 21},       // x1.5: 23 marks, 18 and then 3
        {3, 3, 0, 100000, 17},       // x2: 17 marks, all in the first dash
        {3, 4, 0, 100000, 14},       // x2.5: 14 marks
        {3, 0, -1, 100000, 32},      // the document print leaves the chain step alone
        {2, 0, -1, 1000, 2},         // and shortens the dots tenfold: 292.25
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "style " << r.style << " pen " << r.pen << " doc " << r.doc_print);
        Doc_Print = static_cast<std::int16_t>(r.doc_print);
        Line({{0, 0}, {r.length, 0}}, r.style, r.pen);
        Out_Line();
        EXPECT_EQ(Dxf_Count, r.pieces);
    }
}

TEST_F(Out_Line_Test, SlopedDotsKeepTheirAngleInTmpA) {
    Line({{0, 0}, {3000, 3000}}, 2);
    Out_Line();
    // The angle is in radians: equal X and Y runs give a quarter of pi.
    EXPECT_FLOAT_EQ(Tmp_A, std::atan(1.0f));
    const auto pieces = Pieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_FLOAT_EQ(pieces[0].y2, pieces[0].x2) << "y follows x along the slope";
}

// The last mark, rounded up past the end, lies on the extension of the segment that held
// the mark before it.
TEST_F(Out_Line_Test, TheLastMarkLiesOnTheExtension) {
    Line({{0, 0}, {1000, 0}, {1000, 1600}}, 3);
    Out_Line();
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u) << "2.6 steps round to 3 marks";
    EXPECT_FLOAT_EQ(pieces[2].x2, 1000);
    // The third mark is 3000 along the path, 1000 of it before the corner, which leaves 2000 on a
    // leg only 1600 long.
    EXPECT_FLOAT_EQ(pieces[2].y2, 2000);
}

TEST_F(Out_Line_Test, DxfSegmentsAppendInMillimetresWithYUp) {
    // Three points make two joined segments. X is divided by 1000 and Y becomes (851000 - y) /
    // 1000, so 123456.7 turns into 727.5433.
    Plot_Count = 3;
    Plot_X[1] = 1234.5678f;
    Plot_Y[1] = 0;
    Plot_X[2] = 100000;
    Plot_Y[2] = 851000;
    Plot_X[3] = 0;
    Plot_Y[3] = 123456.7f;
    DXF_Append_Segments();
    ASSERT_EQ(Dxf_Count, 2);
    ASSERT_EQ(Dxf_X1.size(), 3u) << "one element per segment, element 0 unused";
    EXPECT_FLOAT_EQ(Dxf_X1[1], 1.234568f) << "seven significant digits";
    EXPECT_FLOAT_EQ(Dxf_Y1[1], 851);
    EXPECT_FLOAT_EQ(Dxf_X2[1], 100);
    EXPECT_FLOAT_EQ(Dxf_Y2[1], 0);
    EXPECT_FLOAT_EQ(Dxf_X1[2], 100);
    EXPECT_FLOAT_EQ(Dxf_Y2[2], 727.5433f);

    // Room for one more segment while two are offered: the first is stored, the second dropped,
    // and the arrays grow no further than the count.
    Dxf_Count = Dxf_Segment_Capacity - 1;
    DXF_Append_Segments();
    EXPECT_EQ(Dxf_Count, Dxf_Segment_Capacity) << "the 16-bit count stops at its last value";
    EXPECT_EQ(Dxf_X1.size(), static_cast<std::size_t>(Dxf_Segment_Capacity) + 1);
}

}  // namespace
