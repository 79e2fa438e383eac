// The LINE-only writer in pen-travel order: the ordered copy it leaves (reversals, a button
// symbol never reversed, the moves drawn), the file's LINE records and their scale, the empty
// drawing, the full segment list; and the redraw of the ordered copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "render/canvas.h"
#include "render/line_render.h"
#include "render/spline_curve.h"
#include "writers_fixture.h"

namespace {

using namespace dxf_test;

class Nearest_Writer : public Writers_Test {
protected:
    void SetUp() override {
        Writers_Test::SetUp();
        // The paper frame: side 1 ends at its corner (100000, 0).
        const float corners[5][2] = {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}, {0, 0}};
        Item_Count[1] = 4;
        for (int k = 1; k <= 4; ++k) {
            Item_Npts[1][k] = 2;
            Item_X[1][k][1] = corners[k - 1][0];
            Item_Y[1][k][1] = corners[k - 1][1];
            Item_X[1][k][2] = corners[k][0];
            Item_Y[1][k][2] = corners[k][1];
        }
    }
    bool Move_Drawn(float x1, float y1, float x2, float y2) const {
        const std::vector<float> want = {Canvas_X(x1), Canvas_Y(y1), Canvas_X(x2), Canvas_Y(y2)};
        const auto& log = f->pic9.Drawing_Log();
        return std::any_of(log.begin(), log.end(), [&](const platform::Draw_Record& r) {
            return r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(12) && r.coords == want;
        });
    }
};

TEST_F(Nearest_Writer, OrdersFromTheFrameCornerAndDrawsEveryMove) {
    Add_Line({{60000, 50000}, {85000, 30000}});                    // 1: plain, caught at its end
    Add_Line({{90000, 30000}, {100000, 1000}}, 0, 1);              // 2: kind 1, its end nearest the corner
    Add_Line({{80000, 80000}, {59000, 50000}}, 0, 10);             // 3: button symbol caught at its end
    f->pic9.Log_Drawing(true);
    platform::Dialog_Script::Cancel_File();
    w->R12_DXF();

    ASSERT_EQ(Line_Count[0], 3);
    EXPECT_EQ(Line_Count[2], 3);
    EXPECT_EQ(std::vector<int>(Sel_List + 1, Sel_List + 4), (std::vector<int>{2, 1, 3}));
    // The kind-1 line reversed: its arrowhead stays at the same end, now its last point.
    EXPECT_EQ(Line_Attr[0][1][2], 3);
    EXPECT_EQ(Line_X[0][1][1], 100000);
    EXPECT_EQ(Line_X[0][1][2], 90000);
    EXPECT_EQ(Line_X[0][2][1], 85000) << "line 1 reversed";
    // The button symbol keeps its direction and the forward text.
    EXPECT_EQ(Line_X[0][3][1], 80000);
    EXPECT_EQ(Line_Attr[0][3][2], 10);
    EXPECT_EQ(Line_Count[1], 3) << "layer 1 untouched";
    EXPECT_EQ(Line_X[1][2][1], 90000);

    EXPECT_TRUE(Move_Drawn(100000, 0, 100000, 1000));
    EXPECT_TRUE(Move_Drawn(90000, 30000, 85000, 30000));
    EXPECT_TRUE(Move_Drawn(60000, 50000, 80000, 80000)) << "the move goes to the symbol's first point";
    EXPECT_EQ(Dxf_Count, 3 + 1 + 4) << "kind 3 with its arrowhead, the plain line, the symbol's strokes";
}

TEST_F(Nearest_Writer, WritesOneScaledLinePerSegment) {
    Add_Line({{0, 0}, {10000, 0}});   // reversed: its end lies nearer the frame's corner
    Add_Line({{0, 500000}, {500000, 500000}});
    platform::Dialog_Script::Answer_File(Out());
    w->R12_DXF();
    const std::vector<std::string> l = Lines_Of(Read("out.dxf"));
    const auto line = std::find(l.begin(), l.end(), "LINE");
    ASSERT_NE(line, l.end());
    EXPECT_EQ(std::vector<std::string>(line - 1, line + 13),
              (std::vector<std::string>{"  0", "LINE", "  8", "0", "  6", "CONTINUOUS", " 10", " .8575348", " 20",
                                        " 12.74868", " 11", " .285845", " 21", " 12.74868"}));
    EXPECT_EQ(std::vector<std::string>(l.end() - 4, l.end()), (std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}));
    const std::string report = Check(Out());
    EXPECT_NE(report.find("LINE=2\n"), std::string::npos) << report;
    Expect_Clean(report, "dark");
}

TEST_F(Nearest_Writer, NoLinesGiveTheOpeningAndTheEnd) {
    platform::Dialog_Script::Answer_File(Out());
    w->R12_DXF();
    EXPECT_EQ(Read("out.dxf"), dxf::File_Bytes(dxf::Opening::Comment, dxf::File_Text(dxf::Opening::Comment, {}, 0)));
    Expect_Clean(Check(Out()), "blank");
}

TEST_F(Nearest_Writer, TooManySegmentsWriteNothing) {
    Add_Line({{0, 0}, {10000, 0}, {20000, 0}});
    Dxf_Count = dxf::Segment_Capacity;
    for (auto* list : {&Dxf_X1, &Dxf_Y1, &Dxf_X2, &Dxf_Y2}) list->resize(dxf::Segment_Capacity + 1);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    w->R12_DXF();
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u) << "no file dialog";
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Too_Many_Segments_Text);
    EXPECT_FALSE(std::filesystem::exists(Out()));
}

// Kinds 5 to 9 are not drawn; a button symbol is drawn only on a straight line.
TEST_F(Nearest_Writer, RedrawDrawsTheOrderedCopy) {
    Points ring;
    for (int k = 0; k < 28; ++k) ring.push_back({50000 + 8000 * std::cos(k * 0.23f), 50000 + 8000 * std::sin(k * 0.23f)});
    struct Case {
        const char* name;
        Points points;
        int kind, curve;
        bool drawn;
    };
    const Case cases[] = {
        {"plain", {{0, 0}, {50000, 0}}, 0, 0, true},
        {"kind 5", {{0, 0}, {50000, 0}}, 5, 0, false},
        {"kind 7", {{0, 0}, {50000, 0}}, 7, 0, false},
        {"kind 8", {{0, 0}, {50000, 0}}, 8, 0, false},
        {"kind 9", {{0, 0}, {50000, 0}}, 9, 0, false},
        {"button symbol", ring, 10, 0, true},
    };
    f->pic9.Log_Drawing(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Add_Line(c.points, 0, c.kind, c.curve);
        Copy_Line(1, 1, 0, 1);
        Line_Count[0] = 1;
        f->pic9.Clear_Drawing_Log();
        w->DISP2_DXF();
        const auto& log = f->pic9.Drawing_Log();
        const auto lines = std::count_if(log.begin(), log.end(), [](const auto& r) { return r.kind == platform::Draw_Record::Line; });
        EXPECT_EQ(lines > 0, c.drawn);
    }
    // A button symbol on a curve: the curve alone, as Spline_Curve draws it.
    Line_Attr[0][1][3] = 1;
    f->pic9.Clear_Drawing_Log();
    w->DISP2_DXF();
    const std::size_t by_redraw = f->pic9.Drawing_Log().size();
    for (int k = 1; k <= 28; ++k) {
        Ctrl_X[k - 1] = Line_X[0][1][k];
        Ctrl_Y[k - 1] = Line_Y[0][1][k];
    }
    Ctrl_Count = 27;
    f->pic9.Clear_Drawing_Log();
    Spline_Curve();
    EXPECT_EQ(by_redraw, f->pic9.Drawing_Log().size());
}

}  // namespace
