// Equal division of a line by inserted points, with cross notches on a curve's division points.
#include "commands/line_divide.h"

#include <cstdint>
#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/point_edit.h"
#include "commands/shapes.h"
#include "core/basic/basic.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/mark_tools.h"
#include "render/font.h"
#include "render/line_render.h"

namespace {

// A divided line holds at most this many points (n + D - 1 of them).
constexpr int Most_Points_Plus_One = 33;
// A point chain this long or shorter is not divided (model units).
constexpr double Shortest_Chain = 2000;
// A curve's division point this near a middle point of the line is not inserted.
constexpr float Near_Middle_Point = 100;
// The notch is asked for this far before the division point in X and in Y.
constexpr float Notch_Mouse_Offset = 10;
constexpr int Most_Division_Points = 30;
constexpr int Msg_Too_Many_Points = 2;
constexpr int Msg_Cancel_Hint = 7;
constexpr const char* Refused = "      < 等分割 > できません。        ";
constexpr const char* Too_Short = "    < 等分割 >    指定された線は短すぎるため処理できません。";

void Show_Message(const std::string& text) {
    Msg_Text = text;
    Info_Msg();
}

// Auxiliary polyline 0 := the curve evaluated through points 1..n of xs/ys; returns its length.
double Curve_Into_Aux0(const float* xs, const float* ys, int n) {
    Spline_Of_Points(xs, ys, n);
    Aux_Count[0] = Curve_Count;
    for (int k = 1; k <= Curve_Count; ++k) {
        Aux_X[0][k] = Curve_X[k];
        Aux_Y[0][k] = Curve_Y[k];
    }
    return kernel::Chain_Length(Curve_X, Curve_Y, Curve_Count);
}

// Division points 1..parts - 1 at equal path lengths along auxiliary polyline 0 of `length`,
// into entries 2..parts of xs/ys.
void Points_Along_Aux0(double length, int parts, float* xs, float* ys) {
    const double s = length / parts;
    for (int k = 1; k <= parts - 1; ++k) {
        Path_Len = static_cast<float>(k * s);
        Pt_At_Length();
        xs[k + 1] = Geo_RX;
        ys[k + 1] = Geo_RY;
    }
}

// The divided line, the only line whose span the inserted points and the notches look for.
int Divided_Layer, Divided_Line;
bool Is_Divided_Line(int layer, int line) { return layer == Divided_Layer && line == Divided_Line; }

bool Near_A_Middle_Point(int layer, int line, float x, float y) {
    const int n = Line_Npts[layer][line];
    for (int k = 2; k <= n - 1; ++k) {
        if (kernel::Dist(Line_X[layer][line][k], Line_Y[layer][line][k], x, y) <= Near_Middle_Point) return true;
    }
    return false;
}

void Select_Only(int line) {
    Sel_List[1] = static_cast<std::int16_t>(line);
    Sel_Count = 1;
}

}  // namespace

void Line_Divide() {
    const std::int16_t layer = Cur_Layer, line = Cur_Line;
    double parts = basic::Int(Strip_Value("Text1"));
    if (parts < 2) {
        parts = 2;
        Drafting().Set_Text("Text1", "2");
    }
    const int n = Line_Npts[layer][line];
    if (n + parts > Most_Points_Plus_One) {
        Show_Message(Refused + Msg_Table[Msg_Too_Many_Points]);
        return;
    }
    Div_Count = static_cast<std::int16_t>(parts);
    Aux_Count[0] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Aux_X[0][k] = Line_X[layer][line][k];
        Aux_Y[0][k] = Line_Y[layer][line][k];
    }
    Len_Result = kernel::Chain_Length(Aux_X[0], Aux_Y[0], n);
    if (Len_Result <= Shortest_Chain) {
        Show_Message(Too_Short + Msg_Table[Msg_Cancel_Hint]);
        return;
    }
    Undo_Push();
    Erase_Line();
    // The insertions keep the line's direction.
    Hit_End_Mode = "";
    if (Line_Attr[layer][line][3] != 0) {
        Line_Divide_Notch();
    } else {
        // From the far end, so the segment indices of the old chain still hold for the rest.
        const double s = Len_Result / Div_Count;
        for (int j = Div_Count - 1; j >= 1; --j) {
            Path_Len = static_cast<float>(j * s);
            Pt_At_Length();
            Mouse_X = Geo_RX;
            Mouse_Y = Geo_RY;
            Cur_Layer = layer;
            Cur_Line = line;
            Work_Insert_Pt();
        }
    }
    Cur_Layer = layer;
    Cur_Line = line;
    Select_Only(line);
    Sel_Drop_Close_Pts();
    Draw_Line();
    Info_Hilite();
    Drafting().Set_Text("info", "     < 等分割 >     " + Drafting().Text("Text1") + "等分しました。");
    Undo_Push();
}

void Line_Divide_Notch() {
    const std::int16_t layer = Cur_Layer, line = Cur_Line;
    const int parts = Div_Count;
    const int n = Line_Npts[layer][line];
    // The first point, division points 1..parts - 1, the last point: entries 1..parts + 1.
    float xs[Most_Division_Points + 3], ys[Most_Division_Points + 3];
    xs[1] = Line_X[layer][line][1];
    ys[1] = Line_Y[layer][line][1];
    xs[parts + 1] = Line_X[layer][line][n];
    ys[parts + 1] = Line_Y[layer][line][n];
    Points_Along_Aux0(Curve_Into_Aux0(Line_X[layer][line], Line_Y[layer][line], n), parts, xs, ys);
    // Once more along the curve through the first point, the division points and the last.
    Points_Along_Aux0(Curve_Into_Aux0(xs, ys, parts + 1), parts, xs, ys);

    Divided_Layer = layer;
    Divided_Line = line;
    for (int q = 1; q <= parts - 1; ++q) {
        Mouse_X = xs[q + 1];
        Mouse_Y = ys[q + 1];
        Pick_Prepared_Among(false, Is_Divided_Line);
        Cur_Layer = layer;
        Cur_Line = line;
        if (Near_A_Middle_Point(layer, line, Mouse_X, Mouse_Y)) continue;
        Cur_Point = Cur_Seg;
        Work_Insert_Pt();
    }
    Select_Only(line);
    Sel_Drop_Close_Pts();
    Draw_Line();

    // The notches join the divided line's group and take the lower box as their upper-box value.
    Group_Value = Line_Group[layer][line];
    Tool_Name = "5mmのクロス線";
    Str_Buf = Drafting().Text("Text1");
    Drafting().Set_Text("Text1", Drafting().Text("Text2"));
    for (int v = 1; v <= parts - 1; ++v) {
        Mouse_X = xs[v + 1] - Notch_Mouse_Offset;
        Mouse_Y = ys[v + 1] - Notch_Mouse_Offset;
        Cmd_Name = "等分割へクロスノッチ";
        Cur_Layer = layer;
        Select_Only(line);
        Cross_Notch_Tool();
    }
    Drafting().Set_Text("Text1", Str_Buf);
    Cur_Layer = layer;
    Cur_Line = line;
}
