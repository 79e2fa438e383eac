// The release handler of the drafting canvas: the end of the idle click's measurement, the
// palette click, the ends of the pans, the zoom box, the range selection of mode 18 and the
// selection-rectangle gesture of a drawn menu. It works on the flags the press and the moves
// left, never on the tool mode as a whole.
#include "drafting/canvas/canvas_release.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/pick_radius.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/groups.h"
#include "platform/color.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas/canvas_point.h"
#include "drafting/canvas/preview_draw.h"
#include "drafting/layout.h"
#include "garment/fabric.h"
#include "output/out_line.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/cmd_state.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/number_format.h"
#include "render/text_elements.h"
#include "render/view.h"

namespace {

constexpr int Shift_Key = 1;
constexpr std::int16_t Batch_Menu = 2;
constexpr std::int16_t Measured_Colour = 12;
constexpr std::int16_t Guidance_White = 15;
// A release within Pick_Base / View_Scale / 120 of the press is a click.
constexpr float Click_Divisor = 120;
constexpr int Kind_Slot = 2;
constexpr int Kind_Text = 98;
constexpr int Kind_Number = 99;
constexpr int Hilite_Slot = 6;
constexpr std::int16_t Hilite_Pending = 2;
// A manual part takes at most this many lines; more are refused in red with message 0.
constexpr int Part_Box_Limit = 500;
constexpr int Refusal_Colour = 12;
constexpr int Msg_Too_Many_Lines = 0;
const std::string Measure_Mode = "メニュー表示時の2点間測定";

// Palette (index into Palette_Busy) -> the line attribute slot it sets.
constexpr int Palette_Slot[Palette_Busy_Count] = {0, 1, 4, 5};

float Sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

// Distance of the release from the press point, and the reach within which it is a click.
float From_Press(float X, float Y) { return kernel::Dist(Grip_X, Grip_Y, X, Y); }
float Click_Reach() { return Pick_Base / View_Scale / Click_Divisor; }

// A length in model units as the display unit's text.
std::string Measure_Text(float length) {
    Len_Result = std::fabs(length);
    Len_To_Display();
    Format_Measure();
    return Str_Slots[1];
}

void Show_Batch_Menu(class Form2& form) {
    Menu_Kind = Batch_Menu;
    form.Menu_main();
}

// The rectangle the moves drew (Geo_X1..Geo_Y2) goes; only when a move drew it.
void Erase_Dragged_Box() {
    if (Drag_Count < 1) return;
    Canvas_Xor_Pen();
    Preview_Rect(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, Preview_Shape_Colour);
    Canvas_Copy_Pen();
}

void Erase_Measure_Band() {
    if (Drag_Count >= 1) Xor_Band();
}

void Order_Geo_Box() {
    if (Geo_X1 > Geo_X2) std::swap(Geo_X1, Geo_X2);
    if (Geo_Y1 > Geo_Y2) std::swap(Geo_Y1, Geo_Y2);
}

// The box of a box tool, corners ordered, in Geo_X1..Geo_Y2; copy pen.
void Released_Box(float X1, float Y1, float X2, float Y2) {
    Geo_X1 = X1;
    Geo_Y1 = Y1;
    Geo_X2 = X2;
    Geo_Y2 = Y2;
    Order_Geo_Box();
    Canvas_Copy_Pen();
}

// After a fit with the gesture: the batch menu for a selection, else the command ends.
void Batch_Menu_Or_Finish(class Form2& form, bool clear_boxes) {
    if (Sel_Count > 0) {
        if (clear_boxes) {
            form.Text1.Text("");
            form.Text2.Text("");
            form.Text度分秒.Text("");
        }
        Show_Batch_Menu(form);
    } else {
        Call_Botton_2();
    }
}

// Steps 5 to 15 on the release point (canvas units).
void Release_Steps(class Form2& form, int Shift, float X, float Y) {
    X = Canvas_To_Model(X, View_OffX);
    Y = Canvas_To_Model(Y, View_OffY);
    if (Mode_Name == Measure_Mode) Release_Measurement(form, Shift, X, Y);

    Canvas_Copy_Pen();
    // The gesture's flags end here; the box the moves drew is still known by Geo_X1..Geo_Y2.
    const bool box_dragged = Pack_Drag == 1;
    Pack_Drag = 0;
    Rect_Drag = 0;
    Pan_Drag = 0;
    form.info.ForeColor(Palette_Colour(Guidance_White));

    if (From_Press(X, Y) < Click_Reach() && Tool_Mode == Mode_Idle) Release_Palette_Click();

    if (Tool_Mode == Mode_Pan) {
        if (Str_Slots[0] == "点表示中") Fabric_Mode = 0;
        form.MousePointer(platform::vbDefault);
        Redraw_All();
    }

    if (Middle_Drag == -1) {
        Middle_Drag = 0;
        form.MousePointer(platform::vbDefault);
        if (Str_Slots[0] == "点表示中") Fabric_Mode = 0;
        // The running command's previews start afresh at the next move.
        Drag_Count = 0;
        Redraw_All();
        Cmd_State_Restore();
    }

    if (Tool_Mode == Mode_Zoom_Box) {
        if (box_dragged && Drag_Count >= 1) {
            Erase_Dragged_Box();
        } else {
            // No box was drawn: the press point is the whole box (and too small to zoom to),
            // not whatever rectangle the registers held before.
            Geo_X1 = Box_X1;
            Geo_Y1 = Box_Y1;
            Geo_X2 = Box_X2;
            Geo_Y2 = Box_Y2;
        }
        Order_Geo_Box();
        Box_X1 = Geo_X1;
        Box_Y1 = Geo_Y1;
        Box_X2 = Geo_X2;
        Box_Y2 = Geo_Y2;
        Zoom_Tool();
        Cmd_State_Restore();
    }

    if (Box_Drag == 1) {
        if (box_dragged) Erase_Dragged_Box();
        Release_Range_Select(form, Box_X1, Box_Y1, X, Y);
    }

    if (Box_Drag2 == 1) {
        if (box_dragged) Erase_Dragged_Box();
        Release_Part_Box(form, Box_X1, Box_Y1, X, Y);
    }

    if (Tool_Name == "一括処理用パーツ捕獲") {
        // The parts the user's box took for the batch menu are the user's selection.
        Selection_Record();
        Show_Batch_Menu(form);
        Tool_Name = "";
    }

    if (Menu_State == "Menu出てます") Release_Gesture(form, X, Y, box_dragged);
}

}  // namespace

void Release_Measurement(class Form2& form, int Shift, float X, float Y) {
    Mouse_X = X;
    Mouse_Y = Y;
    Snap_Point();
    if (Hit_Found != -1) {
        // Nothing to measure to: the drag becomes the selection rectangle of the menu.
        Menu_State = "Menu出てます";
        Cmd_Name = "パック";
        Box_X1 = Geo_X1 = Pt_X1;
        Box_Y1 = Geo_Y1 = Pt_Y1;
        Box_X2 = Geo_X2 = Pt_X2;
        Box_Y2 = Geo_Y2 = Pt_Y2;
        return;
    }
    Erase_Measure_Band();
    // With Shift the end stays where the band's snapping put it.
    if ((Shift & Shift_Key) == 0) {
        Pt_X2 = Box_X1;
        Pt_Y2 = Box_Y1;
    }
    Preview_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Measured_Colour);
    Ref_Line = 0;
    Off_Count[0] = 2;
    Off_Count[1] = 0;
    Off_X[0][1] = Pt_X1;
    Off_Y[0][1] = Pt_Y1;
    Off_X[0][2] = Pt_X2;
    Off_Y[0][2] = Pt_Y2;
    Measure_Tool();
    Measure_Caption();
    const std::string dx = Measure_Text(Pt_X2 - Pt_X1);
    const std::string dy = Measure_Text(Pt_Y2 - Pt_Y1);
    form.Text2.Text("横差 =" + dx + "  縦差 =" + dy);
    Pt_X1 = Pt_X2;
    Pt_Y1 = Pt_Y2;
    Rubber_On = 0;
    Tool_Mode = Mode_Idle;
    Menu_State = "Menu出てます";
    Mode_Name = "";
}

namespace {

// Moves every point of the selected lines of layer 1 by (-dx, -dy).
void Shift_Selection(float dx, float dy) {
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int k = 1; k <= Line_Npts[1][line]; ++k) {
            Line_X[1][line][k] -= dx;
            Line_Y[1][line][k] -= dy;
        }
    }
}

// Across the fabric a dropped part is pushed towards smaller X against the nearest line on its
// left (or Fabric_Left), then towards larger Y against the nearest line beyond it (or
// Fabric_Top), 1 cm clear of it each time.
void Marking_Push_Across() {
    Fabric_Marking_Orient();
    const float x0 = Sel_Xmin;
    Sel_Xmin = Fabric_Left;
    Sel_Xmax = x0 - 5000;
    Fabric_Layout();
    Delta_X = x0 - Pt_X0 - 10000;
    Erase_Sel();
    Shift_Selection(Delta_X, 0);
    Disp_Sel();
    Fabric_Marking_Orient();
    const float y1 = Sel_Ymax;
    Sel_Ymin = y1 + 1000;
    Sel_Ymax = Fabric_Top + 1000;
    Fabric_Layout();
    if (Pt_Y0 > Fabric_Top) Pt_Y0 = Fabric_Top;
    Delta_Y = y1 - Pt_Y0 + 10000;
    Erase_Sel();
    Shift_Selection(0, Delta_Y);
}

}  // namespace

void Release_Marking_Drop() {
    Cur_Layer = 1;
    Undo_Push();
    Canvas_Copy_Pen();
    Erase_Sel();
    Draw_Colour = Base_Colour;
    Disp_Work_Lines();
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int k = 1; k <= Line_Npts[1][line]; ++k) {
            Line_X[1][line][k] = Aux_X[i][k];
            Line_Y[1][line][k] = Aux_Y[i][k];
        }
    }
    Disp_Sel();
    Cmd_Name = "";
    Marking_Drag = 0;
    Click_Step = 1;
    Placing = 0;
    if (Layout_Kind == "Zarn") Marking_Push_Across();
    Fabric_Length();
    class Form2& form = Form2();
    form.Text1.Text(Str_Buf);
    form.Text2.Text("");
    for (int line = 1; line <= Line_Count[1]; ++line) {
        Cur_Line = static_cast<std::int16_t>(line);
        Draw_Line();
    }
    Undo_Push();
}

void Release_Part_Box(class Form2& form, float X1, float Y1, float X2, float Y2) {
    Released_Box(X1, Y1, X2, Y2);
    Input_Clear();
    Draw_Colour = 0;
    Sel_Count = 0;
    // A part is made of lines of the drawing (layer 1).
    Cur_Layer = 1;
    Disp_Import_Sel();
    if (Sel_Count > Part_Box_Limit) {
        form.info.BackColor(platform::QBColor(Refusal_Colour));
        form.info.Text(Msg_Table[Msg_Too_Many_Lines]);
        Sel_Count = 0;
        Redraw_All();
        return;
    }
    Group_From_Selection();
}

void Release_Palette_Click() {
    if (Cur_Line <= 0) {
        Redraw_All();
        return;
    }
    bool in_use = false;
    for (const std::string& busy : Palette_Busy) in_use = in_use || !busy.empty();
    if (!in_use) return;

    Undo_Push();
    std::int16_t* attr = Line_Attr[Cur_Layer][Cur_Line];
    if (attr[Kind_Slot] == Kind_Text || attr[Kind_Slot] == Kind_Number) {
        Ref_Line = Cur_Line;
        Draw_Colour = 0;
        if (attr[Kind_Slot] == Kind_Text)
            VText_Render();
        else
            Draw_Text_Elem();
    } else {
        Erase_Line();
    }
    if (attr[Hilite_Slot] == Hilite_Pending) attr[Hilite_Slot] = 0;
    const std::int16_t choice[Palette_Busy_Count] = {Line_Colour, Cur_Style, Point_Disp, Pen_Code};
    for (int p = 0; p < Palette_Busy_Count; ++p)
        if (!Palette_Busy[p].empty()) attr[Palette_Slot[p]] = choice[p];
    Draw_Line();
    Undo_Push();
}

void Release_Range_Select(class Form2& form, float X1, float Y1, float X2, float Y2) {
    Released_Box(X1, Y1, X2, Y2);
    Cursor_Wait();
    Sel_Count2 = 0;
    if (Hit_Kind == "内部線" && Cur_Line >= 1) Draw_Line();
    Input_Clear();
    form.info.Text(Layer_Count == 1 ? Msg_Table[118] : Msg_Table[119]);
    Draw_Colour = Line_Colour;
    Selection_Resume();
    Disp_Import_Sel();
    Selection_Record();
    if (Sel_Count > 0) {
        for (int i = 1; i <= Sel_Count; ++i) {
            Cur_Line = Sel_List[i];
            Draw_Line_Hilite();
        }
        Show_Batch_Menu(form);
    }
    Cursor_Default();
}

void Release_Gesture(class Form2& form, float X, float Y, bool box_dragged) {
    // Only a gesture this press began (an idle press with the main menu shown) has a box to
    // end: after a right click, which ends the tool on its press, the box registers hold no box.
    if (!box_dragged) return;
    if (From_Press(X, Y) <= Click_Reach()) {
        // The box the moves drew goes as it came, in XOR, leaving the lines under it whole.
        Erase_Dragged_Box();
        Draw_Target = "";
        if (Hit_Kind == "内部線" && Cur_Line >= 1) Draw_Line();
        return;
    }
    if (Cmd_Name != "パック") return;
    Drag_Sgn_X = static_cast<std::int16_t>(Sign(Box_X1 - X));
    Drag_Sgn_Y = static_cast<std::int16_t>(Sign(Box_Y1 - Y));
    if (Drag_Sgn_X == 0 || Drag_Sgn_Y == 0) return;
    // The box (or the band of a measurement that found no end) leaves the canvas first, so
    // that no fit or zoom leaves half of it behind.
    if (Mode_Name == Measure_Mode) {
        Erase_Measure_Band();
        Mode_Name = "";
    } else {
        Erase_Dragged_Box();
    }
    if (Drag_Sgn_X == 1 && Drag_Sgn_Y == -1) {
        Release_Range_Select(form, Box_X1, Box_Y1, X, Y);
    } else if (Drag_Sgn_X == -1 && Drag_Sgn_Y == -1) {
        Order_Geo_Box();
        Zoom_Tool();
        Batch_Menu_Or_Finish(form, false);
    } else if (Drag_Sgn_X == -1 && Drag_Sgn_Y == 1) {
        if (Line_Count[1] > 0)
            Zoom_All();
        else
            Zoom_All_Plain();
        Batch_Menu_Or_Finish(form, true);
    } else {
        Zoom_All_Plain();
        Batch_Menu_Or_Finish(form, true);
    }
}

void Canvas_Release(class Form2& form, int Button, int Shift, float X, float Y) {
    try {
        if (form.Menu_After_Release == -1) {
            Show_Batch_Menu(form);
            form.Menu_After_Release = 0;
        }
        Idx_Layer = 1;
        if (Marking_Drag == -1) Release_Marking_Drop();
        Release_Steps(form, Shift, X, Y);
    } catch (const platform::Unscripted_Dialog&) {
        throw;
    } catch (const std::exception&) {
        Zoom_All_Plain();
    }
}

void Form2::pic9_MouseUp(int Button, int Shift, float X, float Y) { Canvas_Release(*this, Button, Shift, X, Y); }
