// The right-click finisher Form2.Botton_2: the right button on the canvas, the shared
// module (Call_Botton_2) and the tools that end themselves call it. It removes what the
// running command left on the canvas (finisher_rows.cpp), empties the selection, hides the
// command's palettes and panels and returns to the idle state with the main menu; the
// polyline or curve, the join and the continuous extend/cut/split stay armed instead, and
// after Shift-click picks the batch menu comes for the picked lines.
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/finisher_rows.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

constexpr float Off_Screen_Left = -100000000.0f;
constexpr std::int16_t Leftover_Colour = 7;
constexpr int Msg_Polyline_Again = 32;
constexpr std::int16_t Main_Menu = 1;
constexpr std::int16_t Batch_Menu = 2;

}  // namespace

void Form2::Botton_2() {
    MousePointer(platform::vbDefault);
    // Both drawing aids come back on; their Click handlers set the registers they govern.
    Chec直交.Value(1);
    Chec点捕.Value(1);

    if (Frm_8.Left() == 0) {
        Frm_8.Left(Off_Screen_Left);
        if (Frm画面戻る.Left() == 0) View_History_Draw();
    }
    // A right click with nothing under way drops the selection, but not picks that a view ended
    // by this click gave back (their batch menu comes below).
    if (Sel_Count > 0 && Tool_Mode == Mode_Idle && Cmd_Name != Pick_Command) {
        Disp_Sel();
        Sel_Count = 0;
    }
    if (FrM_Scoop.Left() > 0) {
        FrM_Scoop.Left(Off_Screen_Left);
        Zoom_All();
    }
    // The picks of a Shift-click selection come back with the batch menu.
    const std::int16_t picked = Sel_Count;
    Canvas_Copy_Pen();
    if (Work_Colour > 0) {
        Work_Colour = 0;
        Fabric_Mode = 0;
        pic9.BackColor(Palette_Colour(0));
        Redraw_All();
    }
    if (Layer_Count == 2) {
        Layer_Count = 1;
        Extents_Fit_Check();
    }

    Draw_Colour = Leftover_Colour;
    Finish_Rows_Run(Finish_Phase::Erase, *this);
    Canvas_Copy_Pen();
    Draw_Colour = Base_Colour;
    Finish_Rows_Run(Finish_Phase::Restore, *this);
    Sel_Count = 0;
    if (Parts_View == -1) {
        Parts_View = 0;
        Redraw_All();
    }
    Finish_Rows_Run(Finish_Phase::Close, *this);

    if (Poly_Rearm == -1) {
        // The polyline or curve is finished (one undo step for an element of more than one
        // click) and the tool waits for the next element.
        if (Click_Step > 1) Undo_Push();
        Xor_Rubber_Band();
        Click_Step = 0;
        info.Text("        < " + Cmd_Name + " >     " + Msg_Table[Msg_Polyline_Again]);
        Tool_Mode = Mode_Polyline;
        Rubber_On = 0;
        Poly_Rearm = 0;
    } else if (Join_Rearm != -1 && Cut_Chain_Rearm != -1) {
        Draw_Colour = 0;
        Disp_Palette();
        if (Cmd_Name == Pick_Command) {
            Sel_Count = picked;
            Menu_Kind = Batch_Menu;
            Menu_main();
            Tool_Mode = Mode_Idle;
            Cmd_Name.clear();
        } else {
            Tool_Mode = Mode_Idle;
            Pic8.Cls();
            Cmd_Reset();
            Cmd_Name.clear();
            Menu_Kind = Main_Menu;
            Menu_main();
        }
        Place_Fixed_Y = 0;
        return;
    }
    // The join and the continuous extend/cut/split wait for their next first click; the
    // menus stay hidden.
    if (Join_Rearm == -1) {
        Click_Step = 0;
        Tool_Mode = Mode_Join;
        Join_Rearm = 0;
    }
    if (Cut_Chain_Rearm == -1) {
        Click_Step = 0;
        Tool_Mode = Mode_Cut_Extend_Chain;
        Cut_Chain_Rearm = 0;
    }
}
