// The armholes the cap is drafted against: both picked lines oriented and measured, the
// armhole depth, the cap-height list and the ease shares; the two notch heights from the cap
// height; the guide lines; the text dump of the three-part store.
#include <cmath>
#include <fstream>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/geometry/crossing.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "app/tool_state.h"
#include "core/geometry/crossing.h"
#include "garment/sub_line_table.h"
#include "generators/sleeve2/F二枚袖.h"
#include "render/draw_state.h"

using basic::App_Dir;
using basic::Format;
using basic::Int;
using basic::To_CP932;

namespace {

constexpr int Drawing_Layer = 1;

// Copies drawing line `line` of layer 1 into working line `sub`, in order or reversed.
void Copy_Armhole(int sub, int line, bool in_order) {
    if (line < 1 || line > Line_Capacity) throw Toolkit_Error("subscript out of range: armhole line");
    const int n = Line_Npts[Drawing_Layer][line];
    if (n < 2 || n > Sub_Point_Capacity) throw Toolkit_Error("subscript out of range: armhole points");
    Sub_Npts[sub] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const int from = in_order ? k : n + 1 - k;
        Sub_X[sub][k] = Line_X[Drawing_Layer][line][from];
        Sub_Y[sub][k] = Line_Y[Drawing_Layer][line][from];
    }
}

// Number text of the print statement: a sign place and a trailing blank.
std::string Print_Number(double value) {
    return (value < 0 ? "" : " ") + Sleeve2_General(value) + " ";
}

}  // namespace

void F二枚袖::AH_data_取得() {
    const int back = Gen_Line1, front = Gen_Line2;
    // A pick that names no line of the drawing (spent by a write-back) is no armhole.
    const int lines = Line_Count[Drawing_Layer];
    if (back < 1 || back > lines || front < 1 || front > lines) throw Toolkit_Error("no armhole line picked");
    const int nb = Line_Npts[Drawing_Layer][back];
    Copy_Armhole(1, back, Line_Y[Drawing_Layer][back][1] > Line_Y[Drawing_Layer][back][nb]);
    AH_BLow_X = Sub_X[1][1];
    AH_BLow_Y = Sub_Y[1][1];
    AH_Len_B = Sleeve2_Curve_Length(Sub_X[1], Sub_Y[1], Sub_Npts[1]);

    const int nf = Line_Npts[Drawing_Layer][front];
    Copy_Armhole(2, front, Line_Y[Drawing_Layer][front][1] < Line_Y[Drawing_Layer][front][nf]);
    const int n2 = Sub_Npts[2];
    AH_FLow_X = Sub_X[2][n2];
    AH_FLow_Y = Sub_Y[2][n2];
    if (AH_FLow_X != AH_BLow_X || AH_FLow_Y != AH_BLow_Y) {
        const float dx = AH_BLow_X - AH_FLow_X, dy = AH_BLow_Y - AH_FLow_Y;
        for (int k = 1; k <= n2; ++k) {
            Sub_X[2][k] += dx;
            Sub_Y[2][k] += dy;
        }
    }
    AH_Len_F = Sleeve2_Curve_Length(Sub_X[2], Sub_Y[2], n2);

    AH_BTop_X = Sub_X[1][Sub_Npts[1]];
    AH_BTop_Y = Sub_Y[1][Sub_Npts[1]];
    AH_FTop_X = Sub_X[2][1];
    AH_FTop_Y = Sub_Y[2][1];
    AH_Mid_X = (AH_BTop_X + AH_FTop_X) / 2;
    AH_Mid_Y = (AH_BTop_Y + AH_FTop_Y) / 2;
    AH_Low_X = Sub_X[1][1];
    AH_Low_Y = Sub_Y[1][1];
    AH_Depth = (AH_Low_Y - AH_Mid_Y) / Units_Per_Cm;
    Lbl_鎌深_01.Caption(Format(Int((AH_Depth + 0.005) * 100) / 100, "###0.00") + "Cm");

    Rate_BMid = Box_Value(cB中イセ率);
    Rate_BUp = Box_Value(cB上イセ率);
    Rate_FUp = Box_Value(cF上イセ率);
    Rate_FMid = Box_Value(cF中イセ率);

    if (Setup_Pending != -1) return;
    c山高センチ_01.Clear();
    const int first = static_cast<int>(Int(AH_Depth * 6.6f)) + 1, last = static_cast<int>(Int(AH_Depth * 8.7f)) - 1;
    for (int v = first; v <= last; ++v) c山高センチ_01.AddItem(Sleeve2_General(v / 10.0));
    Cap_Height_Pct = Box_Value(c山高パーセント_01);
    c山高センチ_01.Text(Sleeve2_General(Int(AH_Depth * Cap_Height_Pct / 10) * 0.1));
    Split_Ease();
    Setup_Pending = 0;
}

// A notch table looked up at x = Cap_Height_Pct - 60 (cm of the table): the vertical at x
// from +50 cm to -50 cm crossed with the table in work path 2; the crossing's Y is left in
// Marker_Y (0 when the vertical misses the table between its ends).
static void Notch_Table_Lookup(float x_cm) {
    const float u = Units_Per_Cm;
    Path_Count[1] = 2;
    Path_X[1][1] = x_cm * u;
    Path_Y[1][1] = 50 * u;
    Path_X[1][2] = x_cm * u;
    Path_Y[1][2] = -50 * u;
    Cmd_Name = "切取 / 延長1";
    Tip_Align();
    Marker_Y = Found_Y;
}

void F二枚袖::yama_01_ノッチ位置の高さ検出_上() {
    const float u = Units_Per_Cm;
    static constexpr float table_x[] = {0, 5, 10, 15, 20, 26};
    static constexpr float table_y[] = {-25, -20.58f, -16.15f, -11.73f, -7.31f, -2.0f};
    float xs[7], ys[7];
    for (int k = 0; k < 6; ++k) {
        xs[k + 1] = table_x[k] * u;
        ys[k + 1] = table_y[k] * u;
    }
    Sleeve2_Curve_Length(xs, ys, 6);
    Path_Count[2] = Curve_Count;
    for (int k = 1; k <= Curve_Count; ++k) {
        Path_X[2][k] = Curve_X[k];
        Path_Y[2][k] = Curve_Y[k];
    }
    Notch_Table_Lookup(Cap_Height_Pct - 60);
}

void F二枚袖::yama_01_ノッチ位置の高さ検出_下() {
    const float u = Units_Per_Cm;
    Path_Count[2] = 2;
    Path_X[2][1] = 0;
    Path_Y[2][1] = -6.87f * u;
    Path_X[2][2] = 26 * u;
    Path_Y[2][2] = 0;
    Notch_Table_Lookup(Cap_Height_Pct - 60);
}

void F二枚袖::山高に対するノッチ位置確定ルーチン() {
    yama_01_ノッチ位置の高さ検出_上();
    const float upper = -Marker_Y / Units_Per_Cm / 100;
    Upper_Notch_H = Units_Per_Cm * Cap_Height_Cm * upper;
    yama_01_ノッチ位置の高さ検出_下();
    const float lower = -Marker_Y / Units_Per_Cm / 1000;
    Lower_Notch_H = Units_Per_Cm * Cap_Height_Cm * lower;
}

void F二枚袖::案内線の作成() {
    Add_Guide_Segment(Box_X1, Box_Y1, Box_X2, Box_Y2, Draw_Colour, Cur_Style);
    const float xs[] = {0, Box_X1, Box_X2}, ys[] = {0, Box_Y1, Box_Y2};
    Store2_Part = 42;
    Next_Name = "基図_案内線・鎌振り線など";
    Next_Attr4 = 2;
    // The point count stays what the previous registration used, so the curve flag follows it.
    if (!順路10_zoku登録()) throw Toolkit_Error("the part store has no room");
    Store2_Npts[42][Store2_Count[42]] = 2;
    Put_Points(xs, ys, 2);
}

void F二枚袖::System_yama_01_text_Save() {
    std::string text;
    const auto line = [&](const std::string& s) { text += s + "\r\n"; };
    for (const Dump_Part& part : Dump_Store) {
        line("----------");
        line(Print_Number(part.Count));
        for (int l = 1; l <= part.Count && l <= 50; ++l) {
            line(Print_Number(part.Npts[l]));
            for (int k = 1; k <= part.Npts[l] && k <= 31; ++k) {
                line(Print_Number(part.X[l][k]));
                line(Print_Number(part.Y[l][k]));
            }
            for (float a : part.Attr[l]) line(Print_Number(a));
            line(Print_Number(part.Group[l]));
            line(part.Name[l]);
        }
    }
    line("EOF");
    std::ofstream out(App_Dir() / "Y_01.txt", std::ios::binary | std::ios::trunc);
    out << To_CP932(text);
}
