#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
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
    std::vector<Piece> Pieces() const {
        std::vector<Piece> out;
        for (int i = 1; i <= Dxf_Count; ++i) out.push_back({Aux_X[i][1], Aux_Y[i][1], Aux_X[i][2], Aux_Y[i][2]});
        return out;
    }
};

TEST_F(Out_Line_Test, SolidStyleOutputsNothingButFillsTheCurveBuffer) {
    Line({{0, 0}, {5000, 0}, {5000, 7000}}, 0);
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
    Line({{0, 0}, {2500, 0}}, 3);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 2) << "2.5 steps round to 2 marks";
}

TEST_F(Out_Line_Test, PenWidthLengthensAndDocPrintShrinksOnlyDots) {
    Line({{0, 0}, {40000, 0}}, 3, 3);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 18) << "step 2000: one cycle";
    Doc_Print = -1;
    Out_Line();
    EXPECT_EQ(Dxf_Count, 18);
    Line({{0, 0}, {4000, 0}}, 2);
    Out_Line();
    EXPECT_EQ(Dxf_Count, 20) << "dots of 100";
}

TEST_F(Out_Line_Test, DottedCurveAlongTheCurveBuffer) {
    Line({{0, 0}, {1, 1}, {2, 2}}, 2);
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
    EXPECT_FLOAT_EQ(pieces[2].y1, 1000);
    EXPECT_FLOAT_EQ(pieces[2].y2, 2000);
}

TEST_F(Out_Line_Test, ZeroStepOutputsNothingInsteadOfHanging) {
    Dash_Step1 = 0;
    Dash_Step2 = 0;
    for (int style : {2, 3}) {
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
    EXPECT_EQ(platform::The_Printer().Log().size(), 6u)
        << "the dash steps within the page, the one on its edge included";
}

TEST_F(Out_Line_Test, PlotterPiecesGoThroughTheSender) {
    for (const char* command : {"PLOT", "分割PLOT"}) {
        SCOPED_TRACE(command);
        int sent = 0;
        Plot_Polyline_Sender = [&] {
            ++sent;
            EXPECT_EQ(Plot_Count, 2);
        };
        Work_Count = 0;
        Cmd_Name = command;
        Line({{0, 0}, {4000, 0}}, 2);
        Out_Line();
        EXPECT_EQ(sent, 2);
        EXPECT_EQ(Work_Count, 0) << "plotted pieces are not drawn on the canvas";
    }
    Plot_Polyline_Sender = nullptr;
}

}  // namespace
