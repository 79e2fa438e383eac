// The canvas clicks of the plotter output: the plot ranges (mode 99 by two clicks, mode 96 by
// one from the batch selection's corner), whose lines open the serial plotter's dialog or the
// cutter window on a sheet drawn around them, the plotter paper frames placed from the moving
// copy (mode 180), and the pick of a placed frame (mode 182), whose lines open the cutter window.
#include <algorithm>

#include "app/messages.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/geometry/picking.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/print_layout.h"
#include "output/FormOption.h"
#include "output/cutter_window_link.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

const char* const Printer_Plotter = "セントロニクス接続プロッタ印刷";
constexpr float Sheet_Margin = 30000;   // the lines' lowest corner lies this far inside the sheet
constexpr float Sheet_Long = 1189000, Sheet_Short = 841000;   // A0
constexpr float Canvas_Before = 200000, Canvas_After = 450000;
constexpr std::int16_t Sheet_Colour = 12;
constexpr std::int16_t Paper_Frame_Colour = 12;
constexpr int Paper_Frame_Points = 5;
constexpr int Msg_Layer_Full = 9;
// The serial plotter's dialog: its top, and its left edge this part of its width left of
// the drafting window's tool panel.
constexpr float Dialog_Top = 1100, Dialog_Shift = 0.28f, Twips_Per_Pixel = 15;

}  // namespace

namespace {

// The lines inside the range from (Box_X1, Box_Y1) to the click, on a sheet drawn around them,
// then the window that sends them.
void Plot_Range(class Form2& form, float X, float Y) {
    float x2 = 0, y2 = 0;
    Range_Second_Corner(form, X, Y, x2, y2);
    const bool printer = Mode_Name == Printer_Plotter;
    Paper_OffX = Paper_OffY = Sheet_Margin;
    Paper_W = printer ? Sheet_Short : Sheet_Long;
    Paper_H = printer ? Sheet_Long : Sheet_Short;
    Gather_Count = Lines_Inside(Box_X1, Box_Y1, x2, y2, Sel_List);
    form.pic9.Cls();
    if (Gather_Count == 0) {
        Call_Botton_2();
        Cursor_Default();
        return;
    }
    Extents gathered;
    for (int i = 1; i <= Gather_Count; ++i) gathered.Add_Line(Cur_Layer, Sel_List[i]);
    Box_X1 = gathered.min_x - Paper_OffX;
    Box_Y1 = gathered.min_y - Paper_OffY;
    Box_X2 = Box_X1 + Paper_W;
    Box_Y2 = Box_Y1 + Paper_H;
    Delta_X = Box_X1;
    Delta_Y = Box_Y1;
    Canvas_X1 = Box_X1 - Canvas_Before;
    Canvas_Y1 = Box_Y1 - Canvas_Before;
    Canvas_X2 = Box_X2 + Win_Aspect * Canvas_After;
    Canvas_Y2 = Box_Y2 + Canvas_After;
    Geo_X1 = Box_X1;
    Geo_Y1 = Box_Y1;
    Geo_X2 = Box_X2;
    Geo_Y2 = Box_Y2;
    Draw_Colour = Sheet_Colour;
    Draw_Work_Rect();
    for (int i = 1; i <= Gather_Count; ++i) {
        Cur_Line = Sel_List[i];
        Draw_Line();
    }
    Cursor_Default();
    if (printer) {
        Cutter_Window().Show_Modeless();
        return;
    }
    class FormOption& dialog = FormOption();
    dialog.Move(form.Frm基地.Left() * Twips_Per_Pixel - Dialog_Shift * dialog.Width(), Dialog_Top);
    dialog.Show(platform::vbModeless);
}

}  // namespace

bool Press_Plot_Range(class Form2& form, int, float X, float Y) {
    Plot_Range(form, X, Y);
    return true;
}

bool Press_Plot(class Form2& form, int, float X, float Y) {
    if (Range_First_Corner(X, Y)) return true;
    Plot_Range(form, X, Y);
    return true;
}

bool Press_Plot_Paper(class Form2&, int, float, float) {
    // A full layer takes no frame; the mode stays for after a deletion.
    if (Line_Count[1] >= Line_Capacity) {
        Msg_Text = Msg_Table[Msg_Layer_Full];
        Info_Msg();
        return true;
    }
    Undo_Push();
    const int line = ++Line_Count[1];
    Line_Npts[1][line] = Paper_Frame_Points;
    for (int p = 0; p <= Paper_Frame_Points; ++p) {
        Line_X[1][line][p] = Aux_X[1][p];
        Line_Y[1][line][p] = Aux_Y[1][p];
    }
    std::fill(std::begin(Line_Attr[1][line]), std::end(Line_Attr[1][line]), 0);
    Line_Attr[1][line][0] = Paper_Frame_Colour;
    Line_Group[1][line] = 0;
    Line_Name[1][line].clear();
    Undo_Push();
    Canvas_Copy_Pen();
    Cur_Line = static_cast<std::int16_t>(line);
    Draw_Line();
    return true;
}

bool Press_Plot_Centronics(class Form2&, int, float, float) {
    Cur_Line = 0;
    Pick_Line();
    // No frame under the click, or a line that has no opposite corner: nothing happens.
    if (Cur_Line < 1 || Cur_Layer < 1 || Line_Npts[Cur_Layer][Cur_Line] < 3) return true;
    Select_Lines_In_Rect();
    return true;
}
