#include "generators/collar/facing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "commands/line_edit.h"
#include "commands/line_length.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/offset.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/kept_line.h"
#include "core/model/tables.h"
#include "garment/facing.h"
#include "generators/toolkit/piece_door.h"
#include "render/spline_curve.h"

namespace {

constexpr int Colour_Slot = 0, Curve_Slot = 3, Marker_Slot = 4;
constexpr std::int16_t White = 15, Grey = 8;
constexpr std::int16_t No_Markers = 2;
constexpr float Side_Point = 20000;     // offset sides are chosen by a point 2 cm away
constexpr float Shortening = 35000;     // the facing edges end 3.5 cm before the break point
constexpr float Join_Drop = 15000;      // the join curve's middle point lies 1.5 cm below it
constexpr float Curve_Step_Inset = 0.8f, Single_Curve_Inset = 0.5f;
constexpr int New_Lines = 5;

// One line of layer 1 as it was before the run touched it.
struct Line_Record {
    int line = 0;
    Kept_Line kept;

    void Take(int l) {
        line = l;
        kept.Take(l);
    }
    void Put_Back() const { kept.Put(line); }
};

float First_X(int l) { return Line_X[1][l][1]; }
float First_Y(int l) { return Line_Y[1][l][1]; }
float Last_X(int l) { return Line_X[1][l][Line_Npts[1][l]]; }
float Last_Y(int l) { return Line_Y[1][l][Line_Npts[1][l]]; }

// Points 1..n of line `l` (reversed when asked) into trace polyline 0.
void Trace_Of(int l, int n, bool reversed) {
    Off_Count[0] = std::int16_t(n);
    for (int k = 1; k <= n; ++k) {
        const int from = reversed ? Line_Npts[1][l] + 1 - k : k;
        Off_X[0][k] = Line_X[1][l][from];
        Off_Y[0][k] = Line_Y[1][l][from];
    }
}

// Trace polyline 0 offset by `width` to the side of (sx, sy), judged on line `l` as drawn;
// the chosen side is left in auxiliary polyline 1.
void Offset_Toward(int l, float width, float sx, float sy) {
    Offset_W = width;
    Mouse_X = sx;
    Mouse_Y = sy;
    Cur_Layer = 1;
    Cur_Line = std::int16_t(l);
    Offset_Polyline();
}

// A new line of layer 1 from auxiliary polyline 1 (`n` points) with the facing's attributes.
int Append_Offset(int n, std::int16_t curve, float group) {
    const int l = ++Line_Count[1];
    Line_Npts[1][l] = std::int16_t(n);
    for (int k = 1; k <= n; ++k) {
        Line_X[1][l][k] = Aux_X[1][k];
        Line_Y[1][l][k] = Aux_Y[1][k];
    }
    for (std::int16_t& slot : Line_Attr[1][l]) slot = 0;
    Line_Attr[1][l][Colour_Slot] = White;
    Line_Attr[1][l][Curve_Slot] = curve;
    Line_Group[1][l] = group;
    Line_Name[1][l] = std::string(Line_Name_Width, ' ');
    return l;
}

int Append_Points(std::initializer_list<std::pair<float, float>> points, std::int16_t curve, float group) {
    int k = 0;
    for (const auto& [x, y] : points) {
        ++k;
        Aux_X[1][k] = x;
        Aux_Y[1][k] = y;
    }
    return Append_Offset(k, curve, group);
}

// Line `l`, traced as trace polyline 0 already holds it, cut 3.5 cm shorter at the trace's
// end and written in the trace's order. False when it is no longer than 3.5 cm.
bool Shorten(int l) {
    const int n = Off_Count[0];
    double length;
    if (Line_Attr[1][l][Curve_Slot] != 0) {
        for (int k = 1; k <= n; ++k) {
            Ctrl_X[k - 1] = Off_X[0][k];
            Ctrl_Y[k - 1] = Off_Y[0][k];
        }
        Ctrl_Count = std::int16_t(n - 1);
        Curve_Len_Req = 1;
        Spline_Curve();
        Curve_Length();
        length = kernel::Chain_Length(Curve_X, Curve_Y, Curve_Count);
    } else {
        length = kernel::Chain_Length(Off_X[0], Off_Y[0], n);
    }
    Path_Len = float(length - Shortening);
    if (!(Path_Len > 0)) return false;
    Len_Result = length;
    Cur_Layer = 1;
    Cur_Line = std::int16_t(l);
    Hit_End_Mode.clear();
    Line_Set_Length();
    return true;
}

bool Finite_Line(int l) {
    for (int k = 1; k <= Line_Npts[1][l]; ++k)
        if (!std::isfinite(Line_X[1][l][k]) || !std::isfinite(Line_Y[1][l][k])) return false;
    return true;
}

// The drawing steps of the run; false at the first step that cannot be made.
bool Draft(const Facing_Choice& choice, const int (&a)[6], float group) {
    const float s = Box_Value(choice.set_back, "c控え分量") * Units_Per_Cm;
    const float o = Box_Value(choice.opening, "c折り返り線切り開き量") * Units_Per_Cm;
    const float bx = Facing_X, by = Facing_Y;
    const int a1 = a[1], a2 = a[2], a3 = a[3], a4 = a[4], a5 = a[5];

    // The lapel opened: the roll line's first two points offset toward the right of the break
    // point; the lapel edge and the line after it follow the roll line's lower end.
    Trace_Of(a1, 2, false);
    Offset_Toward(a1, o, bx + Side_Point, by);
    for (int k = 1; k <= 2; ++k) {
        Line_X[1][a1][k] = Aux_X[1][k];
        Line_Y[1][a1][k] = Aux_Y[1][k];
    }
    const float dx = Last_X(a1) - bx, dy = Last_Y(a1) - by;
    for (int l : {a3, a4})
        for (int k = 1; k <= Line_Npts[1][l]; ++k) {
            Line_X[1][l][k] += dx;
            Line_Y[1][l][k] += dy;
        }
    Line_X[1][a5][1] = Last_X(a4);
    Line_Y[1][a5][1] = Last_Y(a4);

    // The facing edges along the lapel and the line after it, meeting at their corner.
    Trace_Of(a3, Line_Npts[1][a3], false);
    Offset_Toward(a3, s, First_X(a3) + Side_Point, First_Y(a3));
    const int n1 = Append_Offset(Line_Npts[1][a3], Line_Attr[1][a3][Curve_Slot], group);
    Trace_Of(a4, Line_Npts[1][a4], false);
    Offset_Toward(a4, s, First_X(a4), First_Y(a4) - Side_Point);
    const int n2 = Append_Offset(Line_Npts[1][a4], Line_Attr[1][a4][Curve_Slot], group);
    const int m1 = Line_Npts[1][n1];
    Geo_X1 = Line_X[1][n1][m1 - 1], Geo_Y1 = Line_Y[1][n1][m1 - 1];
    Geo_X2 = Line_X[1][n1][m1], Geo_Y2 = Line_Y[1][n1][m1];
    Geo_X3 = Line_X[1][n2][1], Geo_Y3 = Line_Y[1][n2][1];
    Geo_X4 = Line_X[1][n2][2], Geo_Y4 = Line_Y[1][n2][2];
    Line_Intersect();
    Line_X[1][n1][m1] = Line_X[1][n2][1] = Cross_X;
    Line_Y[1][n1][m1] = Line_Y[1][n2][1] = Cross_Y;
    Line_X[1][n2][Line_Npts[1][n2]] = First_X(a5);
    Line_Y[1][n2][Line_Npts[1][n2]] = First_Y(a5);

    // The lapel's facing edge cut back from the corner and ended right of the break point.
    Trace_Of(n1, m1, true);
    if (!Shorten(n1)) return false;
    const int cut = Line_Npts[1][n1];
    if (cut + 1 > Point_Capacity) return false;
    Line_Npts[1][n1] = std::int16_t(cut + 1);
    Line_X[1][n1][cut + 1] = bx + s;
    Line_Y[1][n1][cut + 1] = by;

    // The front edge's facing edge, cut back at its upper end next to the break point.
    Trace_Of(a2, Line_Npts[1][a2], false);
    Offset_Toward(a2, s, Last_X(a2) - Side_Point, Last_Y(a2));
    const int n3 = Append_Offset(Line_Npts[1][a2], Line_Attr[1][a2][Curve_Slot], group);
    Trace_Of(n3, Line_Npts[1][n3], false);
    if (!Shorten(n3)) return false;

    // The join at the break point.
    const float ex = Last_X(n3), ey = Last_Y(n3);
    if (choice.option_a) {
        Append_Points({{ex, ey}, {bx - Curve_Step_Inset * s, by + Join_Drop}, {bx, by}}, 1, group);
        Append_Points({{bx, by}, {bx + s, by}}, 0, group);
    } else {
        Append_Points({{ex, ey}, {bx - Single_Curve_Inset * s, by + Join_Drop}, {bx + s, by}}, 1, group);
    }

    for (int l : {a1, a3, a4, a5})
        if (!Finite_Line(l)) return false;
    for (int l = n1; l <= Line_Count[1]; ++l)
        if (!Finite_Line(l)) return false;
    return true;
}

// The chain as the facing tool left it, and room for the new lines.
bool Chain_Ok() {
    if (Sel_Count != 5) return false;
    int a[6] = {};
    for (int i = 1; i <= 5; ++i) {
        a[i] = Sel_List[i];
        if (a[i] < 1 || a[i] > Line_Count[1]) return false;
        for (int j = 1; j < i; ++j)
            if (a[j] == a[i]) return false;
        const int n = Line_Npts[1][a[i]];
        if (n < (i == 5 ? 1 : 2) || n > Point_Capacity) return false;
    }
    const float bx = Facing_X, by = Facing_Y;
    const int a1 = a[1], a2 = a[2], a3 = a[3], a4 = a[4], a5 = a[5];
    return Facing_Ends_Touch(Last_X(a1), Last_Y(a1), bx, by) && Facing_Ends_Touch(Last_X(a2), Last_Y(a2), bx, by) &&
           Facing_Ends_Touch(First_X(a3), First_Y(a3), bx, by) &&
           Facing_Ends_Touch(First_X(a4), First_Y(a4), Last_X(a3), Last_Y(a3)) &&
           Facing_Ends_Touch(First_X(a5), First_Y(a5), Last_X(a4), Last_Y(a4)) &&
           Line_Count[1] + New_Lines <= Line_Capacity;
}

}  // namespace

Facing_Drafted Facing_Draft(const Facing_Choice& choice) {
    if (!Chain_Ok()) return Facing_Drafted::Unfit;
    int a[6] = {};
    for (int i = 1; i <= 5; ++i) a[i] = Sel_List[i];
    Cur_Layer = 1;
    Group_Id = basic::Str(Line_Group[1][a[1]]);
    const float group = basic::Val_Single(Group_Id);

    Line_Record before[6];
    for (int i = 1; i <= 5; ++i) before[i].Take(a[i]);
    const std::int16_t count_before = Line_Count[1];
    const auto put_back = [&] {
        for (int i = 1; i <= 5; ++i) before[i].Put_Back();
        Line_Count[1] = count_before;
    };
    if (!Draft(choice, a, group)) {
        put_back();
        return Facing_Drafted::Unfit;
    }
    if (!Piece_Door_Admits_Written(count_before + 1, {a[5]})) {
        put_back();
        return Facing_Drafted::Refused;
    }

    if (choice.keep_base) {
        for (int i = 1; i <= 4; ++i) {
            Line_Attr[1][a[i]][Colour_Slot] = Grey;
            Line_Attr[1][a[i]][Marker_Slot] = No_Markers;
        }
    } else {
        for (int i = 1; i <= 4; ++i) Sel_List[i] = std::int16_t(a[i]);
        Sel_Count = 4;
        Cur_Layer = 1;
        Sel_Delete();
    }
    return Facing_Drafted::Done;
}
