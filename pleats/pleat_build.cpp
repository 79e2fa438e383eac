// Setup, build, tilt correction and the small geometric routines of the pleat window.
//
// The build works on the window's copy of the part only; the drawing's lines stay as they are
// until the window hands the result over. Every slash line is turned into an 11-point outline
// before the spreads: 1 = end A, 2 = end B, 3..6 copies of B, 7..11 copies of A; a spread
// moves points 3..10 so that the polyline runs A, B, along the B edge to the full width (6),
// across (7) and back along the A edge (8..10) to A.
#include "pleats/pleat_build.h"

#include <cmath>
#include <string>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/crossing.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "pleats/pleat_folds.h"
#include "pleats/pleat_spreads.h"
#include "render/spline_curve.h"

namespace {

constexpr int Outline_Points = 11;
// A slash line whose ends differ by less than this along an axis runs along the other axis.
constexpr float Axis_Tolerance = 1.0f;
// How near a point of another line must come to an insert corner (in X and in Y) to count as
// the line that touches it.
constexpr float Touch_Distance = 2000.0f;
// How far the insert's edge is extended beyond its top point to meet the mirrored neighbour.
constexpr float Shaping_Reach = 100000.0f;

bool Is_Slash(int colour) { return colour == Slash_Colour; }

// Sets Pleat_Type from a setting's type; a type outside 1..5 leaves the text as it was.
void Take_Type(Pleat_Data& d, int set_type) {
    const std::string text = Pleat_Type_Text(set_type);
    if (!text.empty()) d.Pleat_Type = text;
}

// Every point of every pleat line turned by `angle` about the midpoint of Geo_X1..Geo_Y2.
void Turn_All(Pleat_Data& d, double angle) {
    const Turn turn = Turn_About(angle, (Geo_X1 + Geo_X2) / 2.0f, (Geo_Y1 + Geo_Y2) / 2.0f);
    for (int k = 1; k <= d.Pleat_Count; ++k)
        for (int p = 1; p <= d.Pleat_Npts[k]; ++p) turn.Apply(d.Pleat_X[k][p], d.Pleat_Y[k][p]);
}

void Copy_Point(Pleat_Data& d, int s, int to, int from) {
    d.Pleat_X[s][to] = d.Pleat_X[s][from];
    d.Pleat_Y[s][to] = d.Pleat_Y[s][from];
}

// Step 2 of the setup: reference direction of the middle slash line.
void Set_Direction_Class(Pleat_Data& d) {
    const int m = static_cast<int>(basic::Int(d.Slash_Count / 2.0 + 0.5));
    Geo_X0 = 0.0f;
    Geo_Y0 = 0.0f;
    if (m > 0) {
        const int s = d.Slash_List[m];
        Geo_X0 = d.Pleat_X[s][1] - d.Pleat_X[s][2];
        Geo_Y0 = d.Pleat_Y[s][1] - d.Pleat_Y[s][2];
    }
    Vec_Angle();
    const double a = Angle_Arg;
    if (a > 315 || a < 45)
        d.Slash_Dir_Class = 1;
    else if (a > 45 && a < 135)
        d.Slash_Dir_Class = 90;
    else if (a > 135 && a < 225)
        d.Slash_Dir_Class = 180;
    else if (a > 225 && a < 315)
        d.Slash_Dir_Class = 270;
}

bool Slash_Lines_Vertical(const Pleat_Data& d) { return d.Slash_Dir_Class == 90 || d.Slash_Dir_Class == 270; }

void Sort_And_Orient(Pleat_Data& d) {
    const bool vertical = Slash_Lines_Vertical(d);
    float key[Pleat_Slash_Capacity + 1];
    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        key[i] = vertical ? d.Pleat_X[s][1] : d.Pleat_Y[s][1];
    }
    for (int a = 1; a <= d.Slash_Count - 1; ++a) {
        for (int b = a + 1; b <= d.Slash_Count; ++b) {
            if (key[a] < key[b]) {
                std::swap(key[a], key[b]);
                std::swap(d.Slash_List[a], d.Slash_List[b]);
            }
        }
    }
    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        const bool swap = vertical ? d.Pleat_Y[s][1] > d.Pleat_Y[s][2] : d.Pleat_X[s][2] < d.Pleat_X[s][1];
        if (swap) {
            std::swap(d.Pleat_X[s][1], d.Pleat_X[s][2]);
            std::swap(d.Pleat_Y[s][1], d.Pleat_Y[s][2]);
        }
    }
}

// One slash line's spread, with the tilt correction around it for an oblique one.
void Spread_Slash_Line(Pleat_Data& d, int i) {
    const int s = d.Slash_List[i];
    Geo_X1 = d.Pleat_X[s][1];
    Geo_Y1 = d.Pleat_Y[s][1];
    Geo_X2 = d.Pleat_X[s][2];
    Geo_Y2 = d.Pleat_Y[s][2];
    d.Pleat_Dir = "斜線";
    if (std::fabs(Geo_X1 - Geo_X2) < Axis_Tolerance) d.Pleat_Dir = "横切り開き";
    if (std::fabs(Geo_Y1 - Geo_Y2) < Axis_Tolerance) d.Pleat_Dir = "縦切り開き";
    Angle_Work = 0.0;
    if (d.Pleat_Dir == "斜線") 傾き修正(d);
    const Slash_Setting& set = d.Slash_Settings[i];
    Take_Type(d, set.Set_Type);
    d.Pleat_Top = set.Set_Top;
    d.Pleat_Bottom = set.Set_Bottom;
    const Pleat_View v = d.View();
    const bool fan = d.Pleat_Top != d.Pleat_Bottom;
    d.Slash_No = static_cast<std::int16_t>(i);
    if (fan) d.Pleat_Line = static_cast<std::int16_t>(s);
    if (d.Pleat_Dir == "横切り開き") {
        if (fan)
            プリーツ_横回転(v);
        else
            プリーツ_横移動(v);
    } else if (d.Pleat_Dir == "縦切り開き") {
        if (fan)
            プリーツ_縦回転(v);
        else
            プリーツ_縦移動(v);
    }
    d.Pleat_Attr[s][0] = Result_Colour;
    if (Angle_Work != 0.0) 傾きを戻す(d);
}

// The last pleat line other than s with a point within Touch_Distance of (x, y) in X and Y;
// 0 when there is none.
int Touching_Line(const Pleat_Data& d, int s, float x, float y) {
    int touching = 0;
    for (int j = 1; j <= d.Pleat_Count; ++j) {
        if (j == s) continue;
        for (int p = 1; p <= d.Pleat_Npts[j]; ++p) {
            if (std::fabs(d.Pleat_X[j][p] - x) < Touch_Distance && std::fabs(d.Pleat_Y[j][p] - y) < Touch_Distance) {
                touching = j;
                break;
            }
        }
    }
    return touching;
}

// Auxiliary polyline 1 = line j as drawn: its evaluated curve when it is a curve line.
void Line_To_Aux1(const Pleat_Data& d, int j) {
    const int n = d.Pleat_Npts[j];
    if (d.Pleat_Attr[j][3] != 0) {
        for (int p = 1; p <= n; ++p) {
            Ctrl_X[p - 1] = d.Pleat_X[j][p];
            Ctrl_Y[p - 1] = d.Pleat_Y[j][p];
        }
        Ctrl_Count = static_cast<std::int16_t>(n - 1);
        Draw_Target = "プリンター";
        Spline_Curve();
        Draw_Target = "";
        Aux_Count[1] = Curve_Count;
        for (int p = 1; p <= Curve_Count; ++p) {
            Aux_X[1][p] = Curve_X[p];
            Aux_Y[1][p] = Curve_Y[p];
        }
    } else {
        Aux_Count[1] = static_cast<std::int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            Aux_X[1][p] = d.Pleat_X[j][p];
            Aux_Y[1][p] = d.Pleat_Y[j][p];
        }
    }
}

// Where the insert edge from `top` (extended Shaping_Reach beyond it, away from `bottom`)
// meets the line touching `corner`, mirrored about the line through `axis1` and `axis2` of s.
// False when no line touches the corner or the extended edge does not meet the mirrored line.
bool Shaped_Top(Pleat_Data& d, int s, int corner, int axis1, int axis2, int top, int bottom, float& x, float& y) {
    const int j = Touching_Line(d, s, d.Pleat_X[s][corner], d.Pleat_Y[s][corner]);
    if (j == 0) return false;
    Line_To_Aux1(d, j);
    Geo_X1 = d.Pleat_X[s][axis1];
    Geo_Y1 = d.Pleat_Y[s][axis1];
    Geo_X2 = d.Pleat_X[s][axis2];
    Geo_Y2 = d.Pleat_Y[s][axis2];
    ミラー();
    Dist_Arg = Shaping_Reach;
    Geo_X1 = d.Pleat_X[s][top];
    Geo_Y1 = d.Pleat_Y[s][top];
    Geo_X2 = d.Pleat_X[s][bottom];
    Geo_Y2 = d.Pleat_Y[s][bottom];
    Pt_Extend_Back();
    Path_Count[1] = 2;
    Path_X[1][1] = Ext_X;
    Path_Y[1][1] = Ext_Y;
    Path_X[1][2] = d.Pleat_X[s][bottom];
    Path_Y[1][2] = d.Pleat_Y[s][bottom];
    Path_Count[2] = Aux_Count[1];
    for (int p = 1; p <= Aux_Count[1]; ++p) {
        Path_X[2][p] = Aux_X[1][p];
        Path_Y[2][p] = Aux_Y[1][p];
    }
    Tip_Align_2();
    // Without a crossing the search leaves the crossing of whatever pair it tried last.
    if (Hit_Found != -1) return false;
    x = Cross_X;
    y = Cross_Y;
    return true;
}

void Set_Points(Pleat_Data& d, int s, int from, int to, float x, float y) {
    for (int p = from; p <= to; ++p) {
        d.Pleat_X[s][p] = x;
        d.Pleat_Y[s][p] = y;
    }
}

// Top-edge shaping: the insert's top follows the neighbouring edge folded over it.
void Shape_Top_Edge(Pleat_Data& d, int i) {
    const int s = d.Slash_List[i];
    Take_Type(d, d.Slash_Settings[i].Set_Type);
    const std::string& type = d.Pleat_Type;
    float x, y;
    if (type == "拝み" || type == "右高" || type == "表ピンタック") {
        if (Shaped_Top(d, s, 7, 6, 7, 8, 5, x, y)) {
            if (type == "拝み")
                Set_Points(d, s, 8, 8, x, y);
            else
                Set_Points(d, s, 8, 10, x, y);
        }
    }
    if (type == "拝み" || type == "左高") {
        if (Shaped_Top(d, s, 1, 1, 2, 10, 3, x, y)) {
            if (type == "拝み")
                Set_Points(d, s, 10, 10, x, y);
            else
                Set_Points(d, s, 8, 10, x, y);
        }
    }
}

// A new pleat line of colour 15 with points `first`..`last` of line s; slot 4 as given.
void Append_Result_Line(Pleat_Data& d, int s, const int* points, int n, std::int16_t slot4) {
    const int k = ++d.Pleat_Count;
    d.Pleat_Npts[k] = static_cast<std::int16_t>(n);
    for (int p = 1; p <= n; ++p) {
        d.Pleat_X[k][p] = d.Pleat_X[s][points[p - 1]];
        d.Pleat_Y[k][p] = d.Pleat_Y[s][points[p - 1]];
    }
    for (int a = 0; a < Pleat_Attr_Slots; ++a) d.Pleat_Attr[k][a] = 0;
    d.Pleat_Attr[k][0] = Result_Colour;
    d.Pleat_Attr[k][4] = slot4;
}

}  // namespace

Pleat_Setup_Result Pleat_Setup_Check() {
    int slash = 0;
    for (int k = 1; k <= Sel_Count; ++k)
        if (Is_Slash(Line_Attr[1][Sel_List[k]][0])) ++slash;
    if (slash > Pleat_Slash_Capacity) return Pleat_Setup_Result::Too_Many_Slash_Lines;
    if (Sel_Count + slash > Pleat_Line_Capacity) return Pleat_Setup_Result::Too_Many_Lines;
    return Pleat_Setup_Result::Done;
}

Pleat_Setup_Result プリーツ_初期設定(Pleat_Data& d) {
    const Pleat_Setup_Result fits = Pleat_Setup_Check();
    if (fits != Pleat_Setup_Result::Done) return fits;
    Line_Count[0] = 0;
    Layer_Count = 2;
    d.Pleat_Count = Sel_Count;
    for (int k = 1; k <= Sel_Count; ++k) {
        const int line = Sel_List[k];
        const int n = Line_Npts[1][line];
        d.Pleat_Npts[k] = static_cast<std::int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            d.Pleat_X[k][p] = Line_X[1][line][p];
            d.Pleat_Y[k][p] = Line_Y[1][line][p];
        }
        for (int a = 0; a < Pleat_Attr_Slots; ++a) d.Pleat_Attr[k][a] = Line_Attr[1][line][a];
    }
    d.Slash_Count = 0;
    for (int k = 1; k <= d.Pleat_Count; ++k)
        if (Is_Slash(d.Pleat_Attr[k][0])) d.Slash_List[++d.Slash_Count] = static_cast<std::int16_t>(k);
    Set_Direction_Class(d);
    Sort_And_Orient(d);
    return Pleat_Setup_Result::Done;
}

Pleat_Setup_Result Pleat_Build(Pleat_Data& d, std::string_view fold_box_text) {
    const Pleat_Setup_Result fits = Pleat_Setup_Check();
    if (fits != Pleat_Setup_Result::Done) return fits;
    Mode_Name = "値と点を表示しない";
    Line_Count[0] = 0;
    プリーツ_初期設定(d);
    Cur_Layer = 1;

    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        d.Pleat_Npts[s] = Outline_Points;
        for (int p = 3; p <= 6; ++p) Copy_Point(d, s, p, 2);
        for (int p = 7; p <= 11; ++p) Copy_Point(d, s, p, 1);
    }
    for (int i = 1; i <= d.Slash_Count; ++i) Spread_Slash_Line(d, i);
    for (int i = 1; i <= d.Slash_Count; ++i) Shape_Top_Edge(d, i);

    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        const Slash_Setting& set = d.Slash_Settings[i];
        d.Pleat_Line = static_cast<std::int16_t>(s);
        Geo_X1 = d.Pleat_X[s][1];
        Geo_Y1 = d.Pleat_Y[s][1];
        Geo_X2 = d.Pleat_X[s][2];
        Geo_Y2 = d.Pleat_Y[s][2];
        Take_Type(d, set.Set_Type);
        d.Pleat_Top_Ext = set.Set_Top_Ext;
        d.Pleat_Fold_Len = set.Set_Fold_Len;
        d.Pleat_Top = set.Set_Top;
        d.Pleat_Bottom = set.Set_Bottom;
        プリーツ_折り山線と倒し記号の作成(d, fold_box_text);
    }

    static constexpr int Top_Points[] = {7, 8, 9, 10, 11};
    for (int i = 1; i <= d.Slash_Count; ++i)
        if (d.Slash_Settings[i].Set_Type > 1) Append_Result_Line(d, d.Slash_List[i], Top_Points, 5, 1);

    static constexpr int Far_Side[] = {6, 7};
    for (int i = 1; i <= d.Slash_Count; ++i) {
        const int s = d.Slash_List[i];
        if (d.Slash_Settings[i].Set_Type > 1) {
            Copy_Point(d, s, 1, 2);
            Copy_Point(d, s, 2, 6);
        } else {
            Append_Result_Line(d, s, Far_Side, 2, 0);
        }
        d.Pleat_Npts[s] = 2;
        for (int a = 0; a < Pleat_Attr_Slots; ++a) d.Pleat_Attr[s][a] = 0;
        d.Pleat_Attr[s][0] = Result_Colour;
    }

    Cur_Layer = 1;
    Undo_Push();
    return Pleat_Setup_Result::Done;
}

void 傾き修正(Pleat_Data& d) {
    Geo_X0 = Geo_X2 - Geo_X1;
    Geo_Y0 = Geo_Y2 - Geo_Y1;
    if (Geo_X0 == 0.0f || Geo_Y0 == 0.0f) return;
    Vec_Angle_Deg();
    const double theta = Angle_Work;
    const double a = Angle_Arg;
    double r;
    int target;
    if (a > 0 && a <= 45) {
        r = kernel::Two_Pi - theta;
        target = 0;
    } else if (a > 45 && a <= 135) {
        r = kernel::Three_Half_Pi - theta;
        target = 90;
    } else if (a > 135 && a <= 225) {
        r = kernel::Pi - theta;
        target = 180;
    } else if (a > 225 && a <= 315) {
        r = kernel::Half_Pi - theta;
        target = 270;
    } else {
        // 315 < A < 360, and also a direction so near +X that A rounds to 0 or 360: it is
        // turned onto the X axis like its neighbours rather than left unopened.
        r = kernel::Two_Pi - theta;
        target = 0;
    }
    Angle_Work = r;
    Angle_Arg = target;
    d.Pleat_Dir = target == 0 || target == 180 ? "縦切り開き" : "横切り開き";
    Turn_All(d, r);
}

void 傾きを戻す(Pleat_Data& d) { Turn_All(d, -Angle_Work); }

void ミラー() {
    const double x1 = Geo_X1, y1 = Geo_Y1, x2 = Geo_X2, y2 = Geo_Y2;
    for (int p = 1; p <= Aux_Count[1]; ++p) {
        const double x = Aux_X[1][p], y = Aux_Y[1][p];
        if (x1 != x2) {
            const double a = (y2 - y1) / (x2 - x1);
            const double c = y1 - a * x1;
            const double q = a * a + 1.0;
            Aux_X[1][p] = static_cast<float>((2.0 * a * (y - c) - (a * a - 1.0) * x) / q);
            Aux_Y[1][p] = static_cast<float>(c + ((a * a - 1.0) * (y - c) + 2.0 * a * x) / q);
        } else {
            Aux_X[1][p] = static_cast<float>(2.0 * x1 - x);
        }
    }
}

void プリーツ線の検索(const Pleat_View& v) {
    const float gx = Grip_X, gy = Grip_Y;
    float best = 1e9f;
    *v.found = 0;
    for (int i = 1; i <= *v.count; ++i) {
        if (!Is_Slash(v.Attr(i, 0))) continue;
        int n = Sub_Npts[i];
        if (n > Pleat_Point_Capacity) n = Pleat_Point_Capacity;
        for (int j = 1; j <= n - 1; ++j) {
            const float x1 = v.X(i, j), y1 = v.Y(i, j), x2 = v.X(i, j + 1), y2 = v.Y(i, j + 1);
            const float len2 = (y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2);
            const float t = len2 == 0.0f ? 2.0f : ((gy - y1) * (y2 - y1) + (gx - x1) * (x2 - x1)) / len2;
            float hx, hy;
            if (t < 0) {
                hx = x1;
                hy = y1;
            } else if (t > 1) {
                hx = x2;
                hy = y2;
            } else {
                hx = x1 + t * (x2 - x1);
                hy = y1 + t * (y2 - y1);
            }
            *v.hit_x = hx;
            *v.hit_y = hy;
            const float dist = kernel::Dist(hx, hy, gx, gy);
            if (best >= dist) {
                *v.found = static_cast<std::int16_t>(i);
                best = dist;
            }
        }
    }
}

void DLX線上に点を追加(const Pleat_View& v) {
    const double x1 = Aux_X[0][1], y1 = Aux_Y[0][1];
    double a = x1 - Aux_X[0][2];
    if (a == 0.0) a = 0.00000001;
    const double b = Aux_Y[0][2] - y1;
    const double len = std::sqrt(a * a + b * b);
    *v.hit_x = static_cast<float>(x1 - Dist_Arg * a / len);
    *v.hit_y = static_cast<float>(y1 + Dist_Arg * b / len);
}
