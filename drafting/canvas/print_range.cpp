// The canvas clicks of the tiled print: the logo frames (mode 90), each click storing the frame
// that follows the mouse, the two corners of the print range (mode 97), which open the print
// panel over the lines inside it, and the pages to skip (mode 98), each click marking or
// unmarking the page under it.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/menu_registers.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/print_layout.h"
#include "output/out_line.h"
#include "output/print_state.h"
#include "platform/dialogs.h"
#include "render/line_render.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

constexpr int Range_Colour = 11;
constexpr int Logo_Colour = 12;
constexpr int Chosen_Colour = 14, Unchosen_Colour = 0;
constexpr float Roll_Allowance = 100000;   // 10 cm added to the roll length
constexpr double Longest_Roll_Cm = 300;
constexpr const char* Roll_Width_Cm = "88";

// The page outline as the redraw marks a skipped page: corner to corner and round.
void Page_Mark(int page, int colour) {
    const float x1 = OffSeg_X2[page], y1 = OffSeg_Y2[page], x2 = OffSeg_X3[page], y2 = OffSeg_Y3[page];
    const float xs[] = {0, x1, x2, x1, x2, x1};
    const float ys[] = {0, y1, y2, y2, y1, y1};
    Draw_Colour = static_cast<std::int16_t>(colour);
    Draw_Work_Points(xs, ys, 5);
}

// The roll length in whole centimetres for the gathered lines, at most 300.
std::string Roll_Length_Text() {
    float low = 100000000, high = -100000000;
    for (int k = 1; k <= Batch_Count; ++k) {
        const int line = Sel_List2[k];
        for (int p = 1; p <= Line_Npts[Cur_Layer][line] && p <= Point_Capacity; ++p) {
            low = std::min(low, Line_Y[Cur_Layer][line][p]);
            high = std::max(high, Line_Y[Cur_Layer][line][p]);
        }
    }
    const double length = std::min(basic::Int(static_cast<double>((high - low + Roll_Allowance) / Units_Per_Cm)), Longest_Roll_Cm);
    return basic::Trim(basic::Str(length));
}

}  // namespace

bool Press_Logo_Place(class Form2&, int, float, float) {
    if (Logo_Count >= Logo_Capacity) {
        Msg_Text = "配置できるロゴは" + basic::Str(Logo_Capacity) + "個迄です。";
        Work_Int = static_cast<std::int16_t>(
            platform::MsgBox(Msg_Text, platform::vbInformation + platform::vbCancelTryContinue, ""));
        Redraw_All();
        return true;
    }
    // The frame as the moving copy last showed it.
    ++Logo_Count;
    for (int p = 1; p <= 5; ++p) {
        Logo_X[Logo_Count][p] = Aux_X[1][p];
        Logo_Y[Logo_Count][p] = Aux_Y[1][p];
    }
    Geo_X1 = Aux_X[1][1];
    Geo_Y1 = Aux_Y[1][1];
    Geo_X2 = Aux_X[1][3];
    Geo_Y2 = Aux_Y[1][3];
    Draw_Colour = Logo_Colour;
    Draw_Work_Rect();
    return true;
}

bool Range_First_Corner(float X, float Y) {
    if (Click_Step == 1) return false;
    Click_Step = 1;
    Rubber_Rect = -1;
    Box_X1 = Box_X2 = X;
    Box_Y1 = Box_Y2 = Y;
    return true;
}

void Range_Second_Corner(class Form2& form, float X, float Y, float& x2, float& y2) {
    Rubber_Rect = 0;
    Tool_Mode = 0;
    Click_Step = 0;
    Info_Hilite();
    form.info.Text("");
    Canvas_Copy_Pen();
    x2 = X;
    y2 = Y;
    if (Box_X1 > x2) std::swap(Box_X1, x2);
    if (Box_Y1 > y2) std::swap(Box_Y1, y2);
}

bool Press_Print_Layout(class Form2& form, int, float X, float Y) {
    if (Range_First_Corner(X, Y)) return true;
    float x2 = 0, y2 = 0;
    Range_Second_Corner(form, X, Y, x2, y2);
    Geo_X1 = Box_X1;
    Geo_Y1 = Box_Y1;
    Geo_X2 = x2;
    Geo_Y2 = y2;
    Draw_Colour = Range_Colour;
    Draw_Work_Rect();
    Batch_Count = Lines_Inside(Box_X1, Box_Y1, x2, y2, Sel_List2);
    if (Batch_Count == 0) {
        Call_Botton_2();
        Cursor_Default();
        return true;
    }
    if (Roll_Print == -1) {
        form.Text横寸法1.Text(Roll_Width_Cm);
        form.Text縦寸法1.Text(Roll_Length_Text());
        Option_Apply();
    }
    Print_Range_Open();
    Cursor_Default();
    return true;
}

bool Press_Print_Page3(class Form2&, int, float X, float Y) {
    int page = 0;
    const int pages = std::min(Tile_Cols * Tile_Rows, Tile_Capacity);
    for (int i = 1; i <= pages; ++i)
        if (X >= OffSeg_X2[i] && X <= OffSeg_X3[i] && Y >= OffSeg_Y2[i] && Y <= OffSeg_Y3[i]) page = i;
    int at = 0;
    for (int j = 1; j <= Tile_Sel_Count && j <= Tile_Sel_Capacity; ++j)
        if (Tile_Sel[j] == page) at = j;
    if (at == 0) {
        if (Tile_Sel_Count >= Tile_Sel_Capacity || page == 0) return true;
        Tile_Sel[++Tile_Sel_Count] = static_cast<std::int16_t>(page);
        Page_Mark(page, Chosen_Colour);
        return true;
    }
    Page_Mark(page, Unchosen_Colour);
    for (int j = at; j < Tile_Sel_Count; ++j) Tile_Sel[j] = Tile_Sel[j + 1];
    --Tile_Sel_Count;
    return true;
}
