// The canvas branches of circles, buttons and eyelets (mode 1200), the cross ellipse (1202), the
// button-hole marks (240) and the hem folds (120), through presses on the canvas. The tests arm
// the modes as the toolbox and the palettes do (Tool_Mode, Cmd_Name, Shape_Kind) and set the
// sizes the typed-shape preview leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/preview_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas_gestures.h"
#include "garment/hem_fold.h"
#include "render/draw_state.h"

namespace {

using G = Canvas_Gestures;

// Each test sets the global registers by hand, sends presses through gestures, then reads the
// result back from the layer 1 line tables. Those registers outlive a loop pass, so a case has to
// reset whatever the case before it changed.
class Shapes_Buttons : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        Cur_Layer = 1;
    }
    // The kind goes into both Cmd_Name and Shape_Kind because a press can overwrite Cmd_Name while
    // the shape is still in progress. The upper box picks the road: with text in it one press
    // places the shape, empty it takes a centre press and a rim press.
    void Arm(Tool_Mode_Id mode, const std::string& kind, const std::string& upper = "") {
        Tool_Mode = mode;
        Cmd_Name = kind;
        Shape_Kind = kind;
        Click_Step = 0;
        form->Text1.Text(upper);
        form->Text2.Text("");
    }
    // The sizes the preview of a typed shape leaves.
    static void Typed_Size(float radius, float a, float b) {
        Radius = radius;
        Val_A = a;
        Val_B = b;
        // A height of 0 stands for a circle and gives ratio 1. Otherwise 20000 by 10000 gives 0.5
        // and 10000 by 20000 gives 2, so a must not be 0 when b is positive.
        Scale_V = b > 0 ? b / a : 1;
    }
    static std::vector<std::int16_t> Attrs(int line) {
        return std::vector<std::int16_t>(Line_Attr[1][line], Line_Attr[1][line] + 7);
    }
};

TEST_F(Shapes_Buttons, TypedShapeAtEveryClickByItsKind) {
    struct Case {
        const char* kind;
        int points;
        std::vector<std::int16_t> attrs;
    };
    // Slot 2 tells a button (10) from an eyelet (9), and both carry four points more than the 29
    // of a circle.
    const Case cases[] = {
        {"円", 29, {15, 0, 0, 1, 0, 0, 0}},
        {"円周指定円", 29, {15, 0, 0, 1, 0, 0, 0}},
        {"ボタン", 33, {8, 0, 10, 0, 2, 0, 3}},
        {"鳩目金具", 33, {8, 0, 9, 0, 2, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Line_Count[1] = 0;
        Arm(Mode_Circle, c.kind, "2");
        Typed_Size(10000, 20000, 0);
        const int snapshots = Snapshots();
        gestures->Press(300000, 300000);
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_Npts[1][1], c.points);
        EXPECT_EQ(Attrs(1), c.attrs);
        // 29 points make 28 steps, so point 8 is seven steps on, a quarter turn from point 1. Its
        // coordinates are expected one unit below the exact 300000 and 310000, and the float
        // comparison is tight enough at this size to notice that unit.
        EXPECT_FLOAT_EQ(Line_X[1][1][1], 310000);
        EXPECT_FLOAT_EQ(Line_X[1][1][8], 299999);
        EXPECT_FLOAT_EQ(Line_Y[1][1][8], 309999);
        // The last point of the circle falls on point 1 again, which closes the outline; the
        // button kinds go on for four more points.
        EXPECT_FLOAT_EQ(Line_X[1][1][29], 310000);
        EXPECT_EQ(Snapshots(), snapshots + 2);
        EXPECT_EQ(Box_X1, 100000000);
        // Step and mode stay as armed, so the next press places another shape without a return to
        // the menu.
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Tool_Mode, Mode_Circle);
    }
}

TEST_F(Shapes_Buttons, TypedEllipseKeepsTheWiderAxis) {
    struct Case {
        const char* name;
        float a, b;
        float x1, y8;  // offsets of point 1 (x) and point 8 (y) from the centre
    };
    // The longer axis keeps the radius and the shorter one is reduced by the ratio. At ratio 0.5
    // the quarter point's 9999 becomes 4999.5, so the whole-unit rounding comes before the
    // scaling; at ratio 2 it is x that shrinks, 10000 / 2 = 5000.
    const Case cases[] = {
        {"wider_than_high", 20000, 10000, 10000, 4999.5f},
        {"higher_than_wide", 10000, 20000, 5000, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Arm(Mode_Circle, "円", "2");
        Typed_Size(10000, c.a, c.b);
        gestures->Press(300000, 300000);
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_FLOAT_EQ(Line_X[1][1][1] - 300000, c.x1);
        EXPECT_FLOAT_EQ(Line_Y[1][1][8] - 300000, c.y8);
    }
}

TEST_F(Shapes_Buttons, TypedSizeTooSmallEmptiesTheBox) {
    Arm(Mode_Circle, "ボタン", "0.0199");
    gestures->Press(300000, 300000);
    EXPECT_EQ(Line_Count[1], 0);
    // With the box emptied, a further press would take the two-click road.
    EXPECT_EQ(form->Text1.Text(), "");
    EXPECT_EQ(form->info.Text(), "       < ボタン >" + Msg_Table[4]);
    EXPECT_EQ(Box_X1, 100000000);
}

TEST_F(Shapes_Buttons, FullLayerRefusesWithTheLimitMessage) {
    struct Case {
        const char* name;
        const char* upper;
    };
    for (const Case c : {Case{"typed", "2"}, Case{"two_clicks", ""}}) {
        SCOPED_TRACE(c.name);
        // Only the count is raised, no lines are filled in; the refusal rests on the count alone.
        Line_Count[1] = Line_Capacity;
        Arm(Mode_Circle, "円", c.upper);
        Typed_Size(10000, 20000, 0);
        const int snapshots = Snapshots();
        gestures->Press(300000, 300000);
        EXPECT_EQ(Line_Count[1], Line_Capacity);
        EXPECT_EQ(Snapshots(), snapshots);
        EXPECT_EQ(form->info.Text(), Msg_Table[9]);
        // For the two-click case this shows that the refusal comes at the centre press, before a
        // rim is asked for.
        EXPECT_EQ(Click_Step, 0);
    }
}

// Two units a pixel: the rim lands on half units. The paper frame's points give the capture
// its layer.
TEST_F(Shapes_Buttons, TwoClickCircleNeedsMoreThan199Units) {
    struct Case {
        const char* name;
        const char* kind;
        float rim;
        int points;
        std::vector<std::int16_t> attrs;
    };
    // The limit is tested on the unrounded distance: 199.5 passes although the radius drawn is
    // then floored to 199. The last two cases differ from their typed counterparts in one
    // attribute each: slot 6 is 0 instead of 3 for the button, slot 3 is 0 instead of 1 for the
    // circle by circumference.
    const Case cases[] = {
        {"radius_199", "円", 199, 0, {}},
        {"radius_199_5", "円", 199.5f, 29, {15, 0, 0, 1, 0, 0, 0}},
        {"button_keeps_role_0", "ボタン", 250, 33, {8, 0, 10, 0, 2, 0, 0}},
        {"by_circumference_stays_open", "円周指定円", 250, 29, {15, 0, 0, 0, 0, 0, 0}},
    };
    gestures->Set_Up(2, 0, 0);
    const float cx = 100, cy = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        New_Drawing_Reset();
        Arm(Mode_Circle, c.kind);
        gestures->Press(cx, cy);
        EXPECT_EQ(Rubber_Circle, -1);
        // Cmd_Name now names the rubber circle, yet the rim press must still draw the armed kind,
        // as the point counts and attributes below check.
        EXPECT_EQ(Cmd_Name, "円軌跡");
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(form->info.Text(), std::string("   < ") + c.kind + " >");
        gestures->Press(cx + c.rim, cy);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Rubber_Circle, 0);
        ASSERT_EQ(Line_Count[1], c.points ? 1 : 0);
        if (!c.points) continue;
        EXPECT_EQ(Line_Npts[1][1], c.points);
        EXPECT_EQ(Attrs(1), c.attrs);
        EXPECT_FLOAT_EQ(Line_X[1][1][1], cx + std::floor(c.rim));
    }
}

TEST_F(Shapes_Buttons, CrossEllipseFollowsTheLongerLineOrTheSecondOnATie) {
    struct Case {
        const char* name;
        float second_half;  // half length of the vertical second line
        float x1, y1;       // point 1 of the ellipse
    };
    // The first line is 200000 long and the second is twice second_half, so 100000 or 200000.
    // Point 1 of the ellipse lies on the last point of the line that wins: (300000, 300000) for
    // the first, (200000, 200000) for the second.
    const Case cases[] = {
        {"first_longer", 50000, 300000, 300000},
        {"equal_lengths", 100000, 200000, 200000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 300000}, {300000, 300000}});
        Put_Line(2, {{200000, 300000 + c.second_half}, {200000, 300000 - c.second_half}});
        Tool_Mode = Mode_Cross_Ellipse;
        Click_Step = 0;
        gestures->Press(130000, 300000);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Cmd_Name, "測定グループ");
        gestures->Press(200000, 320000);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Cmd_Name, "");
        ASSERT_EQ(Line_Count[1], 3);
        EXPECT_EQ(Line_Npts[1][3], 29);
        EXPECT_NEAR(Line_X[1][3][1], c.x1, 2);
        EXPECT_NEAR(Line_Y[1][3][1], c.y1, 2);
    }
}

TEST_F(Shapes_Buttons, CrossEllipseIgnoresButtons) {
    // Same line and same press as the first pick of the test above, apart from the extra argument
    // 10; here the pick must not advance Click_Step.
    Put_Line(1, {{100000, 300000}, {300000, 300000}}, 10);
    Tool_Mode = Mode_Cross_Ellipse;
    gestures->Press(130000, 300000);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Shapes_Buttons, ButtonHoleMarksLandOnTheCapturedPointAtEveryClick) {
    Put_Line(1, {{100000, 300000}, {300000, 300000}});
    Put_Line(2, {{100000, 500000}, {300000, 500000}});
    // Different groups show which line was captured, since the new marks take over its group.
    Line_Group[1][1] = 55;
    Line_Group[1][2] = 66;
    // Two prepared marks, as the palette leaves them following the mouse.
    Sel_Count = 2;
    Aux_Count[1] = 2;
    Aux_X[1][1] = 0; Aux_Y[1][1] = 0; Aux_X[1][2] = 10000; Aux_Y[1][2] = 0;
    Aux_Count[2] = 2;
    Aux_X[2][1] = 0; Aux_Y[2][1] = 1000; Aux_X[2][2] = 10000; Aux_Y[2][2] = 1000;
    // Only row 1 of the attributes is filled, and the second mark is still expected to carry 8 and
    // 3: one row serves all the marks, while each has its own name.
    for (int s = 0; s < 7; ++s) Piece_Attr[1][s] = 0;
    Piece_Attr[1][0] = 8;
    Piece_Attr[1][6] = 3;
    Piece_Name[1] = "穴1";
    Piece_Name[2] = "穴2";
    Tool_Mode = Mode_Buttonhole;
    Cmd_Name = "Grup移動";
    const int snapshots = Snapshots();
    gestures->Press(302000, 300000);
    ASSERT_EQ(Line_Count[1], 4);
    // The mouse was 2,000 right of the captured end: the marks move back by that much.
    EXPECT_NEAR(Line_X[1][3][1], -2000, 0.5);
    EXPECT_NEAR(Line_Y[1][4][2], 1000, 0.5);
    EXPECT_EQ(Line_Group[1][3], 55);
    EXPECT_EQ(Line_Group[1][4], 55);
    EXPECT_EQ(Line_Attr[1][4][0], 8);
    EXPECT_EQ(Line_Attr[1][4][6], 3);
    EXPECT_EQ(Line_Name[1][4], "穴2");
    EXPECT_EQ(Snapshots(), snapshots + 2);
    // The prepared marks survive the press, so the next one places the same pair again, from their
    // original positions and in the group of the other line.
    EXPECT_EQ(Sel_Count, 2);
    gestures->Press(100000, 502000);
    ASSERT_EQ(Line_Count[1], 6);
    EXPECT_EQ(Line_Group[1][5], 66);
    EXPECT_NEAR(Line_Y[1][5][1], -2000, 0.5);

    // One free place for two marks: the press is refused as a whole rather than placing the first
    // mark alone.
    Line_Count[1] = Line_Capacity - 1;
    gestures->Press(100000, 502000);
    EXPECT_EQ(Line_Count[1], Line_Capacity - 1);
    EXPECT_EQ(form->info.Text(), Msg_Table[9]);
}

TEST_F(Shapes_Buttons, HemFoldReadsTheBoxesInCentimetres) {
    struct Case {
        const char* name;
        const char* unit;
        float factor;
    };
    // The typed 1 must give 10000 units under both factors; applying the factor 0.1 would give
    // 1000.
    for (const Case c : {Case{"display_cm", "Cm", 1}, Case{"display_mm", "mm", 0.1f}}) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Unit_Factor = c.factor;
        Put_Line(1, {{100000, 300000}, {300000, 300000}});
        Tool_Mode = Mode_Hem_Fold;
        Tool_Name = "二つ折り";
        form->Text1.Text("1");
        form->Text2.Text("");
        gestures->Press(200000, 310000);
        EXPECT_EQ(Hem_W1, 10000);
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Npts[1][2], 16);
        // The fold lies on the side of the press: point 1 is one width from the line, 300000 +
        // 10000, and point 9 is back on the line itself.
        EXPECT_NEAR(Line_Y[1][2][1], 310000, 0.5);
        EXPECT_NEAR(Line_Y[1][2][9], 300000, 0.5);
    }
}

}  // namespace
