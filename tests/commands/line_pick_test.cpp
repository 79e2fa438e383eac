// Nearest-line picking over every kind, the vector text under the mouse, the Shift-pick toggle
// and the circle crossings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/run_state.h"
#include "commands/line_pick.h"
#include "core/model/selection_owner.h"
#include "core/geometry/picking.h"
#include "render/render_fixture.h"

namespace {

// The canvas fixture with a pick tolerance of exactly 1,000 units.
class Line_Pick : public Render_Test {
protected:
    void SetUp() override {
        Render_Test::SetUp();
        View_Scale = 0.125f;
        Pick_Base = 3750;  // 3750 / 0.125 / 30 = 1000
    }
    static void Mouse(float x, float y) {
        Mouse_X = x;
        Mouse_Y = y;
    }
    // A straight two-point line from (x1, y) to (x2, y).
    static int Horizontal(int layer, float y, int kind = 0, float x1 = 0, float x2 = 10000) {
        return Add_Line(layer, {{x1, y}, {x2, y}}, 15, kind);
    }
};

TEST_F(Line_Pick, NearestLineOverEveryKindAndLayer) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> lines;  // layer, y, kind
        std::int16_t layers;
        float mouse_y;
        int layer, line;
        float dist;
    };
    const Case cases[] = {
        {"a vector text is hit", {{1, 0, 98}}, 1, 300, 1, 1, 300},
        {"a text element and a symbol too", {{1, 0, 99}, {1, 50, 10}}, 1, 300, 1, 2, 250},
        {"the nearer line wins", {{1, 0, 0}, {1, 900, 0}}, 1, 300, 1, 1, 300},
        {"a tie goes to the later line", {{1, 0, 0}, {1, 600, 0}}, 1, 300, 1, 2, 300},
        {"a tie goes to the higher layer", {{1, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 2, 300, 2, 1, 300},
        {"layers beyond Layer_Count are not searched", {{2, 0, 0}}, 1, 300, 1, 0, 1e8f},
        {"a line at the tolerance is missed", {{1, 0, 0}}, 1, 1000, 1, 0, 1e8f},
        {"just inside the tolerance", {{1, 0, 0}}, 1, 999, 1, 1, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = Line_Count[2] = 0;
        for (const auto& l : c.lines) Horizontal(static_cast<int>(l[0]), l[1], static_cast<int>(l[2]));
        Layer_Count = c.layers;
        Cur_Layer = 2;
        Cur_Line = 7;
        Cand_Count = 3;
        Mouse(5000, c.mouse_y);
        Pick_Nearest_Line();
        EXPECT_EQ(Cur_Layer, c.layer);
        EXPECT_EQ(Cur_Line, c.line);
        EXPECT_EQ(Len_B, c.dist);
        EXPECT_EQ(Cur_Point, c.line == 0 ? 0 : 1);
        EXPECT_EQ(Cand_Count, 0);
    }
}

// The general line pick passes over texts; the nearest-line pick does not.
TEST_F(Line_Pick, OnlyTheNearestLinePickHitsAVectorText) {
    Horizontal(1, 0, 98);
    Mouse(5000, 300);
    Pick_Line();
    EXPECT_EQ(Cur_Line, 0);
    Pick_Nearest_Line();
    EXPECT_EQ(Cur_Line, 1);
}

// A curve is measured along its evaluated curve (ten pieces per control segment); the hit
// piece k names the control segment Int(k / 10) + 1.
TEST_F(Line_Pick, NearestLineMeasuresACurveAlongItsCurve) {
    const int line = Add_Line(1, {{0, 0}, {10000, 5000}, {20000, 0}, {30000, 0}});
    Mouse(5000, 2500);  // on the first segment, off the curve
    Pick_Nearest_Line();
    EXPECT_EQ(Len_B, 0.0f);
    EXPECT_EQ(Cur_Point, 1);
    Line_Attr[1][line][3] = 1;
    Draw_Target = "x";
    Pick_Nearest_Line();
    EXPECT_EQ(Cur_Line, line);
    EXPECT_EQ(Cur_Point, 1);
    EXPECT_GT(Len_B, 0.0f);
    EXPECT_EQ(Curve_Count, 30);
    EXPECT_EQ(Draw_Target, "");
    Mouse(25000, 200);  // piece 25
    Pick_Nearest_Line();
    EXPECT_EQ(Cur_Point, 3);
}

TEST_F(Line_Pick, TextUnderTheMouseIsAKind98LineOfLayerOne) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> lines;  // layer, y, kind
        float mouse_y;
        int line;
        float dist;
    };
    const Case cases[] = {
        {"a vector text", {{1, 0, 98}}, 300, 1, 300},
        {"a nearer plain line is passed over", {{1, 0, 98}, {1, 250, 0}}, 300, 1, 300},
        {"a text element is passed over", {{1, 0, 99}}, 300, 0, 1e8f},
        {"a text of layer 2 is passed over", {{2, 0, 98}}, 300, 0, 1e8f},
        {"a tie goes to the later text", {{1, 0, 98}, {1, 600, 98}}, 300, 2, 300},
        {"at the tolerance nothing", {{1, 0, 98}}, 1000, 0, 1e8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = Line_Count[2] = 0;
        for (const auto& l : c.lines) Horizontal(static_cast<int>(l[0]), l[1], static_cast<int>(l[2]));
        Layer_Count = 2;
        Cur_Layer = 2;
        Cur_Line = 7;
        Mouse(5000, c.mouse_y);
        MouseMove_Text();
        EXPECT_EQ(Cur_Layer, 1);
        EXPECT_EQ(Cur_Line, c.line);
        EXPECT_EQ(Dist_Arg, c.dist);
    }
}

// A text line with the curve flag is measured along its stored points, not its curve.
TEST_F(Line_Pick, TextUnderTheMouseIgnoresTheCurveFlag) {
    const int line = Add_Line(1, {{0, 0}, {10000, 0}, {20000, 5000}}, 15, 98, 0, 1);
    Mouse(5000, 300);
    MouseMove_Text();
    EXPECT_EQ(Cur_Line, line);
    EXPECT_EQ(Dist_Arg, 300.0f);
}

TEST_F(Line_Pick, PickProcessTogglesTheLineInTheSelection) {
    for (int i = 1; i <= 5; ++i) Horizontal(1, 1000.0f * static_cast<float>(i), 0);
    Line_Attr[1][4][0] = 12;  // a red line is highlighted in 13
    struct Step {
        std::int16_t line;
        std::vector<std::int16_t> after;
        const char* info;
        int last_colour;  // colour of the last thing drawn
    };
    const Step steps[] = {
        {3, {3}, "1", 12},
        {5, {3, 5}, "2", 12},
        {4, {3, 5, 4}, "3", 13},
        {5, {3, 4}, "2", 15},  // removal closes the gap and draws the line normally
        {4, {3}, "1", 12},     // drawn again in its own colour, red
        {3, {}, "0", 15},
    };
    Cur_Layer = 1;
    Menu_Kind = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        Clear_Log();
        Cur_Line = s.line;
        Pick_Process();
        ASSERT_EQ(Sel_Count, static_cast<std::int16_t>(s.after.size()));
        for (std::size_t i = 0; i < s.after.size(); ++i) EXPECT_EQ(Sel_List[i + 1], s.after[i]) << i;
        EXPECT_EQ(Cmd_Name, "ピック処理");
        EXPECT_EQ(Headless_Drafting().Text("info"), s.info);
        EXPECT_EQ(Menu_Kind, 3);  // set while the list is not empty, left as it was when it empties
        const auto segs = Segments();
        ASSERT_FALSE(segs.empty());
        EXPECT_EQ(Segments(12).size() + Segments(13).size() + Segments(15).size(), segs.size());
        EXPECT_EQ(Log().back().color, Palette_Colour(s.last_colour));
    }
}

// The selection emptied: Menu_Kind is no longer forced to the batch menu.
TEST_F(Line_Pick, PickProcessLeavesMenuKindWhenTheSelectionEmpties) {
    Horizontal(1, 0, 0);
    Cur_Layer = 1;
    Cur_Line = 1;
    Sel_Count = 1;
    Sel_List[1] = 1;
    Selection_Record();
    Menu_Kind = 1;
    Pick_Process();
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Menu_Kind, 1);
    EXPECT_EQ(Headless_Drafting().Text("info"), "0");
}

TEST_F(Line_Pick, CircleLineCrossings) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2, r;
        bool writes;
        float px1, py1, px2, py2;
    };
    const Case cases[] = {
        {"horizontal through the centre", -50000, 0, 50000, 0, 10000, true, -10000, 0, 10000, 0},
        {"slanted 3-4-5", -8000, -6000, 8000, 6000, 5000, true, -4000, -3000, 4000, 3000},
        {"vertical touching", 10000, -50000, 10000, 50000, 10000, true, 10000, 0, 10000, 0},
        {"vertical through the centre", 0, 50000, 0, -50000, 10000, true, 0, -10000, 0, 10000},
        {"200 apart in X counts as vertical at X2", 9800, -50000, 10000, 50000, 10000, true, 10000, 0, 10000, 0},
        {"vertical missing", 10001, -50000, 10001, 50000, 10000, false, 0, 0, 0, 0},
        {"a non-vertical tangent writes nothing", -50000, 10000, 50000, 10000, 10000, false, 0, 0, 0, 0},
        {"a non-vertical miss writes nothing", -50000, 20000, 50000, 20000, 10000, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box_X1 = c.x1;
        Box_Y1 = c.y1;
        Box_X2 = c.x2;
        Box_Y2 = c.y2;
        Circle_CX = Circle_CY = 0;
        Radius = c.r;
        Pt_X1 = Pt_Y1 = Pt_X2 = Pt_Y2 = 777;
        Circle_Line_Intersect();
        if (!c.writes) {
            for (float v : {Pt_X1, Pt_Y1, Pt_X2, Pt_Y2}) EXPECT_EQ(v, 777.0f);
            continue;
        }
        EXPECT_NEAR(Pt_X1, c.px1, 0.01);
        EXPECT_NEAR(Pt_Y1, c.py1, 0.01);
        EXPECT_NEAR(Pt_X2, c.px2, 0.01);
        EXPECT_NEAR(Pt_Y2, c.py2, 0.01);
    }
}

// Away from the origin: the centre is taken into account on both roads.
TEST_F(Line_Pick, CircleLineCrossingsAboutAnOffCentre) {
    Circle_CX = 100000;
    Circle_CY = 200000;
    Radius = 5000;
    Box_X1 = 0;
    Box_Y1 = 200000;
    Box_X2 = 300000;
    Box_Y2 = 200000;
    Circle_Line_Intersect();
    EXPECT_NEAR(Pt_X1, 95000, 0.05);
    EXPECT_NEAR(Pt_Y1, 200000, 0.05);
    EXPECT_NEAR(Pt_X2, 105000, 0.05);
    Box_X1 = Box_X2 = 103000;
    Box_Y1 = 0;
    Box_Y2 = 400000;
    Circle_Line_Intersect();
    EXPECT_EQ(Pt_X1, 103000);
    EXPECT_EQ(Pt_Y1, 196000);
    EXPECT_EQ(Pt_Y2, 204000);
}

}  // namespace
