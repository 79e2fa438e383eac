// The canvas branches of the move, transform and part tools, driven by presses, moves and
// releases on Form2.pic9. Each tool is armed directly (Tool_Mode, Cmd_Name, Mode_Name,
// Copy_Mode as its menu row leaves them); the roads through the menus themselves are in
// parts_menu_road_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/groups.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/parts_fixture.h"
#include "drafting/canvas_gestures.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

using G = Canvas_Gestures;

// Drives the part tools through simulated presses, moves and drags, then reads back the line
// tables, tool registers, message label and snapshot count. The inherited fixture supplies a
// triangle in slots 1 to 3, with corners (400000, 400000), (600000, 400000) and (600000, 500000),
// and a separate line in slot 4 from (100000, 100000) to (200000, 100000). The tools work from
// global registers, so a test sets the mode, names, boxes and selection before the first press.
// Coordinates run 10000 units to the centimetre, and Y grows downwards.
class Parts_Tools : public Parts_Test {
protected:
    // Click_Step goes back to 0 so that the next press counts as the tool's first. The selection
    // and the text boxes are left alone, so a test may select lines before arming, and a selection
    // left by one tool is still there when the next is armed.
    void Arm(Tool_Mode_Id mode, const std::string& command = "", const std::string& mode_name = "", int copy = 0) {
        Tool_Mode = mode;
        Cmd_Name = command;
        Mode_Name = mode_name;
        Copy_Mode = static_cast<std::int16_t>(copy);
        Click_Step = 0;
    }
    // Leaving out the second argument empties the lower box, so no number from an earlier step
    // stays in it.
    void Boxes(const std::string& upper, const std::string& lower = "") {
        form->Text1.Text(upper);
        form->Text2.Text(lower);
    }
    void Press(float x, float y, int shift = 0) { gestures->Press(x, y, G::Left, shift); }
    // Fills the selection registers directly, without a pick. The list counts from slot 1, and
    // nothing checks the line, so it has to be in the table before a tool is pressed.
    void Select(int line) {
        Sel_Count = 1;
        Sel_List[1] = static_cast<std::int16_t>(line);
        Cur_Layer = 1;
    }
};

// The triangle spans Y 400000 to 500000, so a flip in place sends Y to 900000 - Y: the edge at
// 400000 lands on 500000, and X does not change.
TEST_F(Parts_Tools, UpsideDownFlipsThePartInPlace) {
    Arm(Mode_Part_Flip, "上下反転");
    Press(500000, 410000);
    ASSERT_EQ(Line_Count[1], 4);
    // The other part filled the holes; the flipped lines follow in the part's order.
    Expect_Points(1, {{100000, 100000}, {200000, 100000}});
    Expect_Points(2, {{400000, 500000}, {600000, 500000}});
    Expect_Points(3, {{600000, 500000}, {600000, 400000}});
    Expect_Points(4, {{600000, 400000}, {400000, 500000}});
    EXPECT_EQ(Lines_Of(Part), 3);
    EXPECT_EQ(Tool_Mode, Mode_Part_Flip);
    EXPECT_EQ(Sel_Count, 0);
    Expect_Undone();
}

TEST_F(Parts_Tools, CopyByGripAndTargetMakesOneNewPart) {
    Arm(Mode_Group_Move, "Grup移動", "", 1);
    Boxes("");
    Press(604000, 401000);   // captures the corner (600000, 400000)
    // Between grip and target the tool waits with Click_Step 1 and Placing -1. Both are back at 0
    // after the drop, while the tool itself stays armed.
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Placing, -1);
    EXPECT_FLOAT_EQ(Grip_X, 600000);
    EXPECT_EQ(form->info.Text(), Msg_Table[36]);
    gestures->Move(700000, 450000, 0);
    Press(800000, 400000);
    ASSERT_EQ(Line_Count[1], 7);
    Expect_Points(5, {{600000, 400000}, {800000, 400000}});
    Expect_Points(7, {{800000, 500000}, {600000, 400000}});
    EXPECT_EQ(Line_Group[1][5], Line_Group[1][7]);
    EXPECT_NE(Line_Group[1][5], Part);
    EXPECT_EQ(static_cast<long>(Line_Group[1][5]) % 100, 1);
    EXPECT_EQ(Lines_Of(Part), 3);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Placing, 0);
    EXPECT_EQ(Tool_Mode, Mode_Group_Move);
    Expect_Undone();
}

TEST_F(Parts_Tools, GroupMoveTargetsAndMirroredCopy) {
    // line1_slot follows from how the tables are refilled: a move takes the part out and appends
    // it behind the other line, so it starts in slot 2, while a copy leaves the four lines in
    // place and starts in slot 5.
    struct Case {
        const char* name;
        const char* mode_name;
        int copy;
        float move_x;      // a mouse move before the drop; 0 = none (a double click)
        float x, y;        // the drop
        int shift;
        Pairs line1;       // where the part's first line ends
        int line1_slot;
    };
    // The grip is (600000, 400000). With Shift the drop lies 50000 across and 300000 down, so only
    // the 300000 is applied. A mirrored copy sends X to target - (X - 600000): for a target of
    // 700000, X 400000 becomes 900000 and X 600000 becomes 700000. Dropped on the grip, it is a
    // plain mirror image about X = 600000.
    const Case cases[] = {
        // The capture returns the grip itself: the click is the target.
        {"capture_at_grip", "", 0, 0, 605000, 400000, 0, {{405000, 400000}, {605000, 400000}}, 2},
        {"shift_keeps_the_larger", "", 0, 0, 650000, 700000, G::Shift, {{400000, 700000}, {600000, 700000}}, 2},
        {"mirrored_copy", "パーツ反転コピー", 1, 700000, 700000, 400000, 0, {{900000, 400000}, {700000, 400000}}, 5},
        {"mirrored_copy_double_click", "パーツ反転コピー", 1, 0, 600000, 400000, 0,
         {{800000, 400000}, {600000, 400000}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case moved or added lines, so the drawing is set up again.
        Put_Part();
        Arm(Mode_Group_Move, "Grup移動", c.mode_name, c.copy);
        Press(600000, 400000);
        if (c.move_x != 0) gestures->Move(c.move_x, 400000, 0);
        Press(c.x, c.y, c.shift);
        Expect_Points(c.line1_slot, c.line1);
    }
}

TEST_F(Parts_Tools, MoveOneLineToTheCapturedTargetOrTheClick) {
    struct Case {
        const char* name;
        float x, y;
        int kind;
        Pairs moved;
    };
    // The press at (100000, 101000) catches the line's end (100000, 100000). The second drop is
    // caught by the triangle's corner (400000, 400000), which gives a shift of 300000 both ways.
    // The text gets the raw distance between the clicks instead, 295000 across and 301000 down.
    const Case cases[] = {
        // The capture lands on the grip itself (within 100 units): the click is the target.
        {"near_the_grip", 101000, 100000, 0, {{101000, 100000}, {201000, 100000}}},
        {"captured_target", 395000, 402000, 0, {{400000, 400000}, {500000, 400000}}},
        // A text is never captured: it moves by the click's distance from the press,
        // whatever point lies near either.
        {"text_by_the_clicks", 395000, 402000, 99, {{395000, 401000}, {495000, 401000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put_Part();
        // Slot 2 of the attributes is the kind. The last two cases share one drop point, so the
        // kind alone accounts for their different results.
        Line_Attr[1][4][2] = static_cast<std::int16_t>(c.kind);
        Arm(Mode_Move_Copy);
        Boxes("");
        Press(100000, 101000);
        EXPECT_EQ(Cmd_Name, "移動");
        EXPECT_EQ(Placing, -1);
        EXPECT_EQ(Click_Step, 1);
        Press(c.x, c.y);
        ASSERT_EQ(Line_Count[1], 4);
        Expect_Points(4, c.moved);
        EXPECT_EQ(Line_Group[1][4], Other);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Tool_Mode, Mode_Move_Copy);
    }
}

TEST_F(Parts_Tools, ScaleFactorsFromATenthToTen) {
    struct Case {
        const char* upper;
        bool scaled;
    };
    for (const Case c : {Case{"10", true}, Case{"0.1", true}, Case{"10.5", false}}) {
        SCOPED_TRACE(c.upper);
        // Put back on each pass, since the one before may have scaled it.
        Put_Line(4, {{100000, 100000}, {200000, 100000}});
        Select(4);
        Arm(Mode_Scale_Sel);
        Boxes(c.upper);
        Press(100000, 100000);
        if (c.scaled) {
            EXPECT_FLOAT_EQ(Scale_H, std::stof(c.upper));
            // The pressed point stays fixed and the end lies 100000 from it, so factor 10 takes
            // the end to 1100000 and factor 0.1 takes it to 110000.
            EXPECT_NEAR(Line_X[1][4][2], 100000 + 100000 * std::stof(c.upper), 1);
            EXPECT_EQ(Tool_Mode, Mode_Idle);
        } else {
            // A refused factor leaves the line unscaled and the tool armed, whereas an accepted
            // one returns to idle.
            EXPECT_EQ(Msg_Text, Msg_Table[53]);
            EXPECT_FLOAT_EQ(Line_X[1][4][2], 200000);
            EXPECT_EQ(Tool_Mode, Mode_Scale_Sel);
        }
    }
}

TEST_F(Parts_Tools, TypedTurnOfAPartAndClicksBesideEveryLine) {
    Arm(Mode_Group_Rotate, "Grup回転");
    Boxes("", "90");
    Press(1000000, 700000);   // no line within reach: nothing turns
    EXPECT_EQ(Sel_Count, 0);
    Expect_Points(1, {{400000, 400000}, {600000, 400000}});
    EXPECT_EQ(Tool_Mode, Mode_Group_Rotate);

    Press(400000, 401000);   // the part, about its corner (400000, 400000)
    // The typed 90 becomes an angle of -pi/2, which turns an offset (dx, dy) from the corner into
    // (dy, -dx): (200000, 0) gives (0, -200000), and (200000, 100000) gives (100000, -200000).
    Expect_Points(1, {{400000, 400000}, {400000, 200000}});
    Expect_Points(2, {{400000, 200000}, {500000, 200000}});
    EXPECT_FLOAT_EQ(Box_X3, 400000);
    EXPECT_FLOAT_EQ(Grip_X, 400000);
    EXPECT_NEAR(Angle_Arg, -3.1415927 / 2, 1e-7);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    Expect_Points(4, {{100000, 100000}, {200000, 100000}});

    // Empty boxes leave the angle to the mouse, but a press beside the lines must not start the
    // tracking.
    Arm(Mode_Rotate);
    Boxes("", "");
    Press(1000000, 700000);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Stamp_Track, 0);
}

TEST_F(Parts_Tools, TurnByMouseFollowsThePreview) {
    // With a line already selected and no angle typed, the press only sets the centre and starts
    // the tracking; the turn is made by the second press.
    Select(4);
    Arm(Mode_Group_Rotate);
    Boxes("", "");
    Press(100000, 100000);
    EXPECT_EQ(Stamp_Track, -1);
    EXPECT_EQ(Cmd_Name, "パック回転");
    // The four moves run from Y = 150000 to 300000, straight below the centre, so the angle is 90
    // degrees throughout. The line's end goes from offset (100000, 0) to (0, 100000).
    for (int k = 1; k <= 4; ++k) gestures->Move(100000, 100000 + 50000.0f * k, 0);
    EXPECT_EQ(form->Text2.Text(), " 角度 = 90度");
    EXPECT_EQ(Rubber_On, 0);
    Press(100000, 300000);
    Expect_Points(4, {{100000, 100000}, {100000, 200000}});
    EXPECT_EQ(Stamp_Track, 0);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
}

TEST_F(Parts_Tools, HeightAlignmentMovesToTheReferenceHeight) {
    for (bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "moved" : "double_click");
        Put_Line(4, {{100000, 100000}, {200000, 100000}});
        Put_Line(5, {{300000, 70000}, {300000, 0}});
        Select(4);
        Arm(Mode_Height_Align);
        const int before = Snapshots();
        Press(100000, 100000);
        EXPECT_EQ(Cmd_Name, "高さ揃え");
        Press(300000, 70000);   // the reference 3 cm higher
        EXPECT_EQ(Placing, -1);
        if (moved) gestures->Move(150000, 90000, 0);
        // The drop's Y of 90000 has no effect, because the height comes from the reference at
        // 70000. Its X does count: 150000 - 100000 shifts the line by 50000.
        Press(moved ? 150000 : 100000, 90000);
        const float dx = moved ? 50000 : 0;
        Expect_Points(4, {{100000 + dx, 70000}, {200000 + dx, 70000}});
        // Two snapshots cover the three presses together.
        EXPECT_EQ(Snapshots() - before, 2);
        EXPECT_EQ(Tool_Mode, Mode_Idle);
        EXPECT_EQ(Place_Fixed_Y, 0);
    }
}

TEST_F(Parts_Tools, SlantMovesOnlyAcross) {
    // A text's box, selected along with the line to show that the slant passes over it.
    Put_Line(5, {{100000, 50000}, {200000, 50000}, {200000, 0}, {100000, 0}, {100000, 50000}}, 99);
    for (const char* degrees : {"0", "30"}) {
        SCOPED_TRACE(degrees);
        Put_Line(4, {{100000, 100000}, {200000, 200000}});
        Sel_Count = 2;
        Sel_List[1] = 4;
        Sel_List[2] = 5;
        Arm(Mode_Slant);
        Boxes("", degrees);
        const int before = Snapshots();
        Press(100000, 100000);
        const double a = -std::stod(degrees) * 3.1415927 / 180;
        // The end lies (100000, 100000) from the press. For 30 degrees X becomes 100000 + 86603 +
        // 50000 = 236603. For 0 degrees it stays 200000, yet the tool still runs and takes its two
        // snapshots.
        EXPECT_NEAR(Line_X[1][4][2], 100000 + 100000 * std::cos(a) - 100000 * std::sin(a), 1);
        EXPECT_FLOAT_EQ(Line_Y[1][4][2], 200000);
        EXPECT_FLOAT_EQ(Line_X[1][5][2], 200000);   // texts stay
        EXPECT_EQ(Snapshots() - before, 2);
        EXPECT_EQ(Tool_Mode, Mode_Slant);
    }
}

TEST_F(Parts_Tools, DeleteAndCaptureAPart) {
    Arm(Mode_Part_Delete);
    const int before = Snapshots();
    Press(500000, 410000);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Lines_Of(Other), 1);
    EXPECT_EQ(Snapshots() - before, 2);

    Arm(Mode_Batch_Capture);
    Boxes("3");
    Press(150000, 101000);
    ASSERT_EQ(Line_Count[1], 2);
    // The frame stands 25000 units outside the line on all four sides and closes on its first
    // point.
    Expect_Points(2, {{75000, 75000}, {75000, 125000}, {225000, 125000}, {225000, 75000}, {75000, 75000}});
    EXPECT_EQ(Line_Group[1][2], Other);
}

TEST_F(Parts_Tools, FoldColourPickAndLineTypeOfAPart) {
    // Only the later fold line gets colour 12, so that its change to 8 by the fold can be seen.
    Line_Attr[1][2][0] = 12;
    Arm(Mode_Colour_Pick);
    Press(1000000, 700000);   // empty canvas: no selection, no menu
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(form->Menu_After_Release, 0);
    Press(600000, 450000);
    ASSERT_EQ(Sel_Count, 1);
    EXPECT_EQ(Sel_List[1], 2);
    EXPECT_EQ(form->Menu_After_Release, -1);
    // Lowered by hand so that the pending menu does not carry over to the next tool.
    form->Menu_After_Release = 0;

    Arm(Mode_Group_Line_Type);
    Press(500000, 410000);
    EXPECT_EQ(Sel_Count, 3);
    EXPECT_EQ(Cmd_Name, "Grup線種変更");
    EXPECT_EQ(Line_Colour, 15);
    EXPECT_EQ(form->info.Text(), Msg_Table[145]);

    // Folded about its vertical line: the two other lines are mirrored about X = 600000.
    Arm(Mode_Part_Fold, "パーツわ");
    Press(601000, 450000);
    ASSERT_EQ(Line_Count[1], 6);
    // The mirror sends X to 1200000 - X, so 400000 becomes 800000. The fold line is not doubled,
    // hence 4 + 2 = 6 lines.
    Expect_Points(5, {{800000, 400000}, {600000, 400000}});
    Expect_Points(6, {{600000, 500000}, {800000, 400000}});
    EXPECT_EQ(Line_Attr[1][2][0], 8);
    EXPECT_EQ(Line_Group[1][5], Part);
    // Armed with 0, so the tool has set this itself.
    EXPECT_EQ(Copy_Mode, 1);
    EXPECT_EQ(Tool_Mode, Mode_Part_Fold);
    Expect_Undone();
}

TEST_F(Parts_Tools, ManualPartFromADraggedBox) {
    Sel_Method = 1;
    Arm(Mode_Part_Box);
    gestures->Drag(350000, 350000, 650000, 550000);
    EXPECT_NE(Line_Group[1][1], Part);
    EXPECT_EQ(Line_Group[1][1], Line_Group[1][3]);
    EXPECT_EQ(static_cast<long>(Line_Group[1][1]) % 100, 1);
    EXPECT_EQ(Line_Group[1][4], Other);
    EXPECT_EQ(Cmd_Name, "Grup色分け表示");
    EXPECT_EQ(Sel_Count, 0);
    Expect_Undone();
}

TEST_F(Parts_Tools, ManualPartRefusesMoreThan500Lines) {
    // Slots 5 to 505 are 501 lines, over the limit even without the triangle; with it the box
    // holds 504.
    for (int line = 5; line <= 505; ++line) Put_Line(line, {{400000, 420000}, {500000, 420000}});
    Sel_Method = 1;
    Arm(Mode_Part_Box);
    gestures->Drag(350000, 350000, 650000, 550000);
    EXPECT_EQ(form->info.Text(), Msg_Table[0]);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Lines_Of(Part), 3);
}

TEST_F(Parts_Tools, ColourDisplayCyclesFifteenColours) {
    // Drops the fixture's lines, so that the colours are counted from the first line put here.
    Line_Count[1] = 0;
    for (int p = 1; p <= 16; ++p) {
        Put_Line(p, {{100000, 20000.0f * p}, {200000, 20000.0f * p}});
        Line_Group[1][p] = 1000001.0f + 100 * p;
    }
    Cur_Layer = 1;
    form->pic9.Clear_Drawing_Log();
    Group_Colour_Display();
    struct Case {
        int part, colour;
    };
    // Colours start at 2 and wrap after 15, that is p % 15 + 1: part 14 gets 15, part 15 gets 1
    // and part 16 gets 2 again.
    for (const Case c : {Case{1, 2}, Case{14, 15}, Case{15, 1}, Case{16, 2}}) {
        SCOPED_TRACE(c.part);
        // Without this flag a part that was never drawn would pass, as the colour check would not
        // run.
        bool found = false;
        for (const auto& r : form->pic9.Drawing_Log()) {
            if (r.kind != platform::Draw_Record::Line || r.coords.size() < 4) continue;
            // A part is recognised in the log by its height, since the lines are horizontal and
            // 20000 units apart.
            if (std::fabs(r.coords[1] - gestures->Pixel_Y(20000.0f * c.part)) > 0.5f || r.coords[1] != r.coords[3]) continue;
            found = true;
            EXPECT_EQ(r.color, Palette_Colour(c.colour));
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(Fabric_Mode, 0);
}

}  // namespace
