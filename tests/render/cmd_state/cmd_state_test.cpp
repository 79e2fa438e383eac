/*
 * Checks how a half-finished command is set aside while other work, such as a zoom, uses the same
 * shared registers. Cmd_State_Save copies the registers and the drafting window's texts into one
 * record and puts the tool at rest; Cmd_State_Restore writes them back and frees the record.
 * Cmd_State_Guard ties the pair to a scope. Some commands get more than a plain copy on restore: a
 * pending segment is redrawn, a move rebuilds its moving copies, and a length note is ended.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/drafting_link.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/cmd_state.h"
#include "render/draw_state.h"

namespace {

class Cmd_State_Test : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        // Drafting() stays usable without a link: the tests below write its texts and read them
        // back.
        Set_Drafting_Link(nullptr);
        // 9999 in the first element means that no segment is pending. Without it the restore would
        // redraw a segment and leave Draw_Colour at 12, which the checks for colour 5 would
        // reject.
        Band_Pts[0] = 9999;
    }

    // A two-click command half done: first point picked, rubber band on, boxes filled.
    static void Running_Command() {
        Cmd_Name = "直 線";
        Tool_Mode = 4;
        Box_X1 = 1;
        Box_Y1 = 2;
        Box_X2 = 3;
        Box_Y2 = 4;
        Pt_X1 = 5;
        Pt_Y1 = 6;
        Pt_X0 = 7;
        Pt_Y0 = 8;
        Click_Step = 1;
        Arc_Track = 1;
        // Some flags are switched on with -1 and others with 1. The checks compare the exact
        // value, so a restore must not turn one form into the other.
        Rubber_On = -1;
        Rubber_Circle = -1;
        Rubber_Rect = -1;
        Pack_Drag = 1;
        Menu_State = "Menu出てません";
        PtMove_Mid = 1;
        PtMove_End = 1;
        Placing = -1;
        Stamp_Track = -1;
        Move_Track = 1;
        LineEnd_Track = 1;
        Draw_Colour = 5;
        Cur_Style = 2;
        Point_Disp = 1;
        Pen_Code = 3;
        // The save moves the box corners and the mouse position to this point. Its values differ
        // from those of the box, so the move can be seen.
        Base_X = 50;
        Base_Y = 60;
        Drafting().Set_Text("Text1", "12.5");
        Drafting().Set_Text("Text2", "90");
        Drafting().Set_Text("Text度分秒", "1°2′3″");
        Drafting().Set_Text("info", "  終点を指示して下さい。");
    }

    // Expects the values set by Running_Command. Base_X and Base_Y are not compared, since they
    // serve as input to the save.
    static void Expect_Running_Command() {
        EXPECT_EQ(Cmd_Name, "直 線");
        EXPECT_EQ(Tool_Mode, 4);
        EXPECT_EQ(Box_X1, 1);
        EXPECT_EQ(Box_Y2, 4);
        EXPECT_EQ(Pt_X1, 5);
        EXPECT_EQ(Pt_Y0, 8);
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Arc_Track, 1);
        EXPECT_EQ(Rubber_On, -1);
        EXPECT_EQ(Rubber_Circle, -1);
        EXPECT_EQ(Rubber_Rect, -1);
        EXPECT_EQ(Pack_Drag, 1);
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_EQ(PtMove_Mid, 1);
        EXPECT_EQ(PtMove_End, 1);
        EXPECT_EQ(Placing, -1);
        EXPECT_EQ(Stamp_Track, -1);
        EXPECT_EQ(Move_Track, 1);
        EXPECT_EQ(LineEnd_Track, 1);
        EXPECT_EQ(Draw_Colour, 5);
        EXPECT_EQ(Cur_Style, 2);
        EXPECT_EQ(Point_Disp, 1);
        EXPECT_EQ(Pen_Code, 3);
        EXPECT_EQ(Drafting().Text("Text1"), "12.5");
        EXPECT_EQ(Drafting().Text("Text2"), "90");
        EXPECT_EQ(Drafting().Text("Text度分秒"), "1°2′3″");
        EXPECT_EQ(Drafting().Text("info"), "  終点を指示して下さい。");
    }
};

TEST_F(Cmd_State_Test, SaveRestsTheCommandAndRestoreBringsItBack) {
    Running_Command();
    Cmd_State_Save();
    EXPECT_EQ(Cmd_State_Name(), "直 線");
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Menu_State, "0");
    EXPECT_EQ(Rubber_On, 0);
    EXPECT_EQ(Move_Track, 0);
    EXPECT_EQ(Arc_Track, 0);
    // The box shrinks to the base point, so both corners have the same x and no old extent is left
    // for the work in between.
    EXPECT_EQ(Box_X1, 50);
    EXPECT_EQ(Box_X2, 50);
    EXPECT_EQ(Box_Y1, 60);
    EXPECT_EQ(Mouse_X, 50);
    EXPECT_EQ(Mouse_Y, 60);
    // The click step, points, colours and texts are not touched by the save.
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Pt_X1, 5);
    EXPECT_EQ(Draw_Colour, 5);

    // What the zoom does in between is undone by the restore.
    Draw_Colour = 0;
    Drafting().Set_Text("info", "        < ズーム >");
    Cmd_State_Restore();
    Expect_Running_Command();
    // The restore frees the record, so the next save can take it.
    EXPECT_EQ(Cmd_State_Name(), Cmd_State_Free);
}

// Saves do not nest. A second save leaves the record alone, and the first restore after it already
// brings back the outermost command and frees the record. With nested work, the inner restore
// therefore ends the pause for the outer work too.
TEST_F(Cmd_State_Test, OneRecordTheOutermostSaveWins) {
    Running_Command();
    Cmd_State_Save();
    Cmd_Name = "other";
    Tool_Mode = 9;
    Cmd_State_Save();   // taken: ignored
    Cmd_State_Restore();
    Expect_Running_Command();
    Tool_Mode = 12;
    Cmd_Name = "after";
    Cmd_State_Restore();   // free: nothing but the length-note check
    EXPECT_EQ(Tool_Mode, 12);
    EXPECT_EQ(Cmd_Name, "after");
}

// Whether the record is taken is told by the Cmd_State_Free marker, not by an empty name. A tool
// mode running without a command name, here 150, must therefore come back as well.
TEST_F(Cmd_State_Test, SavedEmptyCommandNameStillTakesTheRecord) {
    Cmd_Name = "";
    Tool_Mode = 150;
    Cmd_State_Save();
    EXPECT_EQ(Cmd_State_Name(), "");
    Tool_Mode = 0;
    Cmd_State_Restore();
    EXPECT_EQ(Tool_Mode, 150);
}

TEST_F(Cmd_State_Test, PendingSegmentIsRedrawnInColour12) {
    Running_Command();
    Band_Pts[0] = 10;
    Band_Pts[1] = 20;
    Band_Pts[2] = 30;
    Band_Pts[3] = 40;
    Cmd_State_Save();
    // Wiped between save and restore, so the points found afterwards must have come from the
    // record.
    Band_Pts[0] = 9999;
    Cmd_State_Restore();
    EXPECT_EQ(Band_Pts[0], 10);
    // The redraw leaves its own colour behind: 12 instead of the 5 the command had. The work
    // arrays likewise keep the two ends of the segment.
    EXPECT_EQ(Draw_Colour, 12);
    EXPECT_EQ(Work_Count, 2);
    EXPECT_EQ(Work_X[1], 10);
    EXPECT_EQ(Work_Y[1], 20);
    EXPECT_EQ(Work_X[2], 30);
    EXPECT_EQ(Work_Y[2], 40);
}

TEST_F(Cmd_State_Test, LengthNoteEndsOnEveryRestore) {
    // With a save, the restore has to end the command it would otherwise bring back; without one,
    // it has to end the command found in the live registers.
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        Tool_Mode = 8000;
        Cmd_Name = "線長記入";
        Move_Track = 1;
        if (saved) Cmd_State_Save();
        Cmd_State_Restore();
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(Cmd_Name, "");
        EXPECT_EQ(Move_Track, 0);
        EXPECT_EQ(Menu_State, "Menu出てます");
    }
}

TEST_F(Cmd_State_Test, MoveRebuildsItsMovingCopiesFromTheSelection) {
    // The first three commands have their copies rebuilt. The last is the counter-example, for
    // which the copies must stay empty.
    for (const char* command : {"移動", "パック移動", "先端合わせ", "回転"}) {
        SCOPED_TRACE(command);
        // Clears the copies built for the command before, which would otherwise satisfy the checks
        // below.
        basic::Reset_Shared_State();
        Band_Pts[0] = 9999;
        Cur_Layer = 1;
        Line_Count[1] = 3;
        Line_Npts[1][3] = 3;
        // The line is number 3 but the first in the selection, and its copy is expected at index
        // 1. The copies are thus numbered by place in the selection, and the differing values 33
        // and 31 show up mixed indexes.
        Line_X[1][3][3] = 33;
        Line_Y[1][3][1] = 31;
        Line_Attr[1][3][3] = 1;
        Sel_Count = 1;
        Sel_List[1] = 3;
        Cmd_Name = command;
        Tool_Mode = 2;
        Cmd_State_Save();
        Cmd_State_Restore();
        const bool rebuilt = std::string(command) != "回転";
        EXPECT_EQ(Aux_Count[1], rebuilt ? 3 : 0);
        EXPECT_EQ(Aux_X[1][3], rebuilt ? 33 : 0);
        EXPECT_EQ(Aux_Y[1][1], rebuilt ? 31 : 0);
        EXPECT_EQ(Piece_Attr[1][3], rebuilt ? 1 : 0);
    }
}

TEST_F(Cmd_State_Test, GuardBringsTheCommandBackWhenTheWorkFails) {
    Running_Command();
    try {
        // Declared inside the try block, so unwinding destroys it, and thereby restores the
        // command, before the handler is entered.
        Cmd_State_Guard parked;
        EXPECT_EQ(Tool_Mode, 0);
        throw std::runtime_error("division by zero in the zoom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Cmd_State_Name(), Cmd_State_Free);
    Expect_Running_Command();
}

}  // namespace
