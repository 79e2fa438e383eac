// Branches of the canvas for keeping chosen middle points of a curve (mode 2010) and for the
// front panel line drafted from four clicked straight lines (mode 3000).
#include <array>
#include <cstdint>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/panel_line.h"
#include "core/geometry/capture.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr float Chosen_Marker_Radius = 24.0f;
constexpr std::int16_t Chosen_Marker_Colour = 11;
constexpr std::int16_t Erase_Colour = 0;
constexpr int Curve_Flag_Slot = 3;

// The points clicked in mode 2010, in click order (entry k = click k). A list of its own: the
// symbol lattice the stroke text is drawn on must not be overwritten by a curve edit.
std::array<float, Point_Capacity + 1> Chosen_X{}, Chosen_Y{};

// Filled markers on the chosen points first..last.
void Chosen_Markers(int first, int last, std::int16_t colour) {
    Canvas_Fill_Solid();
    Draw_Colour = colour;
    Canvas_Fill_Colour();
    Radius = Chosen_Marker_Radius;
    for (int k = first; k <= last; ++k) {
        Marker_X = Chosen_X[k];
        Marker_Y = Chosen_Y[k];
        Draw_Marker();
    }
    Canvas_Fill_Clear();
}

bool Is_End_Point() { return Cur_Point == 1 || Cur_Point == Line_Npts[Cur_Layer][Cur_Line]; }

// The chosen curve of layer 1 gets the clicked points, in click order, and becomes a curve.
void Rebuild_Chosen_Curve(int count) {
    constexpr int layer = 1;
    const std::int16_t line = Sel_List[1];
    Cur_Layer = layer;
    Cur_Line = line;
    Erase_Line();
    Chosen_Markers(1, count, Erase_Colour);
    Undo_Push();
    Line_Npts[layer][line] = static_cast<std::int16_t>(count);
    for (int k = 1; k <= count; ++k) {
        Line_X[layer][line][k] = Chosen_X[k];
        Line_Y[layer][line][k] = Chosen_Y[k];
    }
    Line_Attr[layer][line][Curve_Flag_Slot] = 1;
    Click_Step = 0;
    Sel_Count = 0;
    Undo_Push();
    Draw_Line();
}

}  // namespace

// Mode 2010: start point, the middle points to keep, end point; the curve of layer 1 chosen by
// the second click keeps only those. The tools of the DXF palette edit layer 1: a second click
// on a line of another layer is not taken, nor a click beyond the points a line holds.
bool Press_Clean_Mid_Points(class Form2&, int, float, float) {
    Snap_Line_Pt();
    if (Cur_Line < 1) return true;
    const int k = Click_Step + 1;
    if (k > Point_Capacity || (k == 2 && Cur_Layer != 1)) return true;
    Click_Step = static_cast<std::int16_t>(k);
    if (k == 2) {
        if (Is_End_Point()) {
            Work_Int = platform::MsgBox("中点が指示されませんでした。（1点以上の中点を設けてください）",
                                        platform::vbCancelTryContinue + platform::vbInformation,
                                        "     当機能は曲線の中点の清掃を目的とします。");
            Click_Step = 0;
            Redraw_All();
            return true;
        }
        Sel_Count = 1;
        Sel_List[1] = Cur_Line;
        Draw_Line_Hilite();
    }
    Chosen_X[k] = Line_X[Cur_Layer][Cur_Line][Cur_Point];
    Chosen_Y[k] = Line_Y[Cur_Layer][Cur_Line][Cur_Point];
    Chosen_Markers(k, k, Chosen_Marker_Colour);
    if (k >= 3 && Is_End_Point()) Rebuild_Chosen_Curve(k);
    return true;
}

// Mode 3000: four straight lines in the order of the tool's picture; a polyline or curve ends
// the command with the message of the tool. The tool drafts on layer 1: a line of another layer
// is not taken.
bool Press_Panel_Line(class Form2& form, int, float, float) {
    Pick_Line4();
    if (Cur_Line < 1 || Cur_Layer != 1) return true;
    const int step = ++Click_Step;
    if (Line_Npts[Cur_Layer][Cur_Line] > 2) {
        View_Reset_Cursor();
        Work_Int = platform::MsgBox(Msg_Text, platform::vbCancelTryContinue + platform::vbExclamation);
        Cmd_Reset();
        form.Menu_main();
        return true;
    }
    Draw_Line_Hilite();
    switch (step) {
        case 1: Src_Line = Cur_Line; break;
        case 2: Arg_Line2 = Cur_Line; break;
        case 3: Arg_Line3 = Cur_Line; break;
        default:
            Arg_Line1 = Src_Line;
            Arg_Line4 = Cur_Line;
            Click_Step = 0;
            Panel_Line_Tool();
            break;
    }
    return true;
}
