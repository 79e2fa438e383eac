// Gathering the lines inside an output frame for the cutter window.
#include <algorithm>
#include <cstdint>

#include "app/drafting_link.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/cutter_window_link.h"
#include "output/out_line.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr std::int16_t Frame_Colour = 11;

}  // namespace

void Select_Lines_In_Rect() {
    // Points 1 and 3 of the frame are opposite corners; Box_Y1 keeps the smaller Y of a swap.
    const int frame = Cur_Line;
    Geo_X1 = Line_X[1][frame][1];
    Geo_Y1 = Line_Y[1][frame][1];
    Geo_X2 = Line_X[1][frame][3];
    Geo_Y2 = Line_Y[1][frame][3];
    if (Geo_X1 > Geo_X2) std::swap(Geo_X1, Geo_X2);
    if (Geo_Y1 > Geo_Y2) {
        Box_Y1 = Geo_Y2;
        Geo_Y2 = Geo_Y1;
        Geo_Y1 = Box_Y1;
    }
    Delta_X = Geo_X1;
    Delta_Y = Geo_Y1;
    // The right edge lies 1 unit inside, so the frame's own corners fall outside it.
    Geo_X2 -= 1;

    Cursor_Wait();
    Rubber_Rect = 0;
    Tool_Mode = 0;
    Click_Step = 0;
    Info_Hilite();
    Drafting().Set_Text("info", "");

    Gather_Count = 0;
    const int layer = Cur_Layer;
    const int lines = std::clamp<int>(Line_Count[layer], 0, Line_Capacity);
    for (Cur_Line = 1; Cur_Line <= lines; ++Cur_Line) {
        const int n = std::clamp<int>(Line_Npts[layer][Cur_Line], 0, Point_Capacity);
        Work_Idx = 0;
        for (int p = 1; p <= n; ++p) {
            const float x = Line_X[layer][Cur_Line][p];
            const float y = Line_Y[layer][Cur_Line][p];
            if (Geo_X1 <= x && x <= Geo_X2 && Geo_Y1 <= y && y <= Geo_Y2) ++Work_Idx;
        }
        if (Work_Idx == n) Sel_List[++Gather_Count] = Cur_Line;
    }

    if (Gather_Count == 0) {
        Call_Botton_2();
    } else {
        if (Canvas_Target != nullptr) Canvas_Target->Cls();
        Cutter_Window().Show_Modeless();
        Draw_Colour = Frame_Colour;
        Draw_Work_Rect();
        for (int i = 1; i <= Gather_Count; ++i) {
            Cur_Line = Sel_List[i];
            Draw_Line();
        }
    }
    Cursor_Default();
}
