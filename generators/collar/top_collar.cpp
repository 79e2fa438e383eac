/*
 * Turns the outline of an under collar into a top collar and passes it on as a piece. The steps
 * run in order and share the program-wide tables: 外周線抽出_衿 chains the white working lines into
 * outline items of layer 2 and leaves their count in Sel_Count, Top_Collar_Draft overwrites the
 * working lines from those items and reshapes them, and Top_Collar_Hand_Over copies the result
 * into the piece buffer. Y grows downward, so raising a line subtracts from its Y. The draft
 * addresses lines by number, which relies on the chain's fixed starting corner and direction.
 */
#include "generators/collar/top_collar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/offset.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "garment/sub_line_table.h"
#include "generators/collar/frill.h"
#include "render/line_render.h"

namespace {

constexpr int Colour_Slot = 0, Kind_Slot = 2, Curve_Slot = 3;
constexpr std::int16_t White = 15;
constexpr int Outline_Lines = 50;
constexpr float Far = 100000000.0f;
constexpr float Start_Offset = 100;     // the chain starts this far right of and below the corner
constexpr float Side_Point = 10000;     // the set-back's side point: 1 cm right or above
constexpr float Pivot_Offset = 25000;   // the slashes' pivots: 2.5 cm either side of line 2
constexpr double Pi = 3.141592653589793;
constexpr const char* Blank_Name = "        ";

float Read(const std::string& text) { return basic::Val_Single(text); }

// In reverse order target point j takes source point n + 1 - j, so of 5 points the first takes the
// fifth. Attributes, group and name are copied as they are either way.
void Copy_Layer_Line(int from_layer, int from, int to_layer, int to, bool reversed) {
    const int n = std::clamp<int>(Line_Npts[from_layer][from], 0, Point_Capacity);
    Line_Npts[to_layer][to] = std::int16_t(n);
    for (int j = 1; j <= n; ++j) {
        const int s = reversed ? n + 1 - j : j;
        Line_X[to_layer][to][j] = Line_X[from_layer][from][s];
        Line_Y[to_layer][to][j] = Line_Y[from_layer][from][s];
    }
    for (int s = 0; s < 7; ++s) Line_Attr[to_layer][to][s] = Line_Attr[from_layer][from][s];
    Line_Group[to_layer][to] = Line_Group[from_layer][from];
    Line_Name[to_layer][to] = Line_Name[from_layer][from];
}

// Working line `line` offset by `width` to the side of (sx, sy).
void Set_Back(int line, float width, float sx, float sy) {
    const int n = Sub_Npts[line];
    // Offset_Polyline works on shared registers: the width, polyline 0 with its count, and a point
    // in Mouse_X/Mouse_Y that picks the side. Its result is read from auxiliary polyline 1, so
    // whatever that slot held is lost.
    Offset_W = width;
    Off_Count[0] = std::int16_t(n);
    for (int j = 1; j <= n; ++j) {
        Off_X[0][j] = Sub_X[line][j];
        Off_Y[0][j] = Sub_Y[line][j];
    }
    Mouse_X = sx;
    Mouse_Y = sy;
    Cur_Line = 0;
    Offset_Polyline();
    for (int j = 1; j <= n; ++j) {
        Sub_X[line][j] = Aux_X[1][j];
        Sub_Y[line][j] = Aux_Y[1][j];
    }
    Sub_Attr[line][Colour_Slot] = White;
}

// One slash: the points right of the pivot on lines 1..5 turned about it so that the outer edge
// opens by the slash's value (display unit).
void Slash(const std::string& text, float f, int centre_back, float pivot_dx) {
    Input_Raw = Read(text) * double(Units_Per_Cm);
    Unit_To_Cm();
    // Negating the input makes a positive slash value end in a positive angle, which turns points
    // clockwise on screen because Y grows downward. A negative value turns them the other way.
    double chord = -Input_Model;
    const int cb = centre_back, last = Sub_Npts[cb];
    const double h = double(Sub_Y[cb][last]) - Sub_Y[cb][1];
    // The radius is (1 - f) times the centre back's height, the distance from the pivot's level to
    // the outer edge. The 0.001 below keeps the division by r defined when the centre back has no
    // height.
    double r = std::hypot(0.0, (Sub_Y[cb][last] - f * h) - Sub_Y[cb][1]);
    if (r == 0) r = 0.001;
    if (chord == 0) chord = 0.001;
    // Cosine law for two sides r and the base chord. A height of 80,000 with f = 0.3 gives r =
    // 56,000; a chord of 2,000 then gives t = 0.99936 and an angle of about 0.0357 radian, or 2
    // degrees.
    const double t = (r * r + r * r - chord * chord) / (2 * r * r);
    double angle;
    // This case is split off because the square root in the last branch would be a zero divisor. A
    // slash value of 0 ends here at ordinary sizes, as its substitute chord of 0.001 vanishes in
    // rounding.
    if (t == 1)
        angle = 0;
    else if (t <= -0.9999991)  // also past the circle's diameter, where no angle exists
        angle = Pi;
    else
        angle = Pi / 2 - std::atan(t / std::sqrt(1 - t * t));
    const double a = chord >= 0 ? -angle : angle;
    const double px = Sub_X[2][1] + pivot_dx, py = Sub_Y[2][1] - f * h;
    const double cs = std::cos(a), sn = std::sin(a);
    for (int line = 1; line <= 5; ++line)
        for (int j = 1; j <= Sub_Npts[line]; ++j) {
            // Both old coordinates are taken before either is written, since each result needs the
            // pair. Points at or left of the pivot stay where they are.
            const double x = Sub_X[line][j], y = Sub_Y[line][j];
            if (x <= px) continue;
            Sub_X[line][j] = float((x - px) * cs - (y - py) * sn + px);
            Sub_Y[line][j] = float((y - py) * cs + (x - px) * sn + py);
        }
}

}  // namespace

void Working_Line_End_Move(int line, bool first, float dx, float dy) {
    if (line < 1 || line > Sub_Line_Capacity) return;
    const int n = std::clamp<int>(Sub_Npts[line], 0, Sub_Point_Capacity);
    if (n < 1) return;
    float* xs = Sub_X[line];
    float* ys = Sub_Y[line];
    const auto reverse = [&] {
        std::reverse(&xs[1], &xs[1] + n);
        std::reverse(&ys[1], &ys[1] + n);
    };
    // Reversing makes the moved end point 1 in both cases, so one loop serves; the order is
    // restored at the end.
    if (!first) reverse();
    const float chord = std::hypot(xs[n] - xs[1], ys[n] - ys[1]);
    for (int i = 1; i <= n; ++i) {
        // Points at distances 0, 4 and 10 from the moved end get shares 1, 0.6 and 0, so a move of
        // 5 shifts the middle one by 3. The last point keeps share 0.
        float share = 0;
        // Ends that coincide give no share along the line: only the moved end moves.
        if (i < n) share = chord > 0 ? 1 - std::hypot(xs[i] - xs[1], ys[i] - ys[1]) / chord : (i == 1 ? 1.0f : 0.0f);
        // Results go to scratch first, because the later distances are still measured from the
        // unmoved point 1.
        Aux_X[0][i] = xs[i] + share * dx;
        Aux_Y[0][i] = ys[i] + share * dy;
    }
    for (int i = 1; i <= n; ++i) {
        xs[i] = Aux_X[0][i];
        ys[i] = Aux_Y[0][i];
    }
    if (!first) reverse();
}

void 外周線抽出_衿(const Collar_Values& v) {
    Sel_Count = 0;
    int source[Outline_Lines + 1] = {};
    for (int i = 1; i <= v.Col_Line_Count; ++i) {
        if (Sub_Attr[i][Colour_Slot] != White || Sub_Attr[i][Kind_Slot] != 0) continue;
        if (Sel_Count >= Outline_Lines) continue;
        const int k = ++Sel_Count;
        source[k] = i;
        const int n = std::clamp<int>(Sub_Npts[i], 0, Point_Capacity);
        Aux_Count[k] = std::int16_t(n);
        for (int j = 1; j <= n; ++j) {
            Aux_X[k][j] = Sub_X[i][j];
            Aux_Y[k][j] = Sub_Y[i][j];
        }
        for (int s = 0; s < 7; ++s) Piece_Attr[k][s] = Sub_Attr[i][s];
        Piece_Name[k] = Sub_Name[i];
    }
    // The corner is taken over every working line, not just the white ones gathered above.
    float min_x = Far, max_y = -Far;
    for (int i = 1; i <= v.Col_Line_Count; ++i)
        for (int j = 1; j <= Sub_Npts[i]; ++j) {
            min_x = std::min(min_x, Sub_X[i][j]);
            max_y = std::max(max_y, Sub_Y[i][j]);
        }
    const float sx = min_x + Start_Offset, sy = max_y + Start_Offset;

    const int m = Sel_Count;
    Line_Count[2] = std::int16_t(m);
    Gather_Count = std::int16_t(m);
    for (int k = 1; k <= m; ++k) {
        Line_Npts[2][k] = Aux_Count[k];
        for (int j = 1; j <= Aux_Count[k]; ++j) {
            Line_X[2][k][j] = Aux_X[k][j];
            Line_Y[2][k][j] = Aux_Y[k][j];
        }
        for (int s = 0; s < 7; ++s) Line_Attr[2][k][s] = Piece_Attr[k][s];
        Line_Group[2][k] = Sub_Group[source[k]];
        Line_Name[2][k] = Piece_Name[k];
    }

    // The chain: from S, each next line the one with an end nearest the last point reached.
    Sel_Count = 0;
    bool used[Outline_Lines + 1] = {};
    float px = sx, py = sy;
    // Greedy walk without a distance limit: a gap is bridged to whichever unused line has the
    // nearest end. A line is entered backwards only when its last point is strictly nearer, so a
    // tie keeps its own direction. Lines without points are passed over, and the walk ends when
    // none is left.
    for (int c = 1; c <= m; ++c) {
        float best_first = Far, best_last = Far;
        int first_line = 0, last_line = 0;
        for (int k = 1; k <= m; ++k) {
            if (used[k] || Line_Npts[2][k] < 1) continue;
            const float df = std::hypot(Line_X[2][k][1] - px, Line_Y[2][k][1] - py);
            const int n = Line_Npts[2][k];
            const float dl = std::hypot(Line_X[2][k][n] - px, Line_Y[2][k][n] - py);
            if (df < best_first) best_first = df, first_line = k;
            if (dl < best_last) best_last = dl, last_line = k;
        }
        bool reversed = best_last < best_first;
        int take = reversed ? last_line : first_line;
        if (take == 0) break;
        if (reversed && Line_Attr[2][take][Kind_Slot] == 10) reversed = false;
        used[take] = true;
        Sel_List[++Sel_Count] = std::int16_t(take);
        Copy_Layer_Line(2, take, 0, c, reversed);
        if (reversed) {
            std::int16_t& kind = Line_Attr[0][c][Kind_Slot];
            if (kind == 3) kind = 1;
            else if (kind == 1) kind = 3;
        }
        px = Line_X[0][c][Line_Npts[0][c]];
        py = Line_Y[0][c][Line_Npts[0][c]];
    }
    const int count = Sel_Count;

    // Twice the signed area of the outline polygon.
    int n = 0;
    // Each line gives all its points but the last, which the next line's first point stands for;
    // the end of the last line is added afterwards.
    for (int c = 1; c <= count; ++c)
        for (int j = 1; j < Line_Npts[0][c] && n < Poly_Capacity; ++j) {
            ++n;
            Curve_X[n] = Line_X[0][c][j];
            Curve_Y[n] = Line_Y[0][c][j];
        }
    if (count > 0 && n < Poly_Capacity) {
        ++n;
        Curve_X[n] = Line_X[0][count][Line_Npts[0][count]];
        Curve_Y[n] = Line_Y[0][count][Line_Npts[0][count]];
    }
    double area = 0;
    // With Y downward a positive sum means clockwise: (0,0), (1,0), (1,1), (0,1) runs clockwise on
    // screen and gives 2.
    for (int k = 2; k <= n; ++k) area += double(Curve_X[k - 1]) * Curve_Y[k] - double(Curve_X[k]) * Curve_Y[k - 1];
    if (n > 0) area += double(Curve_X[n]) * Curve_Y[1] - double(Curve_X[1]) * Curve_Y[n];

    Item_Count[2] = std::int16_t(count);
    for (int t = 1; t <= count; ++t) {
        const int c = area > 0 ? count - t + 1 : t;
        const int np = Line_Npts[0][c];
        Item_Npts[2][t] = std::int16_t(np);
        for (int j = 1; j <= np; ++j) {
            const int s = area > 0 ? np + 1 - j : j;
            Item_X[2][t][j] = Line_X[0][c][s];
            Item_Y[2][t][j] = Line_Y[0][c][s];
        }
        Item_Attr[2][t][0] = Item_Attr[2][t][1] = Item_Attr[2][t][2] = 0;
        Item_Attr[2][t][Curve_Slot] = Line_Attr[0][c][Curve_Slot];
    }
}

bool Top_Collar_Draft(int variant, const Top_Collar_Texts& texts) {
    const int n = Item_Count[2];
    if ((variant == 1 && n != 6) || (variant == 2 && n != 5)) return false;
    for (int k = 1; k <= n; ++k) {
        Sub_Npts[k] = Item_Npts[2][k];
        for (int j = 1; j <= Item_Npts[2][k]; ++j) {
            Sub_X[k][j] = Item_X[2][k][j];
            Sub_Y[k][j] = Item_Y[2][k][j];
        }
        Sub_Attr[k][Colour_Slot] = White;
        Sub_Attr[k][Curve_Slot] = Item_Attr[2][k][Curve_Slot];
    }
    if (Sub_Npts[1] == 2) {
        const float ax = Sub_X[1][1], ay = Sub_Y[1][1], bx = Sub_X[1][2], by = Sub_Y[1][2];
        Sub_Npts[1] = 4;
        Sub_X[1][2] = ax + (bx - ax) / 3, Sub_Y[1][2] = ay + (by - ay) / 3;
        Sub_X[1][3] = ax + (bx - ax) * 4 / 5, Sub_Y[1][3] = ay + (by - ay) * 4 / 5;
        Sub_X[1][4] = bx, Sub_Y[1][4] = by;
    }
    const float roll = Read(texts.roll) * Units_Per_Cm;
    const float set_back = Read(texts.set_back) * Units_Per_Cm;
    // The outer lines: the back outer edge and the front one (variant 1), or the outer edge
    // and the centre-back side (variant 2); the centre back follows them.
    const int a = variant == 1 ? 4 : 3, b = a + 1, cb = b + 1;
    const int raised_to = variant == 1 ? 5 : 4;
    for (int line = 4; line <= raised_to; ++line)
        for (int j = 1; j <= Sub_Npts[line]; ++j) Sub_Y[line][j] -= roll;
    Working_Line_End_Move(3, false, Sub_X[4][1] - Sub_X[3][Sub_Npts[3]], Sub_Y[4][1] - Sub_Y[3][Sub_Npts[3]]);
    Set_Back(a, set_back, Sub_X[a][Sub_Npts[a]] + Side_Point, Sub_Y[a][Sub_Npts[a]]);
    Set_Back(b, set_back, Sub_X[b][Sub_Npts[b]], Sub_Y[b][Sub_Npts[b]] - Side_Point);
    {
        // The two set-backs moved the lines independently, so their common corner is found again
        // by crossing the last segment of a with the first segment of b. Both lines therefore need
        // at least two points.
        const int na = Sub_Npts[a];
        Geo_X1 = Sub_X[a][na - 1], Geo_Y1 = Sub_Y[a][na - 1];
        Geo_X2 = Sub_X[a][na], Geo_Y2 = Sub_Y[a][na];
        Geo_X3 = Sub_X[b][1], Geo_Y3 = Sub_Y[b][1];
        Geo_X4 = Sub_X[b][2], Geo_Y4 = Sub_Y[b][2];
        Line_Intersect();
        Sub_X[a][na] = Sub_X[b][1] = Cross_X;
        Sub_Y[a][na] = Sub_Y[b][1] = Cross_Y;
    }
    // The set-back also pulled the start of a off the line before it; this joins them again,
    // spreading the move along a and leaving the new corner alone.
    Working_Line_End_Move(a, true, Sub_X[a - 1][Sub_Npts[a - 1]] - Sub_X[a][1], Sub_Y[a - 1][Sub_Npts[a - 1]] - Sub_Y[a][1]);
    // The centre back's top rises by both allowances together, 0.2 and 0.3 cm giving 0.5 cm, and
    // the end of b is then set onto it.
    Sub_Y[cb][1] -= (Read(texts.set_back) + Read(texts.roll)) * Units_Per_Cm;
    Sub_X[b][Sub_Npts[b]] = Sub_X[cb][1];
    Sub_Y[b][Sub_Npts[b]] = Sub_Y[cb][1];
    // The slashes come last and in this order: the second measures and turns the lines as the
    // first left them.
    Slash(texts.slash1, 0.3f, cb, Pivot_Offset);
    Slash(texts.slash2, 0.4f, cb, -Pivot_Offset);
    return true;
}

void Top_Collar_Hand_Over(const Collar_Values& v) {
    // Reflection about the axis undoes the mirroring: with the axis at 100, an X of 30 becomes
    // 170.
    if (v.Col_Mirrored == -1)
        for (int k = 1; k <= Sel_Count; ++k)
            for (int j = 1; j <= Sub_Npts[k]; ++j) Sub_X[k][j] = 2 * v.Col_Axis_X - Sub_X[k][j];
    New_Unique_Id();
    std::string digits;
    // Digits are joined from slot 5 down to slot 1. The text keeps leading zeros that the numeric
    // group value drops: 00042 is group 42.
    for (int e = 5; e >= 1; --e) digits += char('0' + Id_Digits[e]);
    Group_Value = basic::Val_Single(digits);
    for (int k = 1; k <= Sel_Count; ++k) {
        const int n = std::clamp<int>(Sub_Npts[k], 0, Point_Capacity);
        Aux_Count[k] = std::int16_t(n);
        for (int j = 1; j <= n; ++j) {
            Piece_X[k][j] = Sub_X[k][j];
            Piece_Y[k][j] = Sub_Y[k][j];
        }
        for (int s = 0; s < 7; ++s) Piece_Attr[k][s] = Sub_Attr[k][s];
        Piece_Group[k] = Group_Value;
        Piece_Name[k] = k == 1 ? digits : std::string(Blank_Name);
    }
    // The selection names the layer-1 slots the piece will take, not the chain's layer-2 lines.
    for (int i = 1; i <= Sel_Count; ++i) Sel_List[i] = std::int16_t(Line_Count[1] + i);
    Collar_Piece_Arm();
}
