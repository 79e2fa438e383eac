// The two-piece shirt collar with stand of the automatic collar window: the stand drafted from
// the two neckline lengths (back and front neckline, centre-front line, the front extension
// with a square, chamfered or rounded tip, top edge and centre back), then the collar fall
// fitted by length to the stand's top edge. Everything is in centimetres; every run rebuilds the
// whole collar into the piece buffer, copies it into the converted-collar buffer and redraws the
// canvas.
//
// A run that an adjustment drives out of shape (a corner measured along a segment of no length,
// a curve through two equal points, a point that is not a finite number, an outer-edge point of
// the collar fall that cannot be found) shows the adjuster-limit message and keeps the last
// drafting: the converted collar, the canvas, the guides, Text1 and the kept points stay as
// they were.
#include <cmath>
#include <string>
#include <vector>

#include "core/basic/basic.h"
#include "core/geometry/outline_crossing.h"
#include "core/geometry/points.h"
#include "core/model/box_number.h"
#include "core/model/group_id.h"
#include "core/model/registers.h"
#include "generators/shirtcollar/Eri.h"
#include "generators/shirtcollar/Eri_table.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/font.h"

namespace {

constexpr double Degrees_Per_Radian = 57.2957763671875;
constexpr double Pi_Single = 3.1415927;
constexpr std::int16_t Outline_Colour = 15, Centre_Front_Colour = 8;
constexpr std::int16_t Message_Style = 70;  // information icon, Cancel / Try Again / Continue
constexpr int Fit_Move_Limit = 5000;       // 50 cm of 0.01 cm moves of the neck edge's end
constexpr float Fit_Step = 0.01f;
constexpr float Shortest_Corner_Leg = 0.001f;  // cm
constexpr float Round_Stand_Limit = 3.5f;      // a rounded tip up to this stand is one curve
constexpr int Fewest_Neck_Samples = 32;        // the outer edge is built on samples 5 .. 32

const char* const Limit_Title = "     <  >";
const char* const Limit_Text = "< 調整の限界点を超えました。調整を戻してください。>";

struct Pt {
    float x, y;
};

// Back neckline (0, 0) to the shoulder, before scaling to its length.
constexpr Pt Back_Template[] = {{0, 0}, {4.0f, 0}, {7.0f, 0.1f}, {9.0f, 0.24f}};
// The rounded front of a low stand, from F (T0) to R (T5), before scaling.
constexpr Pt Round_Front_Template[] = {{0, 0},         {-0.135f, -0.4921008f}, {-0.47f, -1.245204f},
                                       {-1.0f, -1.889306f}, {-1.974f, -2.353063f}, {-2.414f, -2.392f}};
constexpr float Round_Span_X = 2.414f, Round_Span_Y = 2.392f;
constexpr float Top_Span_X = 20.236f, Top_Span_Y = 1.128f;

// A drafting an adjustment has driven out of shape.
struct Out_Of_Shape {};

void Require_Finite(const Pt* pts, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) throw Out_Of_Shape{};
}

float Distance(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// p turned about o by `angle` radians.
Pt Turned(Pt p, Pt o, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double dx = p.x - o.x, dy = p.y - o.y;
    return {static_cast<float>(o.x + c * dx - s * dy), static_cast<float>(o.y + s * dx + c * dy)};
}

// What a run overwrites before it knows whether it succeeds.
struct Kept_Drafting {
    std::int16_t guide_count, line_counter, sel_count;
    std::vector<float> guides;
    float body_x, body_y, ext_x, ext_y, top_len;
    std::string text1;
};

// The window's routines the collar with stand drafts with, working on the window `w`.
class Stand_Drafting {
public:
    explicit Stand_Drafting(class Eri& w) : w_(w) {}

    // Ctrl points 0..n - 1 := pts (the point list of a curve and of the spline).
    static void Set_Ctrl(const Pt* pts, int n) {
        for (int i = 0; i < n; ++i) {
            Ctrl_X[i] = pts[i].x;
            Ctrl_Y[i] = pts[i].y;
        }
        Ctrl_Count = static_cast<std::int16_t>(n - 1);
    }
    // The spline through pts, its length (Curve_Len_Req is 1 throughout the drafting).
    float Length_Of(const Pt* pts, int n) {
        Set_Ctrl(pts, n);
        w_.Splin_Eri();
        return static_cast<float>(Len_Result);
    }
    // A curve line; one the spline cannot take (two equal points in a row) is out of shape.
    void Curve(const Pt* pts, int n, std::int16_t colour = Outline_Colour) {
        Require_Finite(pts, n);
        Length_Of(pts, n);
        w_.Gen_Attr[0] = colour;
        w_.Gen_Attr[3] = 1;
        Register();
    }
    void Straight(Pt a, Pt b, std::int16_t colour = Outline_Colour) {
        const Pt pts[] = {a, b};
        Require_Finite(pts, 2);
        w_.Reg_X[1] = a.x, w_.Reg_Y[1] = a.y, w_.Reg_X[2] = b.x, w_.Reg_Y[2] = b.y;
        Ctrl_Count = 2;
        w_.Gen_Attr[0] = colour;
        w_.Gen_Attr[3] = 0;
        Register();
    }
    void Guide(Pt a, Pt b) {
        if (w_.Guide_Count >= Eri::Guide_Capacity) return;
        const int i = ++w_.Guide_Count;
        w_.Guide_Npts[i] = 2;
        w_.Guide_X[i][1] = a.x, w_.Guide_Y[i][1] = a.y, w_.Guide_X[i][2] = b.x, w_.Guide_Y[i][2] = b.y;
    }
    // The point `distance` from `from` toward `to`, through line 0 of the piece buffer (never
    // handed over). A leg shorter than 0.001 cm has no direction to measure along.
    Pt Along(Pt from, Pt to, float distance) {
        if (!(Distance(from, to) >= Shortest_Corner_Leg) || !std::isfinite(distance)) throw Out_Of_Shape{};
        Piece_X[0][1] = from.x, Piece_Y[0][1] = from.y, Piece_X[0][2] = to.x, Piece_Y[0][2] = to.y;
        Aux_Count[0] = 2;
        const std::int16_t layer = Cur_Layer;
        Cur_Layer = 0;
        Idx_Point = 1;
        Dist_Arg = distance;
        try {
            w_.LX直線上に距離指定の点を求める();
        } catch (...) {
            Cur_Layer = layer;
            throw;
        }
        Cur_Layer = layer;
        return {Geo_RX, Geo_RY};
    }

private:
    void Register() {
        if (!w_.Register_Eri_Line(w_.Eri_Store_Count[2], w_.Reg_X, w_.Reg_Y)) throw Out_Of_Shape{};
    }

    class Eri& w_;
};

Kept_Drafting Keep(const class Eri& w) {
    Kept_Drafting k{w.Guide_Count, w.Eri_Store_Count[2], Sel_Count, {}, w.Body_Front_X, w.Body_Front_Y,
                    w.Ext_Top_X, w.Ext_Top_Y, w.Stand_Top_Len, w.Text1.Text()};
    for (int i = 1; i <= w.Guide_Count; ++i)
        for (int p = 1; p <= 2; ++p) {
            k.guides.push_back(w.Guide_X[i][p]);
            k.guides.push_back(w.Guide_Y[i][p]);
        }
    return k;
}

void Restore(class Eri& w, const Kept_Drafting& k) {
    w.Guide_Count = k.guide_count;
    std::size_t j = 0;
    for (int i = 1; i <= w.Guide_Count; ++i) {
        w.Guide_Npts[i] = 2;
        for (int p = 1; p <= 2; ++p) {
            w.Guide_X[i][p] = k.guides[j++];
            w.Guide_Y[i][p] = k.guides[j++];
        }
    }
    w.Eri_Store_Count[2] = k.line_counter;
    Sel_Count = k.sel_count;
    w.Body_Front_X = k.body_x, w.Body_Front_Y = k.body_y;
    w.Ext_Top_X = k.ext_x, w.Ext_Top_Y = k.ext_y;
    w.Stand_Top_Len = k.top_len;
    w.Text1.Text(k.text1);
}

void Limit_Message() {
    Work_Int = static_cast<std::int16_t>(platform::MsgBox(Limit_Text, Message_Style, Limit_Title));
}

// The drafting's two outlines by line number: the stand (lines 1 to `stand_end`, its
// centre-front line `centre_front` being no outline line) and the collar fall drafted after it
// (lines past `stand_end` up to `count`), when it was.
std::vector<std::vector<int>> Stand_And_Fall(int centre_front, int stand_end, int count) {
    std::vector<std::vector<int>> outlines(1);
    for (int i = 1; i <= stand_end; ++i)
        if (i != centre_front) outlines[0].push_back(i);
    if (count > stand_end) outlines.emplace_back();
    for (int i = stand_end + 1; i <= count; ++i) outlines[1].push_back(i);
    return outlines;
}

// A run out of shape: what it overwrote goes back, and the user is told to undo the adjustment.
void Keep_Last_Drafting(class Eri& w, const Kept_Drafting& kept) {
    Restore(w, kept);
    Curve_Len_Req = 0;
    Limit_Message();
}

}  // namespace

void Eri::実行_台衿() {
    const std::vector<std::string> texts = Read_Boxes(Stand_Boxes());
    const Kept_Drafting kept = Keep(*this);
    int centre_front = 0, stand_end = 0;
    try {
        Stand_Drafting d(*this);
        // A fresh piece with one new group for all its lines.
        Text1.Text("");
        Div_Count = 10;
        Curve_Len_Req = 1;
        Eri_Store_Count[2] = 0;
        Guide_Count = 0;
        Str_Buf.clear();
        New_Id_Prefixed();

        // Settings; the corner arrows only where there is a corner to move.
        Neck_Back_Cm = Box_Value(Text後衿みつ);
        Neck_Front_Cm = Box_Value(Text前衿みつ);
        Stand_CB_Width = Box_Value(c台衿BC巾);
        C1_BC_Width = Box_Value(c上衿BC巾);
        C1_Wing_Width = Box_Value(c上衿前巾);
        C1_Open_Width = Box_Value(c上衿開き巾);
        C1_Root_Angle = Box_Value(c付け根角度);
        Point_Angle = Box_Value(c衿先角度);
        const float SW = Stand_CB_Width;
        const bool round_front = Tool_Name == "丸" && SW <= Round_Stand_Limit;
        for (platform::Image* image : {&Img_持ち出し角Up, &Img_持ち出し角Down, &Img_持ち出し角Left, &Img_持ち出し角Right,
                                       &Img_カーブ始点Up, &Img_カーブ始点Down, &Img_カーブ終点Left, &Img_カーブ終点Right})
            image->Visible(!round_front);

        // Back neckline, scaled to its length about the centre back.
        Pt back[4];
        const float lb = d.Length_Of(Back_Template, 4);
        for (int i = 0; i < 4; ++i)
            back[i] = {Back_Template[i].x * Neck_Back_Cm / lb, Back_Template[i].y * Neck_Back_Cm / lb};
        d.Curve(back, 4);
        const Pt B = back[3];

        // Front neckline, scaled to its length and moved to the shoulder end.
        Pt front[6] = {{0, 0}, {1.5f, 0.15f}, {5.0f, 0.45f}, {8.5f, 0.65f}, {12.0f, 0.55f + Stand_Tip_Rise / 2},
                       {13.5f, 0.28f + Stand_Tip_Rise}};
        const float lf = d.Length_Of(front, 6);
        for (Pt& p : front) p = {p.x * Neck_Front_Cm / lf + B.x, p.y * Neck_Front_Cm / lf + B.y};
        const Pt F = front[5];

        // Centre front: where the vertical Front_Ext before F meets the front neckline.
        d.Length_Of(front, 6);
        for (int i = 1; i <= Curve_Count; ++i) {
            Path_X[2][i] = Curve_X[i];
            Path_Y[2][i] = Curve_Y[i];
        }
        Path_Count[2] = Curve_Count;
        Path_X[1][1] = Path_X[1][2] = F.x - Front_Ext;
        Path_Y[1][1] = -100;
        Path_Y[1][2] = 100;
        Path_Count[1] = 2;
        交点計算式を現実的に応用する方法_sub();
        if (Work_Int < 1) throw Out_Of_Shape{};
        const Pt C{Cross_X, Cross_Y};
        front[4] = C;
        d.Curve(front, 6);

        // Centre-front line up to R, the top of the stand on the centre front.
        const double theta1 = -(100 + Root_Tilt) / Degrees_Per_Radian;
        const float rise = 0.92f * SW + Root_Rise;
        const Pt R{static_cast<float>(C.x + rise * std::cos(theta1)), static_cast<float>(C.y + rise * std::sin(theta1))};
        Body_Front_X = R.x;
        Body_Front_Y = R.y;
        d.Straight(C, R, Centre_Front_Colour);
        centre_front = Eri_Store_Count[2];

        // E, the top corner of the extension.
        const double theta2 = -(100 + Root_Tilt + Ext_Tilt) / Degrees_Per_Radian;
        const float ext = 0.85f * SW + Root_Rise + Ext_Rise;
        const Pt E{static_cast<float>(F.x + ext * std::cos(theta2)), static_cast<float>(F.y + ext * std::sin(theta2))};
        Ext_Top_X = E.x;
        Ext_Top_Y = E.y;

        // The extension's front and top edges and the tip.
        if (Tool_Name == "角") {
            d.Straight(F, E);
            d.Straight(E, R);
        } else if (!round_front) {
            const float corner = 0.666f * (E.x - R.x);
            const Pt S1 = d.Along(F, E, Distance(F, E) - corner + Corner_Start_Adj);
            d.Straight(F, S1);
            d.Guide(S1, E);
            const Pt S2 = d.Along(E, R, corner - Corner_End_Adj);
            d.Guide(E, S2);
            d.Straight(S2, R);
            if (Tool_Name == "面取り") {
                d.Straight(S1, S2);
            } else {
                Geo_X1 = S1.x, Geo_Y1 = S1.y, Geo_X2 = E.x, Geo_Y2 = E.y, Geo_X3 = S2.x, Geo_Y3 = S2.y;
                三点構成の折線をカーブにする();
                Pt arc[8];
                const int picked[] = {1, 2, 3, 5, 7, 9, 11, 13};
                for (int i = 0; i < 8; ++i) arc[i] = {Aux_X[0][picked[i]], Aux_Y[0][picked[i]]};
                d.Curve(arc, 8);
            }
        } else {
            const float sx = (F.x - R.x) / Round_Span_X, sy = (F.y - R.y) / Round_Span_Y;
            Pt tip[6];
            for (int i = 0; i < 6; ++i)
                tip[i] = {F.x + sx * Round_Front_Template[i].x, F.y + sy * Round_Front_Template[i].y};
            d.Curve(tip, 6);
        }

        // Top edge from R to the centre-back top, its length the collar fall's target.
        const float sx = R.x / Top_Span_X, sy = (R.y + SW) / Top_Span_Y;
        const Pt top_template[] = {{Top_Span_X, Top_Span_Y}, {17.0f, 0.98f + Stand_Top_Curve},
                                   {12.5f, 0.59f + Stand_Top_Curve}, {7.0f, 0.11f}, {4.0f, 0.01f}, {0, 0}};
        Pt top[6];
        for (int i = 0; i < 6; ++i) top[i] = {sx * top_template[i].x, sy * top_template[i].y - SW};
        Stand_Top_Len = d.Length_Of(top, 6);
        if (!std::isfinite(Stand_Top_Len)) throw Out_Of_Shape{};
        Text1.Text(Eri_Signed(Stand_Top_Len));
        d.Curve(top, 6);

        // Centre back of the stand.
        d.Straight({0, -SW}, {0, 0});
        stand_end = Eri_Store_Count[2];

        // The collar fall.
        実行_羽衿();
    } catch (const Out_Of_Shape&) {
        Keep_Last_Drafting(*this, kept);
        return;
    } catch (const Toolkit_Error&) {
        Keep_Last_Drafting(*this, kept);
        return;
    }

    // The piece lines become the converted collar and are shown. Lines that fold back or cross
    // themselves, and a stand or collar fall whose outline does not close or crosses itself (a
    // chamfer starting beyond the neckline's end on a low stand, an outer edge thrown under the
    // neck edge by a low rise), are refused with the range message, as the collar without stand
    // is: the last drafting stays. The two are checked apart: the collar fall overlaps the stand.
    const int n = Eri_Store_Count[2] < Conv_Lines ? Eri_Store_Count[2] : Conv_Lines;
    const std::vector<std::vector<int>> outlines = Stand_And_Fall(centre_front, stand_end, n);
    if (!Piece_Buffer_Drafted_Sound(n, outlines)) {
        Restore(*this, kept);
        Curve_Len_Req = 0;
        Collar1_Failure();
        return;
    }
    Conv_Count = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        Conv_Npts[i] = Aux_Count[i];
        for (int p = 1; p <= Aux_Count[i] && p <= Conv_Points; ++p) {
            Conv_X[i][p] = Piece_X[i][p];
            Conv_Y[i][p] = Piece_Y[i][p];
        }
        for (int s = 0; s < 7; ++s) Conv_Attr[i][s] = Piece_Attr[i][s];
        Conv_Name[i] = Piece_Name[i];
    }
    Sel_Count = static_cast<std::int16_t>(n);
    Conv_Outlines = outlines;
    Drafted_Stand = texts;
    Curve_Len_Req = 0;
    Disp_全図形_Auto();
}

void Eri::実行_羽衿() {
    Stand_Drafting d(*this);
    const Pt R{Body_Front_X, Body_Front_Y};
    const float B = Neck_Back_Cm, SW = Stand_CB_Width;

    // The neck edge must rise less than the stand's top is long behind the shoulder.
    const float reach = Body_Front_X - Neck_Back_Cm;
    if (!(reach > C1_Open_Width)) {
        Collar1_Failure();
        return;
    }

    // P1: the back rise level meets the circle about R through the shoulder's reach.
    const float rise_y = R.y - C1_Open_Width;
    Box_X1 = 0, Box_Y1 = rise_y, Box_X2 = 2 * R.x, Box_Y2 = rise_y;
    Pt_X0 = R.x, Pt_Y0 = R.y;
    Radius = reach;
    if (!Circle_Line()) throw Out_Of_Shape{};
    const Pt P1{Pt_X1, Pt_Y1};
    d.Guide({0, P1.y}, P1);
    d.Guide(P1, R);

    // The first neck edge, its centre-back end moved 0.01 cm at a time until its length
    // reaches the stand's top edge (at most 5,000 moves; the last curve is kept).
    const float k = SW > 3.0f ? 0.14f : 0.055f;
    Pt N0{0, rise_y};
    const Pt N1{0.7f * B, N0.y + k * SW};
    const Pt N2{(P1.x + R.x) / 2, (P1.y + R.y) / 2 + C1_NeckPt1_DY};
    Pt neck[] = {N0, N1, N2, R};
    float length = d.Length_Of(neck, 4);
    const float step = length > Stand_Top_Len ? Fit_Step : -Fit_Step;
    const auto short_of_target = [&] { return step > 0 ? length > Stand_Top_Len : length < Stand_Top_Len; };
    for (int moves = 0; moves < Fit_Move_Limit && short_of_target(); ++moves) {
        neck[0].x += step;
        length = d.Length_Of(neck, 4);
    }
    N0 = neck[0];

    // The fitted length.
    Text1.Text(Eri_Signed(length) + "上衿");

    // The neck edge with the extra point taken along the fitted curve.
    Aux_Count[0] = Curve_Count;
    for (int i = 1; i <= Curve_Count; ++i) {
        Aux_X[0][i] = Curve_X[i];
        Aux_Y[0][i] = Curve_Y[i];
    }
    Eri_Cut_Len = 1.2f * B + C1_NeckPt2_DY;
    DLX曲線上に距離指定の点を求める();
    const Pt neck_edge[] = {N0, N1, {Geo_RX + C1_EdgePt2_DY, Geo_RY}, N2, R};
    d.Curve(neck_edge, 5);  // leaves its samples K1..Kn in the curve buffer
    const int n = Curve_Count;
    if (n < Fewest_Neck_Samples) throw Out_Of_Shape{};
    std::vector<Pt> K(n + 1);
    for (int i = 1; i <= n; ++i) K[i] = {Curve_X[i], Curve_Y[i]};

    // Front edge: leaves R at the root angle from the neck edge, C1_Wing_Width long.
    const double root = (C1_Root_Angle - 360) * Pi_Single / 180;
    const Pt V1 = Turned(K[n], R, root), V2 = Turned(K[n - 2], R, root);
    const Pt Pc = d.Along(V1, V2, C1_Wing_Width);
    d.Straight(V1, Pc);

    // The outer edge leaves the collar point at the point angle from the front edge.
    const Pt D = d.Along(Pc, V1, (Pc.x - N0.x - B) * 0.2f);
    const Pt W = Turned(D, Pc, (Point_Angle - 360) * Pi_Single / 180);

    // Outer-edge points at the collar width, normal to the neck edge.
    const auto normal = [&](Pt from, Pt to, float width) {
        Geo_X1 = from.x, Geo_Y1 = from.y, Geo_X2 = to.x, Geo_Y2 = to.y;
        Dist_Arg = width;
        Work_Flag = 1;
        Pt_Quadrant();
        return Pt{Geo_RX, Geo_RY};
    };
    const Pt G1 = normal(K[30], K[32], C1_BC_Width + C1_EdgePt1_DY);
    d.Guide(G1, K[30]);
    const Pt G2 = normal(K[13], K[15], C1_BC_Width + C1_EdgePt2_DY);
    d.Guide(G2, K[13]);
    const Pt G3 = normal(K[5], K[8], C1_BC_Width + C1_EdgePt3_DY);
    // An outer-edge point that cannot be found would throw the outer edge to the origin,
    // across the neck edge: the adjustment is out of shape.
    if (G3.x == 0 && G3.y == 0) throw Out_Of_Shape{};
    d.Guide(G3, K[5]);

    // Outer edge and centre back.
    const Pt back_top{N0.x, N0.y - C1_BC_Width};
    const Pt outer[] = {Pc, W, G1, G2, G3, back_top};
    d.Curve(outer, 6);
    d.Straight(back_top, N0);
}
