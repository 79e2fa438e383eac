#include "garment/dart.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "core/geometry/angles.h"
#include "core/geometry/crossing.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "render/line_render.h"

namespace {

constexpr float Meet_Distance = 1000;        // an end meets a point strictly closer than this
constexpr float Centre_Reach = 5000000;      // the centre line's reach beyond the mouth
constexpr float Overshoot = 20000;           // legs and centre line past mouth and cap
constexpr double Fold_Slant_Positive = 2.15;  // radians, for a triangle D1, D4, A of positive sum
constexpr double Fold_Slant_Otherwise = 1.0;
constexpr int Guide_Colour = 8;
constexpr int Cap_Colour = 15;
constexpr int New_Leg_Colour = 2;
constexpr int No_Point_Marks = 2;

struct Pt {
    float x, y;
};

bool Meets(float x, float y, Pt p) { return std::hypot(x - p.x, y - p.y) < Meet_Distance; }

bool Finite(Pt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Twice the signed area of the triangle: positive for one turning sense.
bool Positive_Turn(Pt a, Pt b, Pt c) {
    const double s = (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y) +
                     (static_cast<double>(b.x) * c.y - static_cast<double>(c.x) * b.y) +
                     (static_cast<double>(c.x) * a.y - static_cast<double>(a.x) * c.y);
    return s > 0;
}

Pt Rotated(Pt p, Pt about, double theta) {
    const double c = std::cos(theta), s = std::sin(theta);
    return {static_cast<float>(about.x + (p.x - about.x) * c - (p.y - about.y) * s),
            static_cast<float>(about.y + (p.y - about.y) * c + (p.x - about.x) * s)};
}

Pt Entry(int k) { return {OffSeg_X1[k], OffSeg_Y1[k]}; }
void Set_Entry(int k, Pt p) {
    OffSeg_X1[k] = p.x;
    OffSeg_Y1[k] = p.y;
}
Pt Aux_Point(int poly, int k) { return {Aux_X[poly][k], Aux_Y[poly][k]}; }
Pt Aux_Last(int poly) { return Aux_Point(poly, Aux_Count[poly]); }

// Copies line `line` of layer 1 into auxiliary polyline `poly`, reversed when asked.
void Copy_Line(int poly, int line, bool reversed) {
    const int n = Line_Npts[1][line];
    Aux_Count[poly] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const int from = reversed ? n + 1 - k : k;
        Aux_X[poly][k] = Line_X[1][line][from];
        Aux_Y[poly][k] = Line_Y[1][line][from];
    }
}

// The highest-indexed line other than the skipped ones with an end meeting e, copied into
// `poly` so that it starts at e (reversed when its last point meets, also when both do).
// Returns 0 when none meets.
int Line_Meeting(Pt e, int skip1, int skip2, int poly) {
    int found = 0;
    for (int i = 1; i <= Line_Count[1]; ++i) {
        if (i == skip1 || i == skip2) continue;
        const int n = Line_Npts[1][i];
        if (n < 1) continue;
        if (Meets(Line_X[1][i][1], Line_Y[1][i][1], e)) {
            Copy_Line(poly, i, false);
            found = i;
        }
        if (Meets(Line_X[1][i][n], Line_Y[1][i][n], e)) {
            Copy_Line(poly, i, true);
            found = i;
        }
    }
    return found;
}

// Auxiliary polyline 1 := trace polyline 0 (the picked line, its end nearer the click last).
void Copy_Picked() {
    Aux_Count[1] = Off_Count[0];
    for (int k = 1; k <= Off_Count[0]; ++k) {
        Aux_X[1][k] = Off_X[0][k];
        Aux_Y[1][k] = Off_Y[0][k];
    }
}

bool Picked_On_Layer1() { return Cur_Layer == 1 && Cur_Line >= 1 && Cur_Line <= Line_Count[1] && Off_Count[0] >= 2; }

// Pt_Extend_Back: the point `d` from `from` on the side away from `away`; false when the two
// points coincide.
bool Extend_Back(Pt from, Pt away, float d, Pt& out) {
    Geo_X1 = from.x; Geo_Y1 = from.y;
    Geo_X2 = away.x; Geo_Y2 = away.y;
    Dist_Arg = d;
    if (std::hypot(from.x - away.x, from.y - away.y) < 0.01f) return false;
    Pt_Extend_Back();
    out = {Geo_RX, Geo_RY};
    return true;
}

// Crossing of the infinite lines (a1, a2) and (b1, b2).
Pt Crossing(Pt a1, Pt a2, Pt b1, Pt b2) {
    Geo_X1 = a1.x; Geo_Y1 = a1.y;
    Geo_X2 = a2.x; Geo_Y2 = a2.y;
    Geo_X3 = b1.x; Geo_Y3 = b1.y;
    Geo_X4 = b2.x; Geo_Y4 = b2.y;
    Line_Intersect();
    return {Cross_X, Cross_Y};
}

// The lines Dart_Build writes, computed before anything changes.
struct Dart_Lines {
    Pt fold[2][2];
    Pt centre[2];
    Pt leg1[2], leg2[2];
    Pt cap[3];
};

bool Dart_Compute(Dart_Lines& out) {
    const Pt d1 = Entry(1), d2 = Entry(2), d3 = Entry(3), d4 = Entry(4);
    for (const Pt p : {d1, d2, d3, d4}) {
        if (!Finite(p)) return false;
    }
    if (!Layer_Has_Room(1, 4) || Aux_Count[1] < 2) return false;
    if (Arg_Line1 < 1 || Arg_Line1 > Line_Count[1] || Arg_Line2 < 1 || Arg_Line2 > Line_Count[1]) return false;
    if (Line_Npts[1][Arg_Line1] < 2 || Line_Npts[1][Arg_Line2] < 2) return false;
    const Pt a{(d2.x + d3.x) / 2, (d2.y + d3.y) / 2};
    // The picked seam folded over the first leg.
    const double lx = d2.x - d1.x, ly = d2.y - d1.y;
    const double len2 = lx * lx + ly * ly;
    if (len2 < 1.0) return false;
    const int n = Aux_Count[1];
    Path_Count[2] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const double px = Aux_X[1][k], py = Aux_Y[1][k];
        double fx, fy;
        if (d1.x == d2.x) {
            fx = 2.0 * d1.x - px;
            fy = py;
        } else {
            const double t = ((px - d1.x) * lx + (py - d1.y) * ly) / len2;
            fx = 2 * (d1.x + t * lx) - px;
            fy = 2 * (d1.y + t * ly) - py;
        }
        Path_X[2][k] = static_cast<float>(fx);
        Path_Y[2][k] = static_cast<float>(fy);
    }
    const Pt m{(d1.x + d4.x) / 2, (d1.y + d4.y) / 2};
    Pt r;
    if (!Extend_Back(m, a, Centre_Reach, r)) return false;
    Path_Count[1] = 2;
    Path_X[1][1] = r.x; Path_Y[1][1] = r.y;
    Path_X[1][2] = a.x; Path_Y[1][2] = a.y;
    Tip_Align();
    if (Hit_Found != -1) return false;
    const Pt c{Found_X, Found_Y};
    if (!Finite(c) || std::hypot(c.x - a.x, c.y - a.y) < 1.0f) return false;
    Angle_Work = Positive_Turn(d1, d4, a) ? Fold_Slant_Positive : Fold_Slant_Otherwise;
    const float ac = std::hypot(c.x - a.x, c.y - a.y);
    const float divisors[2] = {1.8f, 1.9f};
    for (int h = 0; h < 2; ++h) {
        Aux_Count[0] = 2;
        Aux_X[0][1] = a.x; Aux_Y[0][1] = a.y;
        Aux_X[0][2] = c.x; Aux_Y[0][2] = c.y;
        Dist_Arg = ac / divisors[h];
        Seg_Start = 1;
        Pt_On_Work_Seg();
        const Pt about{Geo_RX, Geo_RY};
        const Pt s1 = Rotated(a, about, Angle_Work), s2 = Rotated(c, about, Angle_Work);
        out.fold[h][1] = Crossing(d1, d2, s1, s2);
        out.fold[h][0] = Crossing(d4, d3, s1, s2);
    }
    if (!Extend_Back(c, a, Overshoot, out.centre[0])) return false;
    out.centre[1] = a;
    if (!Extend_Back(d1, d2, Overshoot, out.leg1[0])) return false;
    out.leg1[1] = d2;
    if (!Extend_Back(d4, d3, Overshoot, out.leg2[0])) return false;
    out.leg2[1] = d3;
    out.cap[0] = d1;
    out.cap[1] = c;
    out.cap[2] = d4;
    for (const auto& f : out.fold) {
        if (!Finite(f[0]) || !Finite(f[1])) return false;
    }
    for (const Pt p : {out.centre[0], out.leg1[0], out.leg2[0]}) {
        if (!Finite(p)) return false;
    }
    return true;
}

// Appends points[0..n-1] (at most 3) as the new last line of layer 1 with 50 blanks for its
// text and returns it; the current layer and line stay as they were. The callers have made
// sure of the room.
int Append_Layer1_Line(const Pt* points, int n) {
    float xs[4], ys[4];
    for (int k = 1; k <= n; ++k) {
        xs[k] = points[k - 1].x;
        ys[k] = points[k - 1].y;
    }
    const int line = Line_Append_Keep_Current(1, xs, ys, n);
    if (line > 0) Line_Name[1][line] = std::string(Line_Name_Width, ' ');
    return line;
}

// Gives line `line` of layer 1 the attributes and group of a dart line.
void Dart_Line_Attributes(int line, int colour, bool guide) {
    for (int s = 0; s <= 6; ++s) Line_Attr[1][line][s] = 0;
    Line_Attr[1][line][0] = static_cast<std::int16_t>(colour);
    if (guide) Line_Attr[1][line][4] = No_Point_Marks;
    Line_Group[1][line] = Group_Value;
}

// Gives line `line` of layer 1 the attributes of a dart line and its first `n` points.
void Set_Dart_Line(int line, int colour, bool guide, const Pt* points, int n) {
    Dart_Line_Attributes(line, colour, guide);
    for (int k = 1; k <= n; ++k) {
        Line_X[1][line][k] = points[k - 1].x;
        Line_Y[1][line][k] = points[k - 1].y;
    }
}

void Append_Dart_Line(int colour, bool guide, const Pt* points, int n) {
    Dart_Line_Attributes(Append_Layer1_Line(points, n), colour, guide);
}

void Dart_Write(const Dart_Lines& d) {
    Append_Dart_Line(Guide_Colour, true, d.fold[0], 2);
    Append_Dart_Line(Guide_Colour, true, d.fold[1], 2);
    Append_Dart_Line(Guide_Colour, true, d.centre, 2);
    // Legs keep their point count: only their first two points are rewritten.
    Set_Dart_Line(Arg_Line1, Guide_Colour, true, d.leg1, 2);
    Set_Dart_Line(Arg_Line2, Guide_Colour, true, d.leg2, 2);
    Append_Dart_Line(Cap_Colour, false, d.cap, 3);
}

void Dart_Failure_Box() {
    Work_Int = static_cast<std::int16_t>(
        platform::MsgBox(Dart_Failure_Text, platform::vbCancelTryContinue | platform::vbInformation, Dart_Failure_Title));
}

// Builds the dart, or leaves the drawing alone and reports false.
bool Dart_Construct() {
    Dart_Lines lines{};
    if (!Dart_Compute(lines)) return false;
    Dart_Write(lines);
    Undo_Push();
    Redraw_All();
    return true;
}

}  // namespace

bool Dart_Build() {
    if (Dart_Construct()) return true;
    Dart_Failure_Box();
    return false;
}

void Dart_Tool() {
    if (!Picked_On_Layer1() || !Layer_Has_Room(1, 4)) return;
    const int picked = Cur_Line;
    Copy_Picked();
    const Pt d1 = Aux_Last(1);
    Set_Entry(1, d1);
    const int leg1 = Line_Meeting(d1, picked, 0, 2);
    if (leg1 == 0) return;
    const Pt d2 = Aux_Last(2);
    Set_Entry(2, d2);
    Base_X = d2.x;
    Base_Y = d2.y;
    Min_Dist = kernel::Far;
    int leg2 = 0, nearest = 0;
    for (int i = 1; i <= Line_Count[1]; ++i) {
        if (i == picked || i == leg1) continue;
        const int kind = Line_Attr[1][i][2];
        if (kind >= 98 || kind == 7 || kind == 8 || kind == 9) continue;
        for (int k = 1; k <= Line_Npts[1][i]; ++k) {
            const float d = std::hypot(Line_X[1][i][k] - d2.x, Line_Y[1][i][k] - d2.y);
            if (d < Min_Dist) {
                Min_Dist = d;
                leg2 = i;
                nearest = k;
            }
        }
    }
    if (leg2 == 0) return;
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(leg2);
    Cur_Point = static_cast<std::int16_t>(nearest);
    Copy_Line(3, leg2, nearest != 1);
    Set_Entry(3, Aux_Point(3, 1));
    Set_Entry(4, Aux_Last(3));
    Arg_Line1 = static_cast<std::int16_t>(leg1);
    Arg_Line2 = static_cast<std::int16_t>(leg2);
    Undo_Push();
    Dart_Build();
}

void Dart_Tool2() {
    if (!Picked_On_Layer1() || !Layer_Has_Room(1, 5)) return;
    const int picked = Cur_Line;
    Copy_Picked();
    const Pt e = Aux_Last(1);
    const int first = Line_Meeting(e, picked, 0, 2);
    if (first == 0) return;
    const int second = Line_Meeting(e, picked, first, 3);
    if (second == 0) return;
    const Pt far_end = Aux_Point(1, 1);
    float angles[2];
    for (int w = 0; w < 2; ++w) {
        Box_X1 = far_end.x; Box_Y1 = far_end.y;
        Box_X2 = Aux_X[2 + w][1]; Box_Y2 = Aux_Y[2 + w][1];
        Box_X3 = Aux_Last(2 + w).x; Box_Y3 = Aux_Last(2 + w).y;
        Angle_3Pt();
        angles[w] = static_cast<float>(std::trunc(Rot_Angle * 57.29578 * 10000) / 10000);
    }
    Val_A = angles[0];
    Val_B = angles[1];
    const bool second_is_leg = Val_A >= Val_B;
    const Pt apex = Aux_Last(second_is_leg ? 3 : 2);
    Set_Entry(2, apex);
    Set_Entry(3, apex);
    Set_Entry(4, e);
    Arg_Line2 = static_cast<std::int16_t>(second_is_leg ? second : first);
    Angle_Arg = Angle_Arg * -3.1415927 / 180;
    if (Positive_Turn({Mouse_X, Mouse_Y}, apex, e)) Angle_Arg = -Angle_Arg;
    const int n = Aux_Count[1];
    for (int k = 1; k <= n; ++k) {
        const Pt p = Rotated(Aux_Point(1, k), apex, Angle_Arg);
        Aux_X[1][k] = p.x;
        Aux_Y[1][k] = p.y;
    }
    const Pt d1 = Aux_Last(1);
    Set_Entry(1, d1);
    // Kept to put the drawing back when the dart cannot be built.
    const std::vector<float> old_x(&Line_X[1][picked][1], &Line_X[1][picked][1] + n);
    const std::vector<float> old_y(&Line_Y[1][picked][1], &Line_Y[1][picked][1] + n);
    const std::int16_t old_count = Line_Count[1];
    Undo_Push();
    for (int k = 1; k <= n; ++k) {
        Line_X[1][picked][k] = Aux_X[1][k];
        Line_Y[1][picked][k] = Aux_Y[1][k];
    }
    const Pt leg_points[2] = {d1, apex};
    const int leg = Append_Layer1_Line(leg_points, 2);
    for (int s = 0; s <= 6; ++s) Line_Attr[1][leg][s] = 0;
    Line_Attr[1][leg][0] = New_Leg_Colour;
    Line_Group[1][leg] = Line_Group[1][picked];
    Arg_Line1 = static_cast<std::int16_t>(leg);
    if (Dart_Construct()) return;
    for (int k = 1; k <= n; ++k) {
        Line_X[1][picked][k] = old_x[k - 1];
        Line_Y[1][picked][k] = old_y[k - 1];
    }
    Line_Count[1] = old_count;
    Redraw_All();
    Dart_Failure_Box();
}
