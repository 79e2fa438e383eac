// The shirt collar without stand of the automatic collar window: one piece whose neck edge is
// fitted to the back plus front neckline, its front edge and collar point turned by the root
// and point angles, a 1 cm seam allowance all round (none on the centre back) and a 15 mm
// notch at the shoulder point, turned into the eleven lines of the converted collar. A
// drafting that is not sound is refused with the range message and the last one stays.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/points.h"
#include "core/model/box_number.h"
#include "core/model/group_id.h"
#include "core/model/registers.h"
#include "garment/marks.h"
#include "garment/notch.h"
#include "generators/shirtcollar/Eri.h"
#include "generators/shirtcollar/Eri_table.h"
#include "generators/toolkit/mark_members.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

constexpr float Min_Back = 7, Min_Front = 9, Min_Root_Angle = 80, Min_Point_Angle = 46;  // box lower limits
constexpr float Fit_Step = 0.01f;     // cm the centre-back end moves a pass
constexpr int Fit_Passes = 5000;      // at most 50 cm of moving
constexpr float Neck_Bow = 0.12f;     // the neck edge's bow off the chord near the front
constexpr int Turn_Steps = 141;       // an angle is applied as 141 turns of a 140th of it
constexpr double Radians_Per_Degree = 3.1415927 / 180;
constexpr float Seam_Width = 1.0f;
constexpr float Seam_Drop = 3.0f;     // the seam sources lie this far toward -Y
constexpr int Seam_Layer = 1;
constexpr float Notch_Side = 1.0f;    // the notch's ring lies toward the neck, 1 cm below
constexpr std::int16_t Collar_Colour = 15, Seam_Colour = 14, Notch_Colour = 11;

struct Pt {
    float x, y;
};

// The converted collar's outline (lines 1 to 5) and seam line (6 to 10), each closed.
const std::vector<std::vector<int>> Flat_Outlines = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};

// p turned about o by `steps` turns of `degrees` each, every turn from the last one's result.
Pt Turned(Pt p, Pt o, double degrees, int steps) {
    const double a = degrees * Radians_Per_Degree, c = std::cos(a), s = std::sin(a);
    for (int k = 0; k < steps; ++k) {
        const double dx = double(p.x) - o.x, dy = double(p.y) - o.y;
        p = {float(o.x + c * dx - s * dy), float(o.y + s * dx + c * dy)};
    }
    return p;
}

// A box holding less than `limit` is given the limit's text.
template <class Box>
void Lower_Limit(Box& box, float limit) {
    if (basic::Val(box.Text()) < limit) box.Text(basic::CStr(limit));
}

// Piece line n := the points (cm).
void Piece_Line(int n, std::initializer_list<Pt> pts) {
    int p = 0;
    for (const Pt& q : pts) {
        ++p;
        Piece_X[n][p] = q.x;
        Piece_Y[n][p] = q.y;
    }
    Aux_Count[n] = static_cast<std::int16_t>(p);
}

}  // namespace

void Eri::実行_ハマ衿() {
    // Every box is read before a low one is raised to its limit: a text without a number is
    // refused, not taken for 0 and raised.
    Read_Boxes(Flat_Boxes());
    Lower_Limit(Text後衿みつ, Min_Back);
    Lower_Limit(Text前衿みつ, Min_Front);
    Lower_Limit(cハマ付け根角度, Min_Root_Angle);
    Lower_Limit(cハマ衿先角度, Min_Point_Angle);
    Neck_Back_Cm = Box_Value(Text後衿みつ);
    Neck_Front_Cm = Box_Value(Text前衿みつ) - Front_Ext;
    const std::vector<std::string> texts = Read_Boxes(Flat_Boxes());
    C1_BC_Width = Box_Value(cハマ上衿BC巾);
    C1_Wing_Width = Box_Value(c上衿前巾);
    C1_Open_Width = Box_Value(cハマ上衿開き巾);
    C1_Root_Angle = Box_Value(cハマ付け根角度);
    Point_Angle = Box_Value(cハマ衿先角度);
    const float B = Neck_Back_Cm, Fr = Neck_Front_Cm, O = C1_Open_Width;

    // The neck edge's back rise meets the front neckline's circle only below its radius;
    // otherwise the last drafting stays.
    const Pt F{Fr + B, 0};
    Box_X1 = 0, Box_Y1 = -O, Box_X2 = 2 * B, Box_Y2 = -O;
    Pt_X0 = F.x, Pt_Y0 = F.y;
    Radius = Fr;
    if (O >= Fr || !Circle_Line()) {
        Collar1_Failure();
        return;
    }
    const Pt P1{Pt_X1, Pt_Y1};

    // A drafting whose neck edge cannot be fitted, or whose outline or seam line does not close
    // or crosses itself, is refused like an opening past the radius: the last drafting stays.
    const Kept_Conversion kept = Keep_Conversion();
    bool sound = true;
    Div_Count = 10;
    Eri_Store_Count[2] = 0;
    Guide_Count = 0;
    New_Id_Prefixed();  // drawn for the drafting; the lines of this collar do not carry it
    try {
        // Neck edge, shortened by moving its centre-back end until it is no longer than the
        // neckline.
        const Pt M{(P1.x + F.x) / 2, (P1.y + F.y) / 2};
        Geo_X1 = P1.x, Geo_Y1 = P1.y, Geo_X2 = M.x, Geo_Y2 = M.y;
        Dist_Arg = Neck_Bow;
        Work_Flag = 3;
        Pt_Quadrant();
        const Pt N[] = {{0, -O}, {P1.x / 4, -O}, {P1.x / 2, -O}, {Geo_RX, Geo_RY}, F};
        for (int i = 0; i < 5; ++i) Ctrl_X[i] = N[i].x, Ctrl_Y[i] = N[i].y;
        Ctrl_Count = 4;
        Curve_Len_Req = 1;
        Splin_Eri();
        const float neckline = B + Fr;
        for (int pass = 0; pass < Fit_Passes && static_cast<float>(Len_Result) > neckline; ++pass) {
            Ctrl_X[0] += Fit_Step;
            Splin_Eri();
        }
        const double fitted = Len_Result;
        if (static_cast<float>(fitted) > neckline) throw Toolkit_Error("the neck edge does not fit the neckline");

        // The shoulder point: the back neckline's length along the fitted edge.
        const int n = Curve_Count;
        for (int i = 1; i <= n; ++i) Aux_X[0][i] = Curve_X[i], Aux_Y[0][i] = Curve_Y[i];
        Aux_Count[0] = static_cast<std::int16_t>(n);
        Eri_Cut_Len = B;
        DLX曲線上に距離指定の点を求める();
        const Pt S{Geo_RX, Geo_RY};
        const auto K = [](int i) { return Pt{Curve_X[i], Curve_Y[i]}; };
        const Pt K1 = K(1), Kn = K(n);
        Piece_Line(1, {K1, K(20), K(22), K(25), S});
        Piece_Line(2, {S, K(30), K(32), K(37), Kn});

        // Front edge: toward (B, -O) turned about the front end by the root angle.
        const Pt V = Turned({B, -O}, Kn, C1_Root_Angle / 140, Turn_Steps);
        Piece_Line(0, {Kn, V});
        Cur_Layer = 0;
        Idx_Point = 1;
        Dist_Arg = C1_Wing_Width;
        LX直線上に距離指定の点を求める();
        const Pt Pc{Geo_RX, Geo_RY};
        Piece_Line(3, {Kn, Pc});

        // Outer edge: out of the collar point at the point angle, into the centre back along X.
        const Pt W = Turned(Kn, Pc, Point_Angle / 140, Turn_Steps);
        const Pt Ocb{K1.x, K1.y - C1_BC_Width};
        const auto Along = [&](float t) { return Pt{Pc.x + t * (W.x - Pc.x), Pc.y + t * (W.y - Pc.y)}; };
        Piece_Line(4, {Pc, Along(0.5f), Along(0.75f), W, {Ocb.x + 1.5f, Ocb.y}, {Ocb.x + 1.0f, Ocb.y},
                       {Ocb.x + 0.5f, Ocb.y}, Ocb});
        Piece_Line(5, {Ocb, K1});

        // The seam allowance of the five lines, moved 3 cm toward -Y, from the drafting's own
        // item list.
        constexpr int Items = 5;
        constexpr bool Curve[Items + 1] = {false, true, true, false, true, false};
        Eri_SA_Count[Seam_Layer] = Items;
        Eri_SA_Corner[Seam_Layer][0] = 0;
        for (int e = 1; e <= Items; ++e) {
            Eri_SA_Curve[Seam_Layer][e] = Curve[e] ? 1 : 0;
            Eri_SA_Src_Npts[Seam_Layer][e] = Aux_Count[e];
            for (int p = 1; p <= Aux_Count[e]; ++p) {
                Eri_SA_Src_X[Seam_Layer][e][p] = Piece_X[e][p];
                Eri_SA_Src_Y[Seam_Layer][e][p] = Piece_Y[e][p] - Seam_Drop;
            }
            const float w = e == Items ? 0 : Seam_Width;
            Eri_SA_Width[Seam_Layer][e][1] = w;
            Eri_SA_Width[Seam_Layer][e][2] = w;
            Eri_SA_Corner[Seam_Layer][e] = 0;
        }
        Cur_Layer = Seam_Layer;
        A0縫代の平行線処理();
        // Shown after the offset, whose corner closing reports into the same box; in single
        // precision, as the fit compares it, so that the text fits the box.
        Text1.Text(Eri_Signed(static_cast<float>(fitted)) + "衿廻りの長さ");
        Data変換_ハマ衿();
        sound = Conversion_Sound(Flat_Outlines);
    } catch (const Toolkit_Error&) {
        sound = false;
    }
    if (sound) {
        Drafted_Flat = texts;
        Conv_Outlines = Flat_Outlines;
    } else {
        Put_Back(kept);
        Collar1_Failure();
    }
    Curve_Len_Req = 0;
    Disp_全図形_Auto();
}

void Eri::Data変換_ハマ衿() {
    const int l = Seam_Layer;
    // Point k of offset line j; points past its end read as (0, 0).
    const auto O = [&](int j, int k) {
        return k <= std::lround(Eri_SA_Npts[l][j]) ? Pt{Eri_SA_X[l][j][k], Eri_SA_Y[l][j][k]} : Pt{0, 0};
    };
    const auto Set = [&](int i, std::int16_t colour, bool curve, std::int16_t slot4) {
        for (auto& slot : Conv_Attr[i]) slot = 0;
        Conv_Attr[i][0] = colour;
        Conv_Attr[i][3] = curve ? 1 : 0;
        Conv_Attr[i][4] = slot4;
        Conv_Name[i].clear();
    };
    const auto Points = [&](int i, std::initializer_list<Pt> pts) {
        int p = 0;
        for (const Pt& q : pts) ++p, Conv_X[i][p] = q.x, Conv_Y[i][p] = q.y;
        Conv_Npts[i] = static_cast<std::int16_t>(p);
    };
    constexpr bool Curve[] = {false, true, true, false, true, false};
    for (int i = 1; i <= 5; ++i) {
        const int n = Eri_SA_Src_Npts[l][i];
        for (int p = 1; p <= n; ++p) Conv_X[i][p] = Eri_SA_Src_X[l][i][p], Conv_Y[i][p] = Eri_SA_Src_Y[l][i][p];
        Conv_Npts[i] = static_cast<std::int16_t>(n);
        Set(i, Collar_Colour, Curve[i], 0);
    }
    // The seams: the straight ones whole, the curved ones through chosen offset points.
    for (int j : {3, 5}) {
        const int n = std::min<int>(std::lround(Eri_SA_Npts[l][j]), Conv_Points);
        for (int p = 1; p <= n; ++p) Conv_X[j + 5][p] = Eri_SA_X[l][j][p], Conv_Y[j + 5][p] = Eri_SA_Y[l][j][p];
        Conv_Npts[j + 5] = static_cast<std::int16_t>(n);
    }
    const Pt o1 = O(1, 1);
    // The back neck seam leaves the centre back square to it.
    Points(6, {o1, {O(1, 5).x, o1.y}, {O(1, 10).x, o1.y}, O(1, 15), O(1, 24), O(2, 1)});
    Points(7, {O(2, 1), O(2, 10), O(2, 20), O(2, 30), O(2, 41)});
    Points(9, {O(4, 1), O(4, 10), O(4, 20), O(4, 30), O(4, 32), O(4, 35), O(4, 38), O(4, 40), O(4, 41), O(5, 1)});
    for (int i = 6; i <= 10; ++i) Set(i, Seam_Colour, i != 8 && i != 10, 2);
    Conv_Count = 11;

    // The notch at the shoulder point, where lines 1 and 2 meet, its ring toward the neck.
    const int last = Conv_Npts[1];
    Off_X[0][1] = Conv_X[1][last - 1], Off_Y[0][1] = Conv_Y[1][last - 1];
    Off_X[0][2] = Conv_X[1][last], Off_Y[0][2] = Conv_Y[1][last];
    Off_X[0][3] = Conv_X[2][2], Off_Y[0][3] = Conv_Y[2][2];
    Off_Count[0] = 3;
    Mouse_X = Off_X[0][2];
    Mouse_Y = Off_Y[0][2] + Notch_Side;
    Cur_Point = 2;
    Notch_Make();
    // The mark kind travels in Tool_Name; the stand's tip shape held there is kept.
    const std::string tip_shape = Tool_Name;
    Tool_Name = "合印_15mm";
    Auto_ノッチ作成();
    Tool_Name = tip_shape;
    int p = 0;
    for (int k = 1; k <= Mark_Npts && k <= Conv_Points; ++k) ++p, Conv_X[11][p] = Ctrl_X[k], Conv_Y[11][p] = Ctrl_Y[k];
    Conv_Npts[11] = static_cast<std::int16_t>(p);
    Set(11, Notch_Colour, false, 2);
}

void Eri::Auto_ノッチ作成() { Notch_Shape_At(Off_X[0][2], Off_Y[0][2]); }
