// The idle click: line-end measuring start, line information, selection rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

// The idle press writes this text to Mode_Name when a measurement starts; the tests recognise a
// measurement by it alone.
constexpr const char* Measuring = "メニュー表示時の2点間測定";

class Idle_Click : public Canvas_Test {
protected:
    // Each test starts idle with the menus marked as closed; the ones that need an open menu set
    // the state themselves.
    void SetUp() override {
        Canvas_Test::SetUp();
        Tool_Mode = Mode_Idle;
        Menu_State = "Menu出てません";
    }
    bool Measurement_Started() const { return Mode_Name == Measuring; }
    // Lines drawn in a palette colour since the log was cleared.
    int Lines_In_Colour(int colour) const {
        // Each drawn segment is one record, so a polyline counts once for each of its pieces.
        int n = 0;
        for (const auto& r : form->pic9.Drawing_Log())
            if (r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(colour)) ++n;
        return n;
    }
};

TEST_F(Idle_Click, PressOnTheEndOfALongLineStartsTheMeasurement) {
    Put_Line(1, {{100000, 100000}, {200000, 100000}});
    Menu_State = "Menu出てます";   // a drawn menu open: the measurement wins over the rectangle
    // The press is 500 units off the line's end, yet Geo_X0 must hold the end's own X of 100000.
    gestures->Press(100500, 100000);
    EXPECT_TRUE(Measurement_Started());
    EXPECT_EQ(Cmd_Name, "測定グループ");
    EXPECT_EQ(Rubber_On, -1);
    EXPECT_EQ(Menu_State, "Menu出てません");
    EXPECT_FLOAT_EQ(Geo_X0, 100000);
    // Both ends of the rubber band start on the same point, so the band has no length until the
    // mouse moves.
    EXPECT_EQ(Pt_X1, Box_X1);
    EXPECT_EQ(Pt_X2, Box_X1);
    EXPECT_EQ(Pt_Y1, Box_Y1);
    EXPECT_EQ(Pt_Y2, Box_Y1);
    // The selection rectangle, which an open menu would otherwise bring, has not begun.
    EXPECT_EQ(Pack_Drag, 0);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
}

TEST_F(Idle_Click, WhichLineEndsStartAMeasurement) {
    struct Case {
        const char* name;
        int kind;
        std::initializer_list<std::pair<float, float>> points;
        bool measures;
    };
    // The ends must be far enough apart on the canvas: at a scale of 0.004, 12,250 units are 49
    // and too close, while 12,750 are 51 and enough. A closed outline has no distance between its
    // ends at all. The first row makes sure that an X of 0 counts as a real position.
    const Case cases[] = {
        {"end at X = 0", 0, {{0, 100000}, {100000, 100000}}, true},
        {"closed outline", 0, {{0, 100000}, {100000, 100000}, {50000, 150000}, {0, 100000}}, false},
        {"ends 49 canvas units apart", 0, {{0, 100000}, {12250, 100000}}, false},
        {"ends 51 canvas units apart", 0, {{0, 100000}, {12750, 100000}}, true},
        {"kind 7", 7, {{0, 100000}, {100000, 100000}}, false},
        {"kind 8", 8, {{0, 100000}, {100000, 100000}}, false},
        {"kind 9", 9, {{0, 100000}, {100000, 100000}}, false},
        {"kind 98", 98, {{0, 100000}, {100000, 100000}}, false},
        {"kind 97", 97, {{0, 100000}, {100000, 100000}}, true},
    };
    gestures->Set_Up(0.004f, 20000, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Put_Line(1, c.points, c.kind);
        // The name starts as text that is neither empty nor the measuring one, so a press that
        // starts no measurement must be seen to clear it.
        Mode_Name = "x";
        Cmd_Name = "";
        gestures->Press(0, 100000);
        EXPECT_EQ(Measurement_Started(), c.measures);
        if (!c.measures) EXPECT_EQ(Mode_Name, "");
    }
}

// Of several ends within reach the line scanned last is captured, though another end lies
// nearer: a short line scanned last keeps the measurement from starting.
TEST_F(Idle_Click, TheLastLineEndingInReachWins) {
    struct Case {
        const char* name;
        float long_line, short_line;   // line numbers
        bool measures;
    };
    for (const Case c : {Case{"short line last", 1, 2, false}, Case{"long line last", 2, 1, true}}) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        // The long line is stored first in both cases and its end lies exactly under the press, so
        // only the line numbers can decide the outcome.
        Put_Line(static_cast<int>(c.long_line), {{100000, 100000}, {200000, 100000}});
        // This end is 1,000 units farther away. The line is 5,000 units long, 20 canvas units, and
        // therefore too short to measure when it is the one captured.
        Put_Line(static_cast<int>(c.short_line), {{101000, 100000}, {101000, 105000}});
        Mode_Name = "";
        gestures->Press(100000, 100000);
        EXPECT_EQ(Measurement_Started(), c.measures);
    }
}

// The lines of these tests have colour 12, so their highlight is drawn in colour 13 and
// colour 12 marks the red segment alone.
TEST_F(Idle_Click, PressOnAPolylineShowsItsRedSegment) {
    // The first segment is 123,456 units long, or 12.3456 cm, which the text cuts to 12.34.
    Put_Line(1, {{100000, 100000}, {223456, 100000}, {223456, 300000}});
    Line_Attr[1][1][0] = 12;
    // Zeroed here and compared at the end: showing information must not move the undo position.
    Undo_Pos = 0;
    // The press lies on the first segment, 60,000 units from its nearer end, so no end is captured
    // and no measurement starts.
    gestures->Press(160000, 100000);
    EXPECT_FALSE(Measurement_Started());
    EXPECT_EQ(form->Text2.Text(), "赤色部 = 12.34Cm/ 0度");
    EXPECT_FALSE(form->Text1.Text().empty());
    EXPECT_EQ(form->電卓ラベル.Caption(), form->Text1.Text());
    EXPECT_EQ(form->Calc_Entry_State, "NUMS");
    EXPECT_FLOAT_EQ(Grip_X, 160000);
    EXPECT_FLOAT_EQ(Grip_Y, 100000);
    EXPECT_EQ(Lines_In_Colour(12), 1);
    // The whole line is highlighted, so both of its segments appear in colour 13.
    EXPECT_GE(Lines_In_Colour(13), 2);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_X[1][1][2], 223456);
    EXPECT_EQ(Undo_Pos, 0);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
}

// A segment of 123,456 units at 45.67 degrees, in either direction, reads 12.34 cm at 45.6
// degrees: both numbers are cut down, and the angle is folded to 0..90.
TEST_F(Idle_Click, RedSegmentTextCutsItsNumbersDown) {
    // The arc cosine of -1 is pi, which turns the degrees into radians.
    const double a = 45.67 * std::acos(-1.0) / 180;
    const float dx = static_cast<float>(123456 * std::cos(a)), dy = static_cast<float>(123456 * std::sin(a));
    for (const float sy : {1.0f, -1.0f}) {
        SCOPED_TRACE(sy);
        Line_Count[1] = 0;
        // The third point is needed because a straight line of only two points gets no red
        // segment.
        Put_Line(1, {{100000, 200000}, {100000 + dx, 200000 + sy * dy}, {300000, 200000 + sy * dy}});
        gestures->Press(100000 + dx / 2, 200000 + sy * dy / 2);
        // Rounding would give 12.35 and 45.7. With a negative sy the segment slopes the other way,
        // yet the angle shown is the same.
        EXPECT_EQ(form->Text2.Text(), "赤色部 = 12.34Cm/ 45.6度");
    }
}

TEST_F(Idle_Click, WhatEachLineShows) {
    struct Case {
        const char* name;
        int kind;
        int curve;
        int palette_busy;   // index of a busy palette, -1 none
        bool red_segment;
        bool length;        // the length reaches the calculator display
    };
    // A red segment needs a straight line of more than two points, so none of these rows has one.
    // The length is withheld for kinds 98 and 99 and while a palette is busy.
    const Case cases[] = {
        {"straight line of two points", 0, 0, -1, false, true},
        {"curve", 0, 1, -1, false, true},
        {"text", 98, 0, -1, false, false},
        {"text 99", 99, 0, -1, false, false},
        {"palette in use", 0, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        if (c.name == std::string("straight line of two points"))
            Put_Line(1, {{100000, 100000}, {200000, 100000}}, c.kind);
        else
            Put_Line(1, {{100000, 100000}, {200000, 100000}, {200000, 200000}}, c.kind);
        Line_Attr[1][1][0] = 12;
        Line_Attr[1][1][3] = static_cast<std::int16_t>(c.curve);
        // The busy mark of an earlier case would otherwise suppress the length in this one.
        for (auto& busy : Palette_Busy) busy.clear();
        if (c.palette_busy >= 0) Palette_Busy[c.palette_busy] = "使用中";
        // Everything the press may fill in is emptied first, so text from the previous case cannot
        // pass for a new result.
        form->Text1.Text("");
        form->Text2.Text("");
        form->電卓ラベル.Caption("");
        form->Calc_Entry_State.clear();
        gestures->Clear_Log();
        gestures->Press(150000, 100000);
        EXPECT_FALSE(Measurement_Started());
        EXPECT_EQ(form->Text2.Text().starts_with("赤色部 ="), c.red_segment);
        EXPECT_EQ(Lines_In_Colour(12) > 0, c.red_segment);
        EXPECT_EQ(!form->電卓ラベル.Caption().empty(), c.length);
        EXPECT_EQ(form->Calc_Entry_State == "NUMS", c.length);
        if (!c.length) EXPECT_EQ(form->Text1.Text(), "");
    }
}

// A button symbol's outline is a circle through points 1 and 15: the radius is shown.
TEST_F(Idle_Click, ButtonSymbolShowsItsRadius) {
    constexpr int n = 28;
    // With 28 points, point 15 is 14 steps, half a turn, from point 1. The two lie at X 320000 and
    // 280000, so half of the 40,000 between them gives the radius of 20,000.
    for (int i = 1; i <= n; ++i) {
        const double a = (i - 1) * 2 * std::acos(-1.0) / n;
        Line_X[1][1][i] = static_cast<float>(300000 + 20000 * std::cos(a));
        Line_Y[1][1][i] = static_cast<float>(300000 + 20000 * std::sin(a));
    }
    Line_Npts[1][1] = n;
    Line_Attr[1][1][0] = 15;
    Line_Attr[1][1][2] = 10;
    Line_Count[1] = 1;
    // Old text is placed here so that its removal can be seen.
    form->Text2.Text("old");
    gestures->Press(320000, 300000);
    EXPECT_EQ(form->Text2.Text(), "");
    // Copied now, because Radius_Caption below writes its own result into the same box.
    const std::string shown = form->Text1.Text();
    EXPECT_EQ(form->Calc_Entry_State, "");
    // The radius caption of a circle of radius 20,000 shows the same.
    Len_Result = 20000;
    Radius_Caption();
    EXPECT_EQ(shown, form->Text1.Text());
    EXPECT_FALSE(shown.empty());
}

TEST_F(Idle_Click, PressWithAMenuOpenStartsTheSelectionRectangle) {
    Put_Line(1, {{100000, 100000}, {200000, 100000}});
    Menu_State = "Menu出てます";
    // The menu starts in view, at 0, so the position check shows that the press put it away.
    form->PicMenu1.Left(0);
    Cur_Layer = 2;
    Copy_Mode = 3;
    // The press is 200,000 units below the line, so no end and no line is hit and the open menu
    // decides what happens.
    gestures->Press(150000, 300000);
    EXPECT_LT(form->PicMenu1.Left(), form->Frm基地.Left() - form->PicMenu1.Width());
    EXPECT_EQ(Cmd_Name, "パック");
    EXPECT_EQ(Cur_Layer, 1);
    EXPECT_EQ(Sel_Method, 2);
    EXPECT_EQ(Copy_Mode, 0);
    EXPECT_EQ(Pack_Drag, 1);
    EXPECT_FLOAT_EQ(Geo_X1, 150000);
    EXPECT_FLOAT_EQ(Geo_Y1, 300000);
    // The anchor and both box corners begin at the press, giving a rectangle of no size for the
    // drag to open.
    EXPECT_FLOAT_EQ(Box_X1, 150000);
    EXPECT_FLOAT_EQ(Box_X2, 150000);
    EXPECT_FLOAT_EQ(Box_Y1, 300000);
    EXPECT_FLOAT_EQ(Box_Y2, 300000);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
}

}  // namespace
