/*
 * Checks how pattern lines, their arrowheads, point markers, fabric frames and selections are
 * drawn. A test stores lines in the layer tables with Add_Line, sets the global state the drawing
 * routines read, calls one of them, and then examines the recorded segments and circles or the
 * tables the routine changed. The routines take no arguments, so the current layer, line and
 * colour have to be set before the call. Tests that draw several cases in a loop or in steps clear
 * the log in between wherever they count what was drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "app/tool_state.h"
#include "render/line_render.h"
#include "render_fixture.h"

namespace {

using platform::Draw_Record;

class Line_Render : public Render_Test {
protected:
    // Makes a line of layer 1 the one that the single-line routines work on; it takes the index
    // returned by Add_Line.
    void Select(int line) {
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(line);
    }
    // Circles in the order they were drawn, which lets a test match them to the points of a line.
    std::vector<Draw_Record> Circles() const {
        std::vector<Draw_Record> out;
        for (const auto& r : Log())
            if (r.kind == Draw_Record::Circle) out.push_back(r);
        return out;
    }
};

// The number is turned into text first, and that explains the odd rows. 123456712 has nine digits
// and reads 1.234567E+08 with seven significant ones, so its last two characters are 08 and the
// colour is 8. For 12.7 they are ".7", which rounds to 1.
TEST(Fabric_Class, ColourFromTheLastTwoCharactersOfTheGroupText) {
    struct Row {
        float group;
        int colour;
    };
    for (const Row& row : {Row{1000015, 15}, Row{12345, 45}, Row{123456712, 8}, Row{5, 5}, Row{0, 0},
                           Row{12.7f, 1}})
        EXPECT_EQ(Fabric_Class_Colour(row.group), row.colour) << row.group;
}

TEST_F(Line_Render, KindOneTwoPointLineDrawsOneArrowheadAtPointOne) {
    Select(Add_Line(1, {{100000, 100000}, {200000, 100000}}, 15, 1));
    Draw_Colour = 15;
    Draw_Line_Core();
    // The polyline and the head's two wings (wing, tip, wing).
    const auto segs = Segments(15);
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_NEAR(segs[1].x2, 100000, 1);  // the tip is point 1
    for (int w : {0, 2}) {
        // Arrow_Pts holds the two wing ends as x, y, x, y. Wings are 5000 units long and 15
        // degrees off the line, so both lie at x = 104829.6 and y = 100000 plus or minus 1294.1.
        const float x = Arrow_Pts[w], y = Arrow_Pts[w + 1];
        EXPECT_NEAR(x, 100000 + 5000 * std::cos(15 / 57.295776f), 0.5) << "wing points towards point 2";
        EXPECT_NEAR(std::fabs(y - 100000), 5000 * std::sin(15 / 57.295776f), 0.5);
    }
    // The loop compares only the distance from the line, so this check makes sure the wings are on
    // opposite sides.
    EXPECT_NE(Arrow_Pts[1], Arrow_Pts[3]);
}

TEST_F(Line_Render, ArrowWingsTable) {
    struct Row {
        const char* name;
        float x2, y2;
        int kind;
        float wing_x1, wing_y1, wing_x2, wing_y2;  // start wings, relative to point 1
    };
    // 57.295776 is degrees per radian. The first wing is the line's direction plus 15 degrees and
    // the second minus 15: for a line straight down (90 degrees) the first lies at 105 degrees,
    // which gives (-s, c). The lines are only 1000 long or less, so the 5000 unit wings also show
    // that the head does not shrink with the line.
    const float c = 5000 * std::cos(15 / 57.295776f), s = 5000 * std::sin(15 / 57.295776f);
    const float c165 = 5000 * std::cos(165 / 57.295776f), s165 = 5000 * std::sin(165 / 57.295776f);
    const Row rows[] = {
        {"vertical down: symmetric about the vertical", 0, 1000, 1, -s, c, s, c},
        {"vertical up", 0, -1000, 1, s, -c, -s, -c},
        {"zero length: along +X", 0, 0, 1, c, s, c, -s},
        {"leftwards", -1000, 0, 1, -c, -s, -c, s},
        {"kind 4 turns the wings back", 1000, 0, 4, c165, s165, c165, -s165},
    };
    for (const Row& row : rows) {
        Line_Count[1] = 0;
        Select(Add_Line(1, {{0, 0}, {row.x2, row.y2}}, 15, row.kind));
        Draw_Colour = 15;
        Draw_Line_Core();
        EXPECT_NEAR(Arrow_Pts[0], row.wing_x1, 0.5) << row.name;
        EXPECT_NEAR(Arrow_Pts[1], row.wing_y1, 0.5) << row.name;
        EXPECT_NEAR(Arrow_Pts[2], row.wing_x2, 0.5) << row.name;
        EXPECT_NEAR(Arrow_Pts[3], row.wing_y2, 0.5) << row.name;
        EXPECT_FLOAT_EQ(Arrow_Angle, row.kind == 4 ? 165 : 15) << row.name;
    }
}

TEST_F(Line_Render, ArrowheadsByKind) {
    struct Row {
        int kind;
        std::size_t segments;  // polyline + 2 per head
    };
    // Kinds 1 and 3 carry one head, kinds 2 and 4 two, so 1 + 2 * 2 = 5 segments. Kinds 5 and 7
    // draw nothing here, not even the polyline.
    for (const Row& row : {Row{0, 1}, Row{1, 3}, Row{2, 5}, Row{3, 3}, Row{4, 5}, Row{5, 0}, Row{7, 0}}) {
        Line_Count[1] = 0;
        Clear_Log();
        Select(Add_Line(1, {{0, 0}, {100000, 0}}, 15, row.kind));
        Draw_Colour = 15;
        Draw_Line_Core();
        EXPECT_EQ(Segments(15).size(), row.segments) << "kind " << row.kind;
    }
}

TEST_F(Line_Render, PointMarkersRadiiAndColours) {
    Select(Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}}, 15, 0, 0, 0, 0));
    Draw_Colour = 15;
    Draw_Line_Core();
    const auto circles = Circles();
    ASSERT_EQ(circles.size(), 3u);
    // The third coordinate of a circle record is its radius: 8 at the ends, 5 in between.
    EXPECT_FLOAT_EQ(circles[0].coords[2], 8);
    EXPECT_EQ(circles[0].color, Palette_Colour(11));
    EXPECT_FLOAT_EQ(circles[1].coords[2], 5);
    EXPECT_EQ(circles[1].color, Palette_Colour(12));
    EXPECT_FLOAT_EQ(circles[2].coords[2], 8);
    EXPECT_EQ(window->pic9.FillStyle(), platform::vbFSTransparent) << "fill switched off after";

    // End points only; none on the arrowhead end; none at all for mode 2.
    struct Row {
        int kind, mode;
        std::size_t markers;
    };
    // Mode 0 marks all points, mode 1 the ends. A three-point line of kind 2 has a head at both
    // ends, so mode 0 leaves only the middle marker; kind 4 in mode 1 loses both of its markers.
    // Kind 8 gets none even in mode 0.
    for (const Row& row : {Row{0, 1, 2}, Row{1, 1, 1}, Row{2, 0, 1}, Row{4, 1, 0}, Row{0, 2, 0}, Row{8, 0, 0}}) {
        Line_Count[1] = 0;
        Clear_Log();
        Select(Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}}, 15, row.kind, 0, 0, row.mode));
        Draw_Colour = 15;
        Draw_Line_Core();
        EXPECT_EQ(Circles().size(), row.markers) << "kind " << row.kind << " mode " << row.mode;
    }
}

// Middle markers are otherwise colour 12, which is this line's own colour, so the outline changes
// to colour 2 here.
TEST_F(Line_Render, MiddleMarkersOfARedLineHaveAGreenOutline) {
    Select(Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}}, 12, 0, 0, 0, 0));
    Draw_Colour = 12;
    Draw_Line_Core();
    const auto circles = Circles();
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[1].color, Palette_Colour(2));
}

TEST_F(Line_Render, FabricFrameScaleOf250Centimetres) {
    // A frame whose first edge runs along X: ticks hang above it (Y1 - 30000).
    Select(Add_Line(1, {{0, 0}, {2500000, 0}, {2500000, 1500000}, {0, 1500000}, {0, 0}}, 15, 11));
    Draw_Colour = 15;
    Disp_Line_K11();
    std::set<int> ticks, half_metres, metres;
    for (const auto& s : Segments()) {
        // Only vertical segments can be marks of a scale along X; the horizontal frame edges are
        // passed over.
        if (std::fabs(s.x1 - s.x2) > 1) continue;
        // 10000 units make a centimetre, so this is the mark's position in whole centimetres.
        const int at = static_cast<int>(std::lround(s.x1 / 10000));
        if (at >= 250) continue;  // the frame's own far edge
        // The length tells the marks apart: 30000 for a tick, 50000 for a half metre, and the full
        // frame height of 1500000 for a metre.
        const float span = s.y2 - s.y1;
        if (std::fabs(span - 30000) < 2) ticks.insert(at);
        if (std::fabs(span - 50000) < 2) half_metres.insert(at);
        if (std::fabs(span - 1500000) < 2) metres.insert(at);
    }
    std::set<int> expected_ticks;
    for (int cm = 10; cm <= 240; cm += 10) expected_ticks.insert(cm);
    EXPECT_EQ(ticks, expected_ticks);
    EXPECT_EQ(half_metres, (std::set<int>{0, 50, 100, 150, 200}));
    EXPECT_EQ(metres, (std::set<int>{0, 100, 200}));
    // The sets above hide a mark drawn twice; this exact count of 10, 20 .. 240 does not.
    EXPECT_EQ(Segments(8).size(), 24u) << "the 10 cm ticks are grey";
}

// A frame of a damaged or far-flung drawing: only the marks near the canvas are drawn, so a
// redraw does a bounded amount of work whatever the frame's size.
TEST_F(Line_Render, FabricFrameScaleDrawsOnlyTheMarksNearTheCanvas) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* name;
        float x1, x3;
        std::size_t least_ticks;   // the ticks over the paper, when the frame covers it
    };
    // A tick stands every 100000 units, so a frame of 1e13 would have 100 million of them if each
    // were visited. Where the frame starts at 0 and runs right it covers the paper and all 24
    // ticks there must appear; the other rows ask only that the work stays bounded.
    const Row rows[] = {
        {"10^13 long", 0, 1e13f, 24},
        {"infinitely long", 0, inf, 24},
        {"minus infinitely long", 0, -inf, 0},
        {"starting far to the left", -1e13f, 1e13f, 0},
        {"starting at the end of the number range", -3.4e38f, 3.4e38f, 0},
        {"not a number", 0, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Line_Count[1] = 0;
        Clear_Log();
        Select(Add_Line(1, {{row.x1, 0}, {row.x3, 0}, {row.x3, 1500000}, {row.x1, 1500000}, {row.x1, 0}}, 15, 11));
        Draw_Colour = 15;
        Disp_Line_K11();
        EXPECT_GE(Segments(8).size(), row.least_ticks);
        // The canvas and a canvas width on each side: 2,376 units, a tick every 60.
        EXPECT_LE(Segments().size(), 3 * 2376u / 60);
    }
}

// With both colours 0 the whole frame must come out in the background colour, including the ticks
// that are otherwise grey. The first edge runs along Y this time, so the scale follows the other
// axis.
TEST_F(Line_Render, FabricFrameErasedInBlack) {
    Select(Add_Line(1, {{0, 0}, {0, 2500000}, {1500000, 2500000}, {1500000, 0}, {0, 0}}, 15, 11));
    Base_Colour = 0;
    Draw_Colour = 0;
    Disp_Line_K11();
    EXPECT_EQ(Segments().size(), Segments(0).size());
    EXPECT_GT(Segments(0).size(), 24u);
}

TEST_F(Line_Render, ButtonAndEyeletSymbols) {
    std::vector<Pt> ring;
    // 28 steps give 29 points, the last one back on the first, on a circle of radius 10000 around
    // (100000, 100000).
    for (int i = 0; i < 29; ++i) {
        const float a = static_cast<float>(i) * 2 * 3.1415927f / 28;
        ring.push_back({100000 + 10000 * std::cos(a), 100000 + 10000 * std::sin(a)});
    }
    Select(Add_Line(1, ring, 15, 10));
    Draw_Colour = 15;
    Draw_Button_Symbol();
    auto circles = Circles();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].coords[2], 10000 * View_Scale, 0.01);
    EXPECT_EQ(Segments().size(), 2u) << "the cross";

    Clear_Log();
    // Slot 2 of the attributes is the kind. Kind 9 draws an inner ring from the same points: 29 -
    // 4 = 25 points, which is 24 segments.
    Line_Attr[1][Cur_Line][2] = 9;
    Draw_Button_Symbol();
    EXPECT_EQ(Segments().size(), 2u + 24u) << "cross and the inner ring of n - 4 points";
}

// The redraw corrects the stored line as well as the picture: slot 3, the curve flag, is cleared
// in the table.
TEST_F(Line_Render, CurveFlagOnTwoPointsIsStraightAfterTheRedraw) {
    const int line = Add_Line(1, {{100000, 100000}, {300000, 100000}}, 10, 0, 0, 1);
    Redraw_All();
    EXPECT_EQ(Line_Attr[1][line][3], 0);
    EXPECT_EQ(Segments(10).size(), 1u) << "one straight segment, not an evaluated curve";
}

// Two-point text elements are rewritten in the tables. The yellow one changes to colour 6 and
// stays text; the slanted one becomes a plain line of kind 0, and its 50-character name is blanked
// at full length.
TEST_F(Line_Render, RedrawRepairsTextElements) {
    const int yellow_text = Add_Line(1, {{100000, 100000}, {100000, 120000}}, 14, 98);
    const int slanted = Add_Line(1, {{100000, 100000}, {150000, 120000}}, 15, 99);
    Line_Name[1][slanted] = "123" + std::string(47, ' ');
    Redraw_All();
    EXPECT_EQ(Line_Attr[1][yellow_text][0], 6);
    EXPECT_EQ(Line_Attr[1][yellow_text][2], 98);
    EXPECT_EQ(Line_Attr[1][slanted][2], 0);
    EXPECT_EQ(Line_Name[1][slanted], std::string(50, ' '));
}

// Group 12345 ends in 45, above the highest colour 15, so the stored group becomes 1000015 and the
// line is drawn white. 123456712 yields 8, within range, and keeps its value. The lines' own
// colour 3 plays no part.
TEST_F(Line_Render, FabricClassDisplayColoursAndClampsTheGroup) {
    Colour_Mode = "生地区分";
    const int high = Add_Line(1, {{100000, 100000}, {300000, 100000}}, 3, 0, 0, 0, 2, 12345);
    const int frame = Add_Line(1, {{100000, 200000}, {300000, 200000}}, 3, 0, 0, 0, 2, 123456712);
    Redraw_All();
    EXPECT_EQ(Line_Group[1][high], 1000015);
    EXPECT_FLOAT_EQ(Line_Group[1][frame], 123456712);
    bool white = false, grey = false;
    for (const auto& s : Segments(15)) white |= std::fabs(s.y1 - 100000) < 2 && std::fabs(s.x2 - 300000) < 2;
    for (const auto& s : Segments(8)) grey |= std::fabs(s.y1 - 200000) < 2 && std::fabs(s.x2 - 300000) < 2;
    EXPECT_TRUE(white);
    EXPECT_TRUE(grey);
}

TEST_F(Line_Render, OwnColourAboveFifteenNeverTouchesTheGroup) {
    const int line = Add_Line(1, {{100000, 100000}, {300000, 100000}}, 20, 0, 0, 0, 2, 4321);
    Redraw_All();
    EXPECT_FLOAT_EQ(Line_Group[1][line], 4321);
}

// Sixteen groups, 101 to 116, share fifteen colours, so the last one starts again at colour 1. The
// redraw also puts Fabric_Mode back to 0.
TEST_F(Line_Render, PartsViewCyclesColoursOneToFifteen) {
    Parts_View = 1;
    Fabric_Mode = 1;
    for (int g = 0; g < 16; ++g) {
        const float y = 50000.0f + 40000.0f * static_cast<float>(g);
        Add_Line(1, {{100000, y}, {300000, y}}, 15, 0, 0, 0, 2, static_cast<float>(101 + g));
    }
    Redraw_All();
    for (int g = 0; g < 16; ++g) {
        const float y = 50000.0f + 40000.0f * static_cast<float>(g);
        const int colour = g % 15 + 1;
        bool found = false;
        for (const auto& s : Segments(colour)) found |= std::fabs(s.y1 - y) < 2 && std::fabs(s.x1 - 100000) < 2;
        EXPECT_TRUE(found) << "group " << g << " colour " << colour;
    }
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_EQ(Cur_Layer, 1);
}

TEST_F(Line_Render, LayerWithoutItsFrameItemIsNotDrawnNorHighlighted) {
    Layer_Count = 2;
    Item_Npts[1][1] = 1;
    Item_Npts[2][1] = 1;
    Add_Line(1, {{100000, 100000}, {300000, 100000}}, 10);
    Add_Line(2, {{100000, 100000}, {300000, 100000}}, 10);
    Cur_Layer = 2;
    Sel_Count = 1;
    Sel_List[1] = 1;
    Redraw_All();
    EXPECT_TRUE(Segments(10).empty());
    EXPECT_TRUE(Segments(12).empty());
    EXPECT_EQ(Cur_Layer, 2) << "the layer in use is left as it was";
}

// The line's own colour is 10, so segments in colour 12 can only come from the highlight.
TEST_F(Line_Render, SelectionIsHighlightedUnlessTheBatchAsksNot) {
    const int line = Add_Line(1, {{100000, 100000}, {300000, 100000}}, 10);
    Cur_Layer = 1;
    Sel_Count = 1;
    Sel_List[1] = static_cast<std::int16_t>(line);
    Redraw_All();
    EXPECT_FALSE(Segments(12).empty());
    EXPECT_EQ(Draw_Colour, 0);
    Clear_Log();
    Cmd_Name = "一括_赤色表示しない";
    Redraw_All();
    EXPECT_TRUE(Segments(12).empty());
}

TEST_F(Line_Render, OneLineRoutinesRestoreTheDrawingColour) {
    const int line = Add_Line(1, {{100000, 100000}, {300000, 100000}}, 10, 0, 0, 0, 0);
    Select(line);
    // Each routine draws in a colour of its own choosing but must hand back the caller's, here 5.
    for (void (*routine)() : {&Draw_Line, &Erase_Line, &Draw_Line_Hilite, &Redraw_Line_Saved}) {
        Draw_Colour = 5;
        routine();
        EXPECT_EQ(Draw_Colour, 5);
    }
    EXPECT_EQ(Ref_Line, line);
    Clear_Log();
    Draw_Line_Hilite();
    EXPECT_FALSE(Segments(12).empty());
    Line_Attr[1][line][0] = 12;
    Clear_Log();
    Draw_Line_Hilite();
    EXPECT_FALSE(Segments(13).empty()) << "a red line is highlighted in magenta";
}

// Kind 2 with marker mode 2 shows no markers when drawn normally, yet erasing covers all three
// points, so markers shown under another setting go as well.
TEST_F(Line_Render, EraseDrawsLineAndEveryMarkerInTheBackground) {
    Select(Add_Line(1, {{100000, 100000}, {200000, 100000}, {300000, 100000}}, 10, 2, 0, 0, 2));
    Base_Colour = 0;
    Erase_Line();
    EXPECT_EQ(Segments().size(), Segments(0).size());
    EXPECT_EQ(Circles().size(), 3u) << "all markers whatever the kind and marker mode";
}

// Dash and gap are 3000 each, so a new dash begins every 6000 units along the 30000 long line.
TEST_F(Line_Render, DottedStyleIsDrawnAsDashes) {
    Dash_Step1 = 3000;
    Select(Add_Line(1, {{100000, 100000}, {130000, 100000}}, 10, 0, 2));
    Draw_Colour = 10;
    Draw_Line_Core();
    EXPECT_EQ(Segments(10).size(), 5u) << "dotted: dashes at 0, 6000 .. 24000";
}

// Method 1 takes lines wholly inside the box, method 2 also those that cross it. A hit line that
// is already selected is removed, otherwise it is added. Colour 0 means no filter.
TEST_F(Line_Render, BoxSelectionTogglesAndTwiceLeavesTheSelection) {
    const int inside = Add_Line(1, {{100000, 100000}, {150000, 100000}}, 10);
    const int crossing = Add_Line(1, {{100000, 300000}, {900000, 300000}}, 10);
    Add_Line(1, {{700000, 700000}, {800000, 700000}}, 10);
    Cur_Layer = 1;
    Geo_X1 = 50000;
    Geo_Y1 = 50000;
    Geo_X2 = 500000;
    Geo_Y2 = 500000;
    Draw_Colour = 0;
    Sel_Method = 1;
    Disp_Import_Sel();
    ASSERT_EQ(Sel_Count, 1);
    EXPECT_EQ(Sel_List[1], inside);
    Sel_Method = 2;
    Disp_Import_Sel();
    ASSERT_EQ(Sel_Count, 1) << "the inside line toggles off, the crossing one on";
    EXPECT_EQ(Sel_List[1], crossing);
    // The first of these calls swaps the selection to the inside line, the second swaps it back to
    // the crossing one.
    Disp_Import_Sel();
    Disp_Import_Sel();
    ASSERT_EQ(Sel_Count, 1);
    EXPECT_EQ(Sel_List[1], crossing);
    Draw_Colour = 3;
    Disp_Import_Sel();
    EXPECT_EQ(Sel_Count, 1) << "only lines of the filter colour are taken";
}

// Sel_Count serves here as the number of auxiliary polylines, and slot 3 of Piece_Attr chooses
// straight (0) or curved (1). The tables count from 1.
TEST_F(Line_Render, AuxiliaryPolylinesStraightAndCurved) {
    Sel_Count = 2;
    Aux_Count[1] = 3;
    Aux_X[1][1] = 0;
    Aux_X[1][2] = 10000;
    Aux_X[1][3] = 20000;
    Piece_Attr[1][3] = 0;
    Aux_Count[2] = 3;
    Aux_X[2][1] = 0;
    Aux_Y[2][1] = 50000;
    Aux_X[2][2] = 10000;
    Aux_Y[2][2] = 60000;
    Aux_X[2][3] = 20000;
    Aux_Y[2][3] = 50000;
    Piece_Attr[2][3] = 1;
    Draw_Colour = 14;
    Disp_Work_Lines();
    EXPECT_EQ(Segments(14).size(), 2u + 19u) << "polyline of 3 points and a curve of 20 points";
}

}  // namespace

namespace {

TEST_F(Line_Render, FabricDisplayMarksEndsInFabricColours) {
    Fabric_Mode = 2;
    Select(Add_Line(1, {{0, 0}, {50000, 0}, {100000, 0}}, 10, 3, 0, 0, 0));
    Draw_Colour = 10;
    Draw_Line_Core();
    std::vector<Draw_Record> circles;
    for (const auto& r : Log())
        if (r.kind == Draw_Record::Circle) circles.push_back(r);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].color, Palette_Colour(3));
    // Draw_Line_Core leaves the fabric colour in Draw_Colour, unlike the one-line routines, which
    // restore it.
    EXPECT_EQ(Draw_Colour, 3);
    Clear_Log();
    Redraw_All();
    for (const auto& r : Log()) EXPECT_NE(r.kind, Draw_Record::Circle) << "the full redraw draws no markers";
}

// Drawing uses each line's own colour, erasing uses 0 for both, and the caller's colour 4 is still
// in place afterwards.
TEST_F(Line_Render, SelectionDrawnAndErasedAsAWhole) {
    const int a = Add_Line(1, {{100000, 100000}, {300000, 100000}}, 10);
    const int b = Add_Line(1, {{100000, 200000}, {300000, 200000}}, 11);
    Cur_Layer = 1;
    Sel_Count = 2;
    Sel_List[1] = static_cast<std::int16_t>(a);
    Sel_List[2] = static_cast<std::int16_t>(b);
    Draw_Colour = 4;
    Disp_Sel();
    EXPECT_EQ(Segments(10).size(), 1u);
    EXPECT_EQ(Segments(11).size(), 1u);
    Clear_Log();
    Erase_Sel();
    EXPECT_EQ(Segments(0).size(), 2u);
    EXPECT_EQ(Draw_Colour, 4);
}

}  // namespace
