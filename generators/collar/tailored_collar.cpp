/*
 * Drafts a tailored collar and lapel from four picked pattern lines and the window's measurements,
 * then writes the result into the model's piece lines. The picks are copied into Collar_Values
 * first; a draft reads that copy and rebuilds the numbered draft lines from empty, and
 * registration later turns part of them and copies them out. The geometry helpers talk to the core
 * through shared registers (Geo_*, Ctrl_*, Curve_*), so a result has to be taken before the next
 * call overwrites it. Draft line numbers follow from the order of the Add calls and are used as
 * fixed numbers afterwards, so an inserted or dropped line shifts those behind it.
 */
#include "generators/collar/tailored_collar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/messages.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/panel_line.h"
#include "commands/line_edit.h"
#include "commands/smooth.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "garment/sub_line_table.h"
#include "render/draw_state.h"
#include "render/spline_curve.h"

namespace {

// One centimetre is 10000 model units, so 1000 units are 1 mm; the bare distances further down are
// on this scale.
constexpr float Cm = 10000.0f;
constexpr int Colour_Slot = 0, Curve_Slot = 3;
constexpr std::int16_t Grey = 8, Construction = 7, Cyan = 11, White = 15;
constexpr float Side_Widen_Ratio = 1.6f;
constexpr float Stand_Less = 5000;        // the roll line starts the stand less 5 mm above the neck
constexpr float Marker_Above = 100000;    // working line 1 becomes a marker this far above P
constexpr float Marker_Length = 10000;
constexpr float Notch_Angle = 0.61086524f;  // 35 degrees
constexpr float Piece_Shift = 300000;       // the collar piece stands 30 cm to the right
constexpr int Piece_Lines = 7;
constexpr const char* Blank_Name = "        ";

// The template of the new back neckline, from the centre back to the widened shoulder point.
constexpr float Neck_Tx[] = {0, 3.007175f, 4.416438f, 5.803662f, 7.114175f, 8.2001f};
constexpr float Neck_Ty[] = {0, -0.1037172f, -0.2867016f, -0.6503391f, -1.38197f, -2.5f};

// Model units with y growing downward: "above" subtracts from y.
struct Pt {
    float x = 0, y = 0;
};

// A box's text, named like the box it came from, in model units.
float Read(const std::string& text, std::string_view box) { return Box_Value(text, box) * Cm; }

float Dist(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Loads the segment registers that the core's point routines read; each wrapper below overwrites
// the previous segment.
void Set_Seg(Pt a, Pt b) {
    Geo_X1 = a.x, Geo_Y1 = a.y;
    Geo_X2 = b.x, Geo_Y2 = b.y;
}

// The point at d from a toward b; coinciding points leave the last result.
Pt Along(Pt a, Pt b, float d) {
    Set_Seg(a, b);
    Dist_Arg = d;
    Pt_Along_Seg();
    return {Geo_RX, Geo_RY};
}

// The point at d from a on the side away from b, on the line through both.
Pt Back(Pt a, Pt b, float d) {
    Set_Seg(a, b);
    Dist_Arg = d;
    Pt_Extend_Back();
    return {Geo_RX, Geo_RY};
}

// The flag picks one of four sides and must be 1..4; with another value the previous Geo_RX/RY
// comes back as the result.
Pt Quadrant(Pt a, Pt b, int flag, float d) {
    Set_Seg(a, b);
    Dist_Arg = d;
    Work_Flag = std::int16_t(flag);
    Pt_Quadrant_Local();
    return {Geo_RX, Geo_RY};
}

Pt Cross(Pt a, Pt b, Pt c, Pt d) {
    Set_Seg(a, b);
    Geo_X3 = c.x, Geo_Y3 = c.y;
    Geo_X4 = d.x, Geo_Y4 = d.y;
    Line_Intersect();
    return {Cross_X, Cross_Y};
}

// With y downward a positive angle turns clockwise on screen: (-1, 0) about the origin by a
// quarter turn becomes (0, -1), from left to up.
Pt Turn(Pt p, Pt c, float a) {
    const float cs = std::cos(a), sn = std::sin(a);
    return {(p.x - c.x) * cs - (p.y - c.y) * sn + c.x, (p.y - c.y) * cs + (p.x - c.x) * sn + c.y};
}

// The length of the curve that the spline evaluates through the points, nothing drawn.
double Curve_Length(const Pt* pts, int n) {
    if (n < 2 || n - 1 > Ctrl_Capacity) return 0;
    for (int j = 0; j < n; ++j) Ctrl_X[j] = pts[j].x, Ctrl_Y[j] = pts[j].y;
    // Here the control points start at index 0 and Ctrl_Count is the last index, whereas
    // Form_Line_Add reads them from index 1 and takes Ctrl_Count as their number.
    Ctrl_Count = std::int16_t(n - 1);
    const std::int16_t request = Curve_Len_Req;
    const std::string target = Draw_Target;
    Curve_Len_Req = 1;
    Draw_Target = "プリンター";
    Spline_Curve();
    // The request and target are put back so that later drawing is not affected by the
    // measurement.
    Curve_Len_Req = request;
    Draw_Target = target;
    double length = 0;
    // The polyline stays in Curve_X/Y (1..Curve_Count) after the return; the neck seam step relies
    // on that.
    for (int j = 1; j < Curve_Count; ++j)
        length += std::hypot(double(Curve_X[j + 1]) - Curve_X[j], double(Curve_Y[j + 1]) - Curve_Y[j]);
    return length;
}

Pt Draft_Pt(const Collar_Values& v, int line, int j) { return {v.Col_Draft_X[line][j], v.Col_Draft_Y[line][j]}; }

void Set_Draft_Pt(Collar_Values& v, int line, int j, Pt p) {
    v.Col_Draft_X[line][j] = p.x;
    v.Col_Draft_Y[line][j] = p.y;
}

// Passes the points through Ctrl_X/Y from index 1, with colour and curve flag in their shared
// variables, to Form_Line_Add, which gives the line the next free number.
void Add(Collar_Values& v, std::int16_t colour, bool curve, std::initializer_list<Pt> pts) {
    int n = 0;
    for (Pt p : pts) {
        ++n;
        Ctrl_X[n] = p.x;
        Ctrl_Y[n] = p.y;
    }
    Ctrl_Count = std::int16_t(n);
    Draw_Colour = colour;
    v.Col_Draft_Curve = curve ? 1 : 0;
    Form_Line_Add(v);
}

// Draft points are numbered from 1, so the reversal starts at element 1 and leaves element 0
// alone.
void Reverse(Collar_Values& v, int line) {
    const int n = v.Col_Draft_Npts[line];
    std::reverse(&v.Col_Draft_X[line][1], &v.Col_Draft_X[line][1] + n);
    std::reverse(&v.Col_Draft_Y[line][1], &v.Col_Draft_Y[line][1] + n);
}

// A value cut to two decimals (toward minus infinity), as the labels show it.
std::string Two_Decimals(double v) { return basic::CStr(basic::Int(v * 100) / 100); }

// Point j of pick k.
Pt Pick(const Collar_Values& v, int k, int j) { return {v.Col_Pick_X[k][j], v.Col_Pick_Y[k][j]}; }
Pt Pick_First(const Collar_Values& v, int k) { return Pick(v, k, 1); }
Pt Pick_Last(const Collar_Values& v, int k) { return Pick(v, k, v.Col_Pick_Npts[k]); }

}  // namespace

void 数値の設定(Collar_Values& v, const Tailored_Texts& t) {
    v.Col_Stand = Read(t.c衿腰, "c衿腰");
    v.Col_Overlap = Read(t.cかぶり分, "cかぶり分");
    // Derived, so the overlap has to be read first: 0.5 cm gives 5000 units and a widening of
    // 8000, or 0.8 cm.
    v.Col_Side_Widen = Side_Widen_Ratio * v.Col_Overlap;
    v.Col_Opening_Stop = Read(t.c明き止まり, "c明き止まり");
    v.Col_Notch_Upper = Read(t.c上ノッチ, "c上ノッチ");
    v.Col_Notch_Lower = Read(t.c下ノッチ, "c下ノッチ");
    v.Col_Lapel_Drop = Read(t.cラペル下がり, "cラペル下がり");
    v.Col_Lapel_Width = Read(t.cラペル巾, "cラペル巾");
    v.Col_Front_Neck = Read(t.c前衿みつ, "c前衿みつ");
    v.Col_Outer_Ease = Read(t.c外回り増量分, "c外回り増量分");
}

// Starting values in model units: 2500 is 2.5 mm and 4000 is 4 mm.
void Tailored_Adjusters_Start(Collar_Values& v) {
    v.Col_Adj_Front_Curve = 2500;
    v.Col_Adj_Side = 0;
    v.Col_Adj_Top_Curve = 0;
    v.Col_Adj_Tip_Curve = 4000;
    v.Col_Adj_Lapel_Up = 4000;
    v.Col_Adj_Lapel_Low = 4000;
}

void Tailored_Keep_Picks(Collar_Values& v) {
    const std::int16_t lines[] = {Arg_Line1, Arg_Line2, Arg_Line3, Arg_Line4};
    for (int k = 1; k <= 4; ++k) {
        // Line numbers and point counts are clamped to the tables, so a stray argument cannot
        // index outside them.
        const int line = std::clamp<int>(lines[k - 1], 0, Sub_Line_Capacity);
        const int n = std::clamp<int>(Sub_Npts[line], 0, Collar_Values::Draft_Points);
        v.Col_Pick_Npts[k] = std::int16_t(n);
        for (int j = 1; j <= n; ++j) {
            v.Col_Pick_X[k][j] = Sub_X[line][j];
            v.Col_Pick_Y[k][j] = Sub_Y[line][j];
        }
    }
    v.Col_Picks_Done = true;
}

void Pt_Quadrant_Local() {
    if (Work_Flag < 1 || Work_Flag > 4) return;
    Pt_Quadrant();
}

// Takes its input from Ctrl_*, Draw_Colour and Col_Draft_Curve. When the table is full or the
// point count is out of range it adds nothing and reports nothing, and Col_Draft_Count stays as it
// was.
void Form_Line_Add(Collar_Values& v) {
    const int line = v.Col_Draft_Count + 1;
    if (line > Collar_Values::Draft_Lines || Ctrl_Count < 0 || Ctrl_Count > Collar_Values::Draft_Points) return;
    v.Col_Draft_Count = std::int16_t(line);
    v.Col_Draft_Npts[line] = Ctrl_Count;
    for (int j = 1; j <= Ctrl_Count; ++j) {
        v.Col_Draft_X[line][j] = Ctrl_X[j];
        v.Col_Draft_Y[line][j] = Ctrl_Y[j];
    }
    for (auto& slot : v.Col_Draft_Attr[line]) slot = 0;
    v.Col_Draft_Attr[line][Colour_Slot] = Draw_Colour;
    v.Col_Draft_Attr[line][Curve_Slot] = v.Col_Draft_Curve;
}

// The count is cleared before the checks, so after a false return there is nothing to register. A
// successful run leaves 19 lines: 1..7 back neck, roll line and lapel side, 8..11 the mirrored
// lapel side, 12..16 the collar frame, 17..19 the notch edge and the split neck seam.
bool テーラー衿実行(Collar_Values& v, const Tailored_Texts& texts, Tailored_Labels& labels) {
    v.Col_Draft_Count = 0;
    数値の設定(v, texts);
    if (!v.Col_Picks_Done) return false;
    for (int k = 1; k <= 4; ++k)
        if (v.Col_Pick_Npts[k] < 1) return false;

    // Back neck: the end of A1 with the smaller X, and the length of its curve.
    const Pt P = Pick_First(v, 1).x >= Pick_Last(v, 1).x ? Pick_Last(v, 1) : Pick_First(v, 1);
    Pt a1[Collar_Values::Draft_Points];
    // Picks count from 1 but Curve_Length expects its first point at index 0.
    for (int j = 1; j <= v.Col_Pick_Npts[1]; ++j) a1[j - 1] = Pick(v, 1, j);
    const double len_a1 = Curve_Length(a1, v.Col_Pick_Npts[1]);

    // Back shoulder: the neck widened along it.
    const bool a2_first = Pick_First(v, 2).x < Pick_Last(v, 2).x;
    const Pt G1 = a2_first ? Pick_First(v, 2) : Pick_Last(v, 2);
    const Pt G2 = a2_first ? Pick_Last(v, 2) : Pick_First(v, 2);
    // The front shoulder is widened by this same amount further down, so both shoulders lose equal
    // length at the neck.
    const float widen = v.Col_Side_Widen + v.Col_Adj_Side;
    const Pt W = Along(G1, G2, widen);
    const double side = Dist(W, G1);
    labels.脇かぶり率 =
        v.Col_Overlap != 0 ? "(" + Two_Decimals(side / v.Col_Overlap + 0.01) + "倍)" : std::string("---------");
    labels.info = "          長さ =" + Two_Decimals(side / Unit_Factor / Units_Per_Cm);

    // Line 1: the new back neckline from P dropped by the overlap to W.
    const Pt P1{P.x, P.y + v.Col_Overlap};
    // The template is stretched separately in x and y to span P1 to W. With W 8 cm across and 2 cm
    // up, the second point lies 3.007 / 8.2 * 8 = 2.93 cm across and 0.1037 / 2.5 * 2 = 0.08 cm
    // up.
    Pt neck[6];
    for (int j = 0; j < 6; ++j)
        neck[j] = {Neck_Tx[j] * (W.x - P1.x) / Neck_Tx[5] + P1.x, Neck_Ty[j] * (W.y - P1.y) / Neck_Ty[5] + P1.y};
    // Set outright so that rounding in the scaling cannot leave the curve short of W.
    neck[5] = W;
    Add(v, Construction, true, {neck[0], neck[1], neck[2], neck[3], neck[4], neck[5]});
    const double len_back = Curve_Length(neck, 6);

    // Front shoulder, roll line and break point.
    const bool a3_first = Pick_First(v, 3).x > Pick_Last(v, 3).x;
    // The front's neck end is the one with the larger X, opposite to the back shoulder.
    const Pt S = a3_first ? Pick_First(v, 3) : Pick_Last(v, 3);
    const Pt T = a3_first ? Pick_Last(v, 3) : Pick_First(v, 3);
    const Pt F = Along(S, T, widen);
    // The roll line starts beyond the neck point on the shoulder's extension: a 3 cm stand gives
    // 30000 - 5000 = 25000 units, 2.5 cm.
    const Pt E = Back(S, T, v.Col_Stand - Stand_Less);
    const Pt A4_low = Pick_First(v, 4).y > Pick_Last(v, 4).y ? Pick_First(v, 4) : Pick_Last(v, 4);
    const Pt B{A4_low.x, S.y + v.Col_Opening_Stop};
    Add(v, Construction, false, {E, B});

    // Lapel point: on the parallel to the roll line at the lapel width, at the lapel drop.
    const Pt R = Quadrant(E, B, 1, v.Col_Lapel_Width);
    // Moving B by the same offset as E gives a second point of the parallel on which the lapel
    // point is sought.
    const Pt B2{B.x + (R.x - E.x), B.y + (R.y - E.y)};
    Pt L = R;
    // Only a slanting parallel is solved for the height of the lapel drop, since a horizontal one
    // would divide by zero; otherwise L stays at R.
    if (R.x != B2.x && R.y != B2.y) {
        const float y = S.y + v.Col_Lapel_Drop;
        L = {R.x + (B2.x - R.x) * (y - R.y) / (B2.y - R.y), y};
    }
    {
        const float dx = B.x - E.x, dy = B.y - E.y, len2 = dx * dx + dy * dy;
        // t is the place of L's perpendicular foot on the roll line, 0 at E and 1 at B. The foot
        // is held within the segment, and a roll line of no length gets t = 2 and so ends at B.
        const float t = len2 == 0 ? 2 : ((L.x - E.x) * dx + (L.y - E.y) * dy) / len2;
        Pt foot{E.x + t * dx, E.y + t * dy};
        if (t < 0) foot = E;
        if (t > 1) foot = B;
        Add(v, Construction, false, {L, foot});
    }

    // Line 4: the lapel edge.
    const float lapel = Dist(L, B);
    // The edge is bent by two points at 33% and 80% of the straight line from L to B, each set off
    // sideways by its adjuster.
    const Pt C1 = Quadrant(Along(L, B, 0.33f * lapel), B, 1, v.Col_Adj_Lapel_Up);
    const Pt C2 = Quadrant(Along(L, B, 0.8f * lapel), B, 1, v.Col_Adj_Lapel_Low);
    Add(v, White, true, {L, C1, C2, B});
    // This is the straight distance from L to B, not the length of the bent edge.
    labels.ラペル長 = Two_Decimals(lapel / Unit_Factor / Units_Per_Cm);

    // Working line 1 becomes a marker above the neck (it widens the view's fit above the collar).
    Sub_Npts[1] = 2;
    Sub_X[1][1] = P.x, Sub_Y[1][1] = P.y - Marker_Above;
    Sub_X[1][2] = P.x + Marker_Length, Sub_Y[1][2] = P.y - Marker_Above;
    Sub_Attr[1][Curve_Slot] = 0;

    // Front neck seam, gorge and notch.
    const Pt N = Along(S, {B.x + (S.x - E.x), B.y + (S.y - E.y)}, v.Col_Front_Neck);
    const Pt M = Quadrant({(N.x + S.x) / 2, (N.y + S.y) / 2}, S, 2, v.Col_Adj_Front_Curve);
    Add(v, White, true, {S, M, N});
    const Pt front[] = {S, M, N};
    const double len_front = Curve_Length(front, 3);
    // The notch splits the gorge line into Q to N, where the collar is sewn on, and Q to L, the
    // free lapel edge.
    const Pt Q = Along(L, N, v.Col_Notch_Lower);
    Add(v, White, false, {Q, N});
    Add(v, White, false, {Q, L});

    // The lapel side mirrored in the roll line.
    const int drafted = v.Col_Draft_Count;
    // Slope and intercept for reflecting in y = m * x + c; they are used only when the roll line
    // is not vertical. With m = 1 and c = 0 the point (2, 0) goes to (0, 2).
    const float m = (B.y - E.y) / (B.x - E.x), c = E.y - m * E.x;
    for (int line = 3; line <= drafted; ++line) {
        if (v.Col_Draft_Attr[line][Colour_Slot] != White) continue;
        const int n = v.Col_Draft_Npts[line];
        for (int j = 1; j <= n; ++j) {
            const float x = v.Col_Draft_X[line][j], y = v.Col_Draft_Y[line][j];
            if (E.x == B.x) {
                Ctrl_X[j] = 2 * E.x - x;
                Ctrl_Y[j] = y;
            } else {
                Ctrl_X[j] = ((1 - m * m) * x + 2 * m * (y - c)) / (1 + m * m);
                Ctrl_Y[j] = c + ((m * m - 1) * (y - c) + 2 * m * x) / (m * m + 1);
            }
        }
        Ctrl_Count = std::int16_t(n);
        Draw_Colour = White;
        v.Col_Draft_Curve = v.Col_Draft_Attr[line][Curve_Slot];
        Form_Line_Add(v);
    }
    v.Col_Draft_Attr[10][Colour_Slot] = Cyan;
    const Pt S1 = Draft_Pt(v, 9, 1);
    v.Col_Pivot_X = S1.x;
    v.Col_Pivot_Y = S1.y;

    // The collar frame, upright from S'.
    const Pt C0{S1.x, float(S1.y - len_a1)};
    Add(v, Grey, false, {C0, S1});
    // The collar's width at the centre back is twice the stand plus the overlap: 3 cm and 0.5 cm
    // give 6.5 cm.
    const Pt O1{C0.x - 2 * v.Col_Stand - v.Col_Overlap, C0.y};
    Add(v, Cyan, false, {C0, O1});
    Add(v, Grey, false, {O1, {O1.x, float(O1.y + len_back + v.Col_Outer_Ease)}});
    const Pt O4{F.x, F.y + v.Col_Outer_Ease};
    const float dY = O4.y - O1.y;
    Add(v, Cyan, true,
        {O1, {O1.x + 0.001f * (F.x - O1.x), O1.y + 0.3f * dY},
         {O1.x + 0.5f * (F.x - O1.x) + v.Col_Adj_Top_Curve, O1.y + 0.6f * dY}, O4});
    Add(v, Cyan, false, {{S1.x - v.Col_Stand, float(S1.y - len_a1)}, {S1.x - v.Col_Stand, S1.y}});

    // The tilt: from C0 to G.
    const Pt G{F.x, float(F.y - len_back - v.Col_Outer_Ease)};
    Geo_X0 = G.x - C0.x;
    Geo_Y0 = G.y - C0.y;
    Vec_Angle();
    v.Col_Tilt = Angle_Work;
    labels.倒し角度 = "倒し=" + basic::CStr(float(180 - Angle_Arg)) + "度";

    // Lines 12..16 turned into place about S'.
    const float turn = 3.1415927f - (6.2831855f - float(v.Col_Tilt));
    for (int line = 12; line <= 16; ++line)
        for (int j = 1; j <= v.Col_Draft_Npts[line]; ++j) Set_Draft_Pt(v, line, j, Turn(Draft_Pt(v, line, j), S1, turn));

    // The outer edge reversed and its first point moved onto F, the others following.
    Reverse(v, 15);
    {
        const int n = v.Col_Draft_Npts[15];
        // Measured before point 1 moves; the loop then measures the other points from point 1 on
        // F.
        const float chord = Dist(Draft_Pt(v, 15, 1), Draft_Pt(v, 15, n));
        const Pt delta{F.x - v.Col_Draft_X[15][1], F.y - v.Col_Draft_Y[15][1]};
        for (int k = 1; k <= n - 1; ++k) {
            // The shift fades along the edge: the full delta at point 1, half of it at half the
            // chord. The last point, at the centre back, is left out of the loop and stays put.
            const float share = chord > 0 ? 1 - Dist(Draft_Pt(v, 15, 1), Draft_Pt(v, 15, k)) / chord : (k == 1 ? 1.0f : 0.0f);
            v.Col_Draft_X[15][k] += share * delta.x;
            v.Col_Draft_Y[15][k] += share * delta.y;
        }
        Pt outer[Collar_Values::Draft_Points];
        for (int j = 1; j <= n; ++j) outer[j - 1] = Draft_Pt(v, 15, j);
        const double len_outer = Curve_Length(outer, n);
        // Cut to hundredths of a millimetre: a difference of 2345 units gives Int(234.5) = 234 and
        // shows 2.34mm.
        labels.厚み調整量 = basic::CStr(basic::Int((len_outer - len_back) / 10) / 100) + "mm";
    }

    // The collar's notch edge.
    const Pt Q1 = Draft_Pt(v, 10, 1);
    // The edge starts out pointing left and turns upward: 3 cm at 35 degrees ends 2.46 cm left of
    // and 1.72 cm above Q1.
    const Pt U = Turn({Q1.x - v.Col_Notch_Upper, Q1.y}, Q1, Notch_Angle + v.Col_Adj_Notch_Angle);
    Add(v, Cyan, false, {Q1, U});

    // The outer edge back from the centre back, on to the collar point.
    Reverse(v, 15);
    {
        // After the second reversal point 1 is the centre back again and point 4 the one moved
        // onto F, so the tip can be appended as points 5 and 6.
        const Pt p4 = Draft_Pt(v, 15, 4);
        const Pt V = Quadrant({(U.x + p4.x) / 2, (U.y + p4.y) / 2}, G, 1, v.Col_Adj_Tip_Curve);
        Set_Draft_Pt(v, 15, 5, V);
        Set_Draft_Pt(v, 15, 6, U);
        v.Col_Draft_Npts[15] = 6;
    }

    // The collar's neck seam, split at J.
    const Pt C0t = Draft_Pt(v, 12, 1), C0u = Draft_Pt(v, 12, 2);
    // Three points 1.5, 2.75 and 4 cm from the centre back hold the seam's start on the straight
    // edge; S' is left out, so the curve rounds that corner toward the front seam.
    const Pt K1 = Along(C0t, C0u, 15000), K2 = Along(C0t, C0u, 27500), K3 = Along(C0t, C0u, 40000);
    const Pt M1 = Draft_Pt(v, 9, 2), N1 = Draft_Pt(v, 9, 3);
    const Pt seam[] = {C0t, K1, K2, K3, M1, N1};
    const double len_neck = Curve_Length(seam, 6);
    // Copied straight after Curve_Length, since the next spline would overwrite the polyline;
    // Pt_At_Length walks this copy.
    Aux_Count[0] = std::int16_t(std::min<int>(Curve_Count, Poly_Capacity));
    for (int j = 1; j <= Aux_Count[0]; ++j) {
        Aux_X[0][j] = Curve_X[j];
        Aux_Y[0][j] = Curve_Y[j];
    }
    // Half of the seam's shortfall against back neck plus front seam is taken from the back part.
    // With 9 cm, 7 cm and a seam of 15.6 cm, 0.4 cm is missing, so J lies at 8.8 cm and 6.8 cm
    // remain for the front.
    Path_Len = float(len_a1 - (len_front + len_a1 - len_neck) / 2);
    Pt_At_Length();
    const Pt J{Geo_RX, Geo_RY};
    Add(v, Cyan, true, {C0t, K1, K2, K3, J});
    Add(v, Cyan, true, {J, M1, N1});

    // The roll line starts at the gorge line; the fold guide ends on the roll line.
    const Pt roll_start = Cross(E, B, Draft_Pt(v, 6, 1), Draft_Pt(v, 6, 2));
    Set_Draft_Pt(v, 2, 1, roll_start);
    // The guide is prolonged to the roll line and then led along it to the gorge line, giving the
    // three points that registration smooths.
    Set_Draft_Pt(v, 16, 2, Cross(E, B, Draft_Pt(v, 16, 1), Draft_Pt(v, 16, 2)));
    Set_Draft_Pt(v, 16, 3, roll_start);
    v.Col_Draft_Npts[16] = 3;
    return true;
}

// Copies the draft line numbered in Idx_Line, with Draw_Colour replacing its own colour; both must
// be set before the call. A bad number or a full table writes nothing.
void 登録_実行(const Collar_Values& v, float group, float shift) {
    const int src = Idx_Line;
    const int k = Line_Count[1] + 1;
    if (src < 1 || src > Collar_Values::Draft_Lines || k > Line_Capacity) return;
    Line_Count[1] = std::int16_t(k);
    const int n = std::min<int>(v.Col_Draft_Npts[src], Point_Capacity);
    Line_Npts[1][k] = std::int16_t(n);
    for (int j = 1; j <= n; ++j) {
        Line_X[1][k][j] = v.Col_Draft_X[src][j] + Piece_Shift - shift;
        Line_Y[1][k][j] = v.Col_Draft_Y[src][j];
    }
    for (int s = 0; s < 7; ++s) Line_Attr[1][k][s] = v.Col_Draft_Attr[src][s];
    Line_Attr[1][k][Colour_Slot] = Draw_Colour;
    Line_Group[1][k] = group;
    Line_Name[1][k] = Blank_Name;
}

Tailored_Written Tailored_Register(Collar_Values& v, Named_Outlines* outlines) {
    if (v.Col_Draft_Count <= 0) return Tailored_Written::Nothing_Drafted;
    // Room for both sets is checked before anything is written, so a refusal leaves the model
    // unchanged: 19 drafted lines need 26 free places.
    if (Line_Count[1] + v.Col_Draft_Count + Piece_Lines > Line_Capacity) {
        Msg_Text = Msg_Table[9];
        Info_Msg();
        return Tailored_Written::No_Room;
    }
    const float shift = v.Col_Shift_X;

    // The construction lines where they were drafted.
    New_Unique_Id();
    const float drafted_group = basic::Val_Single("09" + Group_Id);
    for (int line = 1; line <= v.Col_Draft_Count; ++line) {
        const int k = ++Line_Count[1];
        const int n = std::min<int>(v.Col_Draft_Npts[line], Point_Capacity);
        Line_Npts[1][k] = std::int16_t(n);
        for (int j = 1; j <= n; ++j) {
            Line_X[1][k][j] = v.Col_Draft_X[line][j] - shift;
            Line_Y[1][k][j] = v.Col_Draft_Y[line][j];
        }
        for (int s = 0; s < 7; ++s) Line_Attr[1][k][s] = v.Col_Draft_Attr[line][s];
        Line_Group[1][k] = drafted_group;
        Line_Name[1][k] = Blank_Name;
    }

    // The collar piece: turned upright and mirrored about the pivot's vertical.
    New_Unique_Id();
    const float piece_group = basic::Val_Single("15" + Group_Id);
    const Pt pivot{v.Col_Pivot_X, v.Col_Pivot_Y};
    // Together with the draft's turn of tilt minus half a turn this makes exactly a quarter turn,
    // whatever the tilt. After the mirroring the straight neck edge runs level to the left of the
    // pivot and the centre back stands upright at its end.
    const float turn = float(4.71238911151886 - v.Col_Tilt);
    // Changes the draft in place, so it has to follow the copying of the construction lines above.
    for (int line = 9; line <= 19; ++line)
        for (int j = 1; j <= v.Col_Draft_Npts[line]; ++j) {
            Pt p = Turn(Draft_Pt(v, line, j), pivot, turn);
            p.x = 2 * pivot.x - p.x;
            Set_Draft_Pt(v, line, j, p);
        }
    for (int j = 1; j <= 3; ++j) {
        Ctrl_X[j] = v.Col_Draft_X[16][j];
        Ctrl_Y[j] = v.Col_Draft_Y[16][j];
    }
    Ctrl_Count = 3;
    BSpline_Quadratic();
    for (int j = 1; j <= 3; ++j) Set_Draft_Pt(v, 16, j, {Ctrl_X[j], Ctrl_Y[j]});
    v.Col_Draft_Npts[16] = 3;
    v.Col_Draft_Attr[16][1] = 3;
    v.Col_Draft_Attr[16][Curve_Slot] = 1;
    v.Col_Draft_Attr[16][4] = 2;
    const struct {
        int line;
        std::int16_t colour;
    } piece[Piece_Lines] = {{10, White}, {13, White}, {15, White}, {16, Grey}, {17, White}, {18, White}, {19, White}};
    // The piece's white lines close into its outline; the grey fold line lies inside it.
    std::vector<int> outline;
    for (int k = 0; k < Piece_Lines; ++k) {
        Idx_Line = std::int16_t(piece[k].line);
        Draw_Colour = piece[k].colour;
        登録_実行(v, piece_group, shift);
        // Numbered from the first line this call added: the piece follows the 19 drafted lines, so
        // its first line is 20 and the fold line, 23, is left out.
        if (piece[k].colour == White) outline.push_back(v.Col_Draft_Count + k + 1);
    }
    if (outlines) *outlines = {outline};
    // The draft's points have been turned and mirrored, so it is given up; registering again needs
    // a new draft.
    v.Col_Draft_Count = 0;
    return Tailored_Written::Done;
}
