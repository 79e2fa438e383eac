// The right-click finisher: leftovers removed, the selection emptied, the command ended or
// re-armed, the batch menu after Shift-click picks.
#include <gtest/gtest.h>

#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/layout.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

using G = Canvas_Gestures;

// Counts the filled undo slots. Where earlier cases may have left snapshots, the tests compare the
// count before and after a step instead of expecting a fixed number.
int Snapshots() {
    int n = 0;
    for (int slot = 1; slot <= 121; ++slot) n += Undo_Slot_Filled(slot) ? 1 : 0;
    return n;
}

class Finisher : public Canvas_Test {
protected:
    // The click lands at (400000, 400000), away from the lines and shapes the tests draw.
    void Right_Click() { gestures->Click(400000, 400000, G::Right); }
    // The rubber band P1-P2 of a line tool, drawn in XOR as the moves leave it.
    static void Show_Band() {
        // The ends go into the P1 and P2 registers as well as onto the canvas. XOR drawing
        // vanishes only when the same segment is drawn again, so the finisher needs these exact
        // values to remove the band.
        Pt_X1 = 100000;
        Pt_Y1 = 100000;
        Pt_X2 = 200000;
        Pt_Y2 = 150000;
        Draw_Colour = 8;
        Canvas_Xor_Pen();
        Draw_Work_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
        // The copy pen is put back so that later drawing is not mixed into the canvas by XOR.
        Canvas_Copy_Pen();
    }
};

TEST_F(Finisher, IdleRightClickDropsTheSelectionAndShowsTheMainMenu) {
    Put_Line(1, {{100000, 100000}, {200000, 100000}});
    Put_Line(2, {{100000, 200000}, {200000, 200000}});
    // Two selected lines with no command running: the right click must drop them, unlike the
    // picked lines of Mode_Halt, which stay selected.
    Sel_List[1] = 1;
    Sel_List[2] = 2;
    Sel_Count = 2;
    Cur_Layer = 1;
    Tool_Mode = Mode_Idle;
    Cmd_Name = "パック";
    // The menu starts far off to the left, so finding it docked against Frm基地 proves that the
    // click moved it.
    form->PicMenu1.Left(-100000000);
    // Both aids and the fixed Y start in the state that the click has to undo.
    form->Chec直交.Value(0);
    form->Chec点捕.Value(0);
    Place_Fixed_Y = -1;
    Right_Click();
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Menu_Kind, 1);
    EXPECT_EQ(form->PicMenu1.Left(), form->Frm基地.Left() - form->PicMenu1.Width());
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_EQ(Place_Fixed_Y, 0);
    // Both aids are on again, through their own Click handlers.
    EXPECT_EQ(form->Chec直交.Value(), 1);
    EXPECT_EQ(form->Chec点捕.Value(), 1);
    EXPECT_EQ(Ortho_Step, 15);
    EXPECT_EQ(Snap_On, 1);
    int plain = 0;
    for (const auto& r : form->pic9.Drawing_Log())
        if (r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(15)) ++plain;
    // A lower bound only: two dropped lines should give at least two line records in colour 15,
    // and further redrawing is allowed.
    EXPECT_GE(plain, 2);
}

TEST_F(Finisher, PolylineStaysArmedWithOneUndoStepForALongerElement) {
    // Click_Step says how far the element has come. At step 3 the finisher takes one snapshot; at
    // step 1 there is just a starting point, so it takes none.
    struct Case {
        std::int16_t step;
        int snapshots;
    };
    for (const Case c : {Case{3, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.step);
        Tool_Mode = Mode_Polyline;
        Cmd_Name = "折れ線";
        Click_Step = c.step;
        Poly_Rearm = -1;
        Rubber_On = -1;
        // The snapshot from the first case is still there when the second one runs, so only the
        // difference counts.
        const int before = Snapshots();
        // Cleared before the band is drawn, so that the leftover check sees exactly one XOR
        // segment, which the right click has to cancel.
        gestures->Clear_Log();
        Show_Band();
        Right_Click();
        EXPECT_EQ(Snapshots() - before, c.snapshots);
        // The mode and command name survive while the step and flags return to zero: the next left
        // click begins a new element with the same tool.
        EXPECT_EQ(Tool_Mode, Mode_Polyline);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Poly_Rearm, 0);
        EXPECT_EQ(Rubber_On, 0);
        EXPECT_EQ(Cmd_Name, "折れ線");
        EXPECT_EQ(form->info.Text(), "        < 折れ線 >     " + Msg_Table[32]);
        EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    }
}

TEST_F(Finisher, JoinAndChainStayArmedAtTheirFirstClick) {
    // The three numbers are the values of Poly_Rearm, Join_Rearm and Cut_Chain_Rearm, with -1 for
    // set; after is the mode expected once the click is done.
    struct Case {
        const char* name;
        Tool_Mode_Id mode;
        std::int16_t poly, join, chain;
        Tool_Mode_Id after;
    };
    // In the last row both the polyline and the join flag are set. The join wins: the mode changes
    // from Mode_Polyline to Mode_Join, and both flags are cleared.
    const Case cases[] = {{"join", Mode_Join, 0, -1, 0, Mode_Join},
                          {"continuous extend/cut/split", Mode_Cut_Extend_Chain, 0, 0, -1, Mode_Cut_Extend_Chain},
                          {"polyline then join", Mode_Polyline, -1, -1, 0, Mode_Join}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool_Mode = c.mode;
        Cmd_Name = "作図中";
        Click_Step = 1;
        Poly_Rearm = c.poly;
        Join_Rearm = c.join;
        Cut_Chain_Rearm = c.chain;
        form->PicMenu1.Left(-100000000);
        Right_Click();
        EXPECT_EQ(Tool_Mode, c.after);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Poly_Rearm, 0);
        EXPECT_EQ(Join_Rearm, 0);
        EXPECT_EQ(Cut_Chain_Rearm, 0);
        EXPECT_EQ(Cmd_Name, "作図中");
        // The docked position is Frm基地's left less the menu's width. Staying left of it means the
        // main menu was not brought out, because the tool goes on.
        EXPECT_LT(form->PicMenu1.Left(), form->Frm基地.Left() - form->PicMenu1.Width());
    }
}

TEST_F(Finisher, PickedLinesComeBackWithTheBatchMenu) {
    Put_Line(1, {{100000, 100000}, {200000, 100000}});
    Put_Line(3, {{100000, 300000}, {200000, 300000}});
    Sel_List[1] = 1;
    Sel_List[2] = 3;
    Sel_Count = 2;
    // With Mode_Halt and this command name the selection survives the click, and menu kind 2 comes
    // out in place of the main menu's kind 1.
    Tool_Mode = Mode_Halt;
    Cmd_Name = "ピック処理";
    Place_Fixed_Y = -1;
    form->Pic一括Menu.Left(-100000000);
    Right_Click();
    EXPECT_EQ(Sel_Count, 2);
    EXPECT_EQ(Sel_List[2], 3);
    EXPECT_EQ(Menu_Kind, 2);
    EXPECT_EQ(form->Pic一括Menu.Left(), form->Frm基地.Left() - form->Pic一括Menu.Width());
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Place_Fixed_Y, 0);
}

// Every shape a command leaves in XOR is drawn once more, which removes it.
TEST_F(Finisher, XorLeftoversOfTheRunningCommandAreRemoved) {
    // cmd is the command name in force at the click, and show draws the shape and sets the
    // registers that describe it.
    struct Case {
        const char* name;
        const char* cmd;
        void (*show)();
    };
    const Case cases[] = {
        {"rubber rectangle", "範囲",
         [] {
             // The flag marks the rectangle as being on the canvas. The Box and Geo registers hold
             // the same corners, so both describe the shape that was drawn.
             Rubber_Rect = -1;
             Box_X1 = Geo_X1 = 100000;
             Box_Y1 = Geo_Y1 = 100000;
             Box_X2 = Geo_X2 = 200000;
             Box_Y2 = Geo_Y2 = 180000;
             Draw_Colour = 7;
             Canvas_Xor_Pen();
             Draw_Work_Rect();
         }},
        {"rubber circle", "円",
         [] {
             Rubber_Circle = -1;
             Pt_X0 = Marker_X = 150000;
             Pt_Y0 = Marker_Y = 150000;
             Radius = 30000;
             Draw_Colour = 7;
             Canvas_Xor_Pen();
             Draw_Circle();
         }},
        {"straight line band", "直 線", [] { Click_Step = 1; }},
        {"dimension rotation band", "寸法回転", [] { Click_Step = 1; }},
        {"moving copy", "移動",
         [] {
             Sel_Count = 1;
             Sel_List[1] = 1;
             Aux_Count[1] = 2;
             Aux_X[1][1] = 110000;
             Aux_Y[1][1] = 120000;
             Aux_X[1][2] = 210000;
             Aux_Y[1][2] = 120000;
             Draw_Colour = 7;
             Canvas_Xor_Pen();
             Disp_Work_Lines();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again with one line on the layer, which the count at the end relies
        // on.
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {200000, 100000}});
        Tool_Mode = Mode_Line;
        Cmd_Name = c.cmd;
        Click_Step = 0;
        gestures->Clear_Log();
        // The two band cases only set Click_Step in show, so their band is drawn here. The name is
        // compared as a std::string because comparing two const char pointers would compare
        // addresses.
        if (c.cmd == std::string("直 線") || c.cmd == std::string("寸法回転")) Show_Band();
        c.show();
        Canvas_Copy_Pen();
        // Without this the final check could pass on a canvas where nothing had been left in XOR.
        ASSERT_FALSE(gestures->Xor_Leftovers().empty());
        Right_Click();
        EXPECT_TRUE(gestures->Xor_Leftovers().empty());
        EXPECT_EQ(Rubber_Rect, 0);
        EXPECT_EQ(Rubber_Circle, 0);
        EXPECT_EQ(Rubber_On, 0);
        EXPECT_EQ(Line_X[1][1][1], 100000);
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Tool_Mode, Mode_Idle);
    }
}

TEST_F(Finisher, PanelsAndDisplayModesOfTheCommandAreTakenBack) {
    Put_Line(1, {{100000, 100000}, {200000, 100000}});
    // The panels and registers set here all start at values other than those expected below, so
    // each check needs the finisher to have changed something.
    form->Frm_8.Left(0);
    form->FrM_Scoop.Left(100);
    Work_Colour = 3;
    Fabric_Mode = 2;
    Layer_Count = 2;
    Parts_View = -1;
    Tool_Mode = Mode_Fabric_Class;
    Cmd_Name = "生地区分";
    Colour_Mode = "生地";
    Right_Click();
    // A negative Left is how a panel counts as put away here; the exact position is left open.
    EXPECT_LT(form->Frm_8.Left(), 0);
    EXPECT_LT(form->FrM_Scoop.Left(), 0);
    EXPECT_EQ(Work_Colour, 0);
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_EQ(form->pic9.BackColor(), Palette_Colour(0));
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Parts_View, 0);
    EXPECT_EQ(Colour_Mode, "");
    EXPECT_EQ(Tool_Mode, Mode_Idle);
}

// The crossing tool's scratch line 0 is erased, the lines around it are drawn again and the
// crossing keeps its mark.
TEST_F(Finisher, CrossingScratchLineGoesAndTheCanvasAroundItIsRepaired) {
    Put_Line(1, {{100000, 100000}, {200000, 100000}});
    Line_Npts[1][0] = 2;
    Line_X[1][0][1] = 120000;
    Line_Y[1][0][1] = 90000;
    Line_X[1][0][2] = 180000;
    Line_Y[1][0][2] = 110000;
    Line_Attr[1][0][0] = 12;
    Cur_Layer = 1;
    Tool_Mode = Mode_Circle;
    Cmd_Name = "円交点";
    Geo_RX = 150000;
    Geo_RY = 100000;
    gestures->Clear_Log();
    Right_Click();
    // The drawing is sorted by colour: Base_Colour for the erased scratch line, 15 for the
    // repaired line and 14 for the mark. The totals are minimums, since a shape may take several
    // line records.
    int erased = 0, redrawn = 0, marked = 0;
    for (const auto& r : form->pic9.Drawing_Log()) {
        if (r.kind != platform::Draw_Record::Line) continue;
        erased += r.color == Palette_Colour(Base_Colour) ? 1 : 0;
        redrawn += r.color == Palette_Colour(15) ? 1 : 0;
        marked += r.color == Palette_Colour(14) ? 1 : 0;
    }
    EXPECT_GE(erased, 1);
    EXPECT_GE(redrawn, 1);
    EXPECT_GE(marked, 2);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
}

}  // namespace
