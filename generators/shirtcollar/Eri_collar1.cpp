// Collar 1 of the automatic collar window: its set-up from the picked necklines (neck measure,
// size class, lists and class defaults) and its drafting in centimetres (stand lines, the
// collar body spread open at the shoulder point, the slash angle and amount).
#include <cmath>
#include <cstring>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/offset.h"
#include "core/geometry/outline_crossing.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "generators/shirtcollar/Eri.h"
#include "render/font.h"
#include "generators/shirtcollar/Eri_table.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

constexpr float Neck_Divisor = 10000.0f;  // model units per cm, fixed whatever the settings say
constexpr float Stand_H = 3.0f;
constexpr float Body_Front_X0 = 20.0f, Body_Front_Y0 = 2.0f;
constexpr float Pass_Limit = 500;
constexpr float Lengthen_Step = 0.01f;
constexpr std::int16_t Line_Colour_15 = 15;
constexpr std::int16_t Message_Style = 70;
constexpr double Degrees_Per_Radian = 57.2957763671875;
constexpr float Pi_Single = 3.1415927f;
constexpr double Two_Pi_Single = 6.2831855;
// The stand's front end, from the end of its front neckline (cm).
constexpr float Front_End_X[] = {0, -0.2711094f, -0.7388f, -1.511681f, -2.024991f};
constexpr float Front_End_Y[] = {0, -0.8964313f, -1.668772f, -2.095372f, -(Stand_H + Body_Front_Y0)};
constexpr float Front_End_Back = 5.0f;

// A collar the values cannot draft is refused, not an error of the program: the title says so.
const char* const Refusal_Title = "     < 上衿は作図できません >";
const char* const Error_Text = "作図可能な範囲を超えた数値が入力されました。より小さい値を入力してください。";

struct Pt {
    float x, y;
};

// The point at distance d from `from` normal to the segment from -> to, on the outer (-Y)
// side: the side of larger X as Pt_Quadrant gives it, mirrored through `from` when that lands
// on the neck side (a level segment, or one leaning the other way).
Pt Outer_Normal(Pt from, Pt to, float d) {
    Geo_X1 = from.x;
    Geo_Y1 = from.y;
    Geo_X2 = to.x;
    Geo_Y2 = to.y;
    Dist_Arg = d;
    Work_Flag = 1;
    Pt_Quadrant();
    Pt r{Geo_RX, Geo_RY};
    if (r.y > from.y) r = {2 * from.x - r.x, 2 * from.y - r.y};
    return r;
}

}  // namespace

void Eri::衿1_Set() {
    Eri_Place_Collar1(*this);
    Neck_Girth_Cm = (Gen_Len2 + Gen_Len1) * 2 / Neck_Divisor;
    const Eri_Size_Class& c = Eri_Size_Class_Of(Neck_Girth_Cm);
    Cmd_Name = c.text;
    Lbl_首囲.Caption(Eri_Number(basic::Int(Neck_Girth_Cm * 100) / 100) + "Cm");
    Lbl_Job.Caption(Cmd_Name);
    Eri_Fill_Collar1_Lists(*this, Neck_Girth_Cm);
    if (c.preset) {
        c1_BC巾.Text(c.bc);
        c1_羽巾.Text(c.wing);
        c1_開き巾.Text(c.open);
        C1_EdgePt1_DY = c.edge_dy;
    }
}

void Eri::Register_Stage(std::int16_t group, std::int16_t npts, const char* label, const float* xs, const float* ys) {
    Stage_Group = group;
    Stage_Next_Npts = npts;
    Eri_Colour = Line_Colour_15;
    Stage_Next_Label = label;
    順路10_zoku登録();
    const int a = Eri_Store_Count[group];
    for (int p = 1; p <= npts; ++p) {
        Eri_Store_X[group][a][p] = xs[p - 1];
        Eri_Store_Y[group][a][p] = ys[p - 1];
    }
}

void Eri::Lengthen(float target) {
    while (static_cast<float>(Len_Result) < target) {
        Ctrl_X[0] -= Lengthen_Step;
        Splin_Eri();
        ++Work_Idx;
        if (Work_Idx > Pass_Limit) break;
    }
}

void Eri::衿_1() {
    // What the window shows and would hand over, kept so that a drafting the values cannot make
    // leaves the last sound collar in place.
    const auto kept_count = Eri_Store_Count;
    const auto kept_npts = Eri_Store_Npts;
    const auto kept_x = Eri_Store_X, kept_y = Eri_Store_Y;
    const auto kept_attr = Eri_Store_Attr;
    const auto kept_text = Eri_Store_Text;
    const auto kept_names = Stage_Name;
    const auto kept_outline = Collar1_Outline;
    const std::int16_t kept_guides = Guide_Count;
    struct {
        decltype(Guide_Npts) npts;
        decltype(Guide_X) x, y;
    } kept_guide;
    std::memcpy(kept_guide.npts, Guide_Npts, sizeof Guide_Npts);
    std::memcpy(kept_guide.x, Guide_X, sizeof Guide_X);
    std::memcpy(kept_guide.y, Guide_Y, sizeof Guide_Y);
    const auto Refuse = [&] {
        Eri_Store_Count = kept_count;
        Eri_Store_Npts = kept_npts;
        Eri_Store_X = kept_x, Eri_Store_Y = kept_y;
        Eri_Store_Attr = kept_attr;
        Eri_Store_Text = kept_text;
        Stage_Name = kept_names;
        Collar1_Outline = kept_outline;
        Guide_Count = kept_guides;
        std::memcpy(Guide_Npts, kept_guide.npts, sizeof Guide_Npts);
        std::memcpy(Guide_X, kept_guide.x, sizeof Guide_X);
        std::memcpy(Guide_Y, kept_guide.y, sizeof Guide_Y);
        Collar1_Failure();
    };
    try {
        const std::vector<std::string> texts = Read_Boxes(Collar1_Boxes());
        C1_BC_Width = Box_Value(c1_BC巾);
        C1_Wing_Width = Box_Value(c1_羽巾);
        C1_Open_Width = Box_Value(c1_開き巾);
        C1_Root_Angle = Box_Value(c1_付け根角度);
        Guide_Count = 0;
        for (int g = 0; g <= Eri_Store_Groups; ++g) {
            for (int a = 1; a <= Eri_Store_Count[g] && a <= Eri_Store_Lines; ++a) Eri_Store_Text[g][a].clear();
            Eri_Store_Count[g] = 0;
        }
        Curve_Len_Req = 1;
        Str_Buf.clear();
        Body_Front_X = Body_Front_X0;
        Body_Front_Y = Body_Front_Y0;
        Neck_Back_Cm = Gen_Len1 / Neck_Divisor;
        Neck_Front_Cm = Gen_Len2 / Neck_Divisor + Neck_Front_Adj;
        const float B = Neck_Back_Cm, F = Neck_Front_Cm, H = Stand_H;

        // The stand: centre back and back neckline.
        {
            const float xs[] = {0, 0}, ys[] = {0, H};
            Register_Stage(73, 2, "台衿・CB線", xs, ys);
            const float xs2[] = {0, B}, ys2[] = {H, H};
            Register_Stage(73, 2, "台衿・後衿みつ", xs2, ys2);
        }
        // The front neckline's guide curve, its length brought to F by scaling about N0.
        const Pt N0{B, H};
        Pt N1{B + F / 2, 2.25f + 0.4f}, N2{B + F, 1.5f};
        Ctrl_X[0] = N0.x, Ctrl_Y[0] = N0.y, Ctrl_X[1] = N1.x, Ctrl_Y[1] = N1.y, Ctrl_X[2] = N2.x, Ctrl_Y[2] = N2.y;
        Ctrl_Count = 2;
        Curve_Len_Req = 1;
        Spline_Evaluate();
        Gen_Factor = F / Len_Result;
        const float g = static_cast<float>(Gen_Factor);
        N1 = {N0.x + g * (N1.x - N0.x), N0.y + g * (N1.y - N0.y)};
        N2 = {N0.x + g * (N2.x - N0.x), N0.y + g * (N2.y - N0.y)};
        // Centre front on the unscaled curve, 1.5 cm before its end.
        Aux_Count[0] = Curve_Count;
        for (int i = 1; i <= Curve_Count; ++i) {
            Aux_X[0][i] = Curve_X[i];
            Aux_Y[0][i] = Curve_Y[i];
        }
        Eri_Cut_Len = F - 1.5f;
        DLX曲線上に距離指定の点を求める();
        const Pt Q{Geo_RX, Geo_RY};
        {
            const float xs[] = {N0.x, N1.x, Q.x, N2.x}, ys[] = {N0.y, N1.y, Q.y, N2.y};
            Register_Stage(74, 4, "台衿・前衿みつ", xs, ys);
            const float xs2[] = {Q.x, Q.x}, ys2[] = {0, Q.y};
            Register_Stage(73, 2, "台衿・前中心線", xs2, ys2);
            float xs3[5], ys3[5];
            for (int i = 0; i < 5; ++i) {
                xs3[i] = N2.x + Front_End_X[i];
                ys3[i] = N2.y + Front_End_Y[i];
            }
            xs3[4] -= Front_End_Back;
            Register_Stage(74, 5, "台衿・前端のカーブ", xs3, ys3);
        }

        // A collar whose lines fold back or cross themselves is refused as one the values
        // cannot draft, by the check the placing click's door holds a drafted piece to: the
        // window never shows a collar that its 実行 could not place.
        Named_Outlines outlines;
        if (!Collar1_Body() || !Piece_Buffer_Drafted_Sound(Collar1_To_Piece_Buffer(&outlines), outlines))
            Refuse();
        else
            Drafted_Collar1 = texts;
    } catch (const Toolkit_Error&) {
        Refuse();
    }
    Curve_Len_Req = 0;
    DISP2();
}

void Eri::Collar1_Failure() {
    const std::string text = Drafting_From_Picks
                                 ? "選んだ衿付け線（後 " + Eri_Number(Gen_Len1 / Neck_Divisor) + "cm・前 " +
                                       Eri_Number(Gen_Len2 / Neck_Divisor) +
                                       "cm）からは上衿を作図できません。衿付け線を選び直してください。"
                                 : std::string(Error_Text);
    Work_Int = static_cast<std::int16_t>(platform::MsgBox(text, Message_Style, Refusal_Title));
}

bool Eri::Collar1_Body() {
    const float B = Neck_Back_Cm, F = Neck_Front_Cm, K = C1_Open_Width, W = C1_BC_Width, G = C1_Wing_Width;
    const Pt E{Body_Front_X, Body_Front_Y};
    const float Yb = Body_Front_Y - K;
    if (F <= K) return false;
    // The collar's outline: its back and front attaching lines, the collar-point edge, the
    // outer edge and the centre back, named as each is staged (the stand is open on purpose).
    Collar1_Outline.clear();
    const auto in_outline = [this](int group) { Collar1_Outline.emplace_back(group, Eri_Store_Count[group]); };

    // Shoulder point: the circle of radius F about E meets the level Y = Yb.
    Box_X1 = -2 * F, Box_Y1 = Yb, Box_X2 = Body_Front_X, Box_Y2 = Yb;
    Pt_X0 = E.x, Pt_Y0 = E.y;
    Radius = F;
    円と自由直線の交点();
    const Pt P{Pt_X1, Pt_Y1};
    const float c0 = P.x - B;
    Box_X1 = c0, Box_Y1 = Yb, Box_X2 = P.x, Box_Y2 = P.y, Box_X3 = E.x, Box_Y3 = E.y;
    Angle_3Pt();
    const float v = static_cast<float>(180 - basic::Int(Rot_Angle * Degrees_Per_Radian * 100) / 100);
    Lbl_01_切り開き角.Caption(Eri_Signed(v) + "度");

    // The corner of the neck edge rounded from R1 on the back edge to R3 on the chord.
    const float r = C1_Round_Adj + 0.3f;
    const Pt R1{c0 + (P.x - c0) * r, Yb}, R2 = P, R3{P.x + 0.66f * (E.x - P.x), P.y + 0.66f * (E.y - P.y)};
    Geo_X1 = R1.x, Geo_Y1 = R1.y, Geo_X2 = R2.x, Geo_Y2 = R2.y, Geo_X3 = R3.x, Geo_Y3 = R3.y;
    三点構成の折線をカーブにする();
    const auto A = [](int i) { return Pt{Aux_X[0][i], Aux_Y[0][i]}; };
    const float rho = std::hypot(R3.x - R2.x, R3.y - R2.y) / (R2.x - R1.x);
    Text6.Text(Eri_Number(rho));
    int k = 5;
    if (rho > 2.5f) k = 4;
    if (rho > 7.5f) k = 3;
    const Pt V1{c0, Yb}, V2{c0 + 0.1f * B, Yb};
    const Pt V3{A(1).x + C1_NeckPt3_DX, A(1).y + 0.02f + C1_NeckPt3_DY};
    const Pt V4 = A(k);
    const Pt V5{A(8).x + C1_NeckPt2_DX, A(8).y + C1_NeckPt2_DY};
    const Pt V6{A(12).x + C1_NeckPt1_DX, A(12).y + C1_NeckPt1_DY};
    const Pt V7 = E;
    const auto Spline_Through = [this](std::initializer_list<Pt> pts) {
        int i = 0;
        for (const Pt& p : pts) {
            Ctrl_X[i] = p.x;
            Ctrl_Y[i] = p.y;
            ++i;
        }
        Ctrl_Count = static_cast<std::int16_t>(i - 1);
        Splin_Eri();
    };

    // The whole neck edge, lengthened to B + F and cut F before its end: S is the cut.
    Spline_Through({V1, V2, V3, V4, V5, V6, V7});
    Lengthen(B + F);
    const float c1 = Ctrl_X[0];
    Aux_Count[0] = Curve_Count;
    for (int i = 1; i <= Curve_Count; ++i) {
        Aux_X[0][i] = Curve_X[i];
        Aux_Y[0][i] = Curve_Y[i];
    }
    Eri_Cut_Len = static_cast<float>(Len_Result) - F;
    Auto_指定長で切断();
    const int last = Path_Count[1];
    const Pt S{Path_X[1][last], Path_Y[1][last]}, S_before{Path_X[1][last - 1], Path_Y[1][last - 1]};

    // Front attaching line.
    Spline_Through({S, V5, V6, V7});
    Lengthen(F);
    const float S_x = Ctrl_X[0];
    {
        const float xs[] = {S_x, V5.x, V6.x, V7.x}, ys[] = {S.y, V5.y, V6.y, V7.y};
        Stage_Curve = -1;
        Register_Stage(73, 4, "地衿・前衿付け線", xs, ys);
        in_outline(73);
    }
    // Back attaching line (the 羽下3 offsets count twice here).
    const Pt V3b{V3.x + C1_NeckPt3_DX, V3.y + C1_NeckPt3_DY};
    Spline_Through({Pt{c1, Yb}, V2, V3b, V4, Pt{S_x, S.y}});
    Lengthen(B);
    const float c2 = Ctrl_X[0];
    {
        const float xs[] = {c2, V2.x, V3b.x, V4.x, S_x}, ys[] = {Yb, V2.y, V3b.y, V4.y, S.y};
        Stage_Curve = -1;
        Register_Stage(70, 5, "地衿・後衿付け線", xs, ys);
        in_outline(70);
    }

    // Collar-point edge: P turned about E by the root angle, G long.
    Angle_Arg = (360 - C1_Root_Angle) * static_cast<double>(Pi_Single / 180);
    const double theta = Two_Pi_Single - Angle_Arg;
    const double dx = P.x - E.x, dy = P.y - E.y;
    const Pt P_turned{static_cast<float>(E.x + dx * std::cos(theta) - dy * std::sin(theta)),
                      static_cast<float>(E.y + dy * std::cos(theta) + dx * std::sin(theta))};
    Aux_Count[3] = 2;
    Piece_X[3][1] = E.x, Piece_Y[3][1] = E.y, Piece_X[3][2] = P_turned.x, Piece_Y[3][2] = P_turned.y;
    Cur_Layer = 3;
    Idx_Point = 1;
    Dist_Arg = G;
    LX直線上に距離指定の点を求める();
    Cur_Layer = 1;
    const Pt Wp{Geo_RX, Geo_RY};
    {
        const float xs[] = {E.x, Wp.x}, ys[] = {E.y, Wp.y};
        Register_Stage(73, 2, "地衿・羽巾線", xs, ys);
        in_outline(73);
        const float xs2[] = {c2, c2}, ys2[] = {Yb - W, Yb};
        Register_Stage(73, 2, "地衿・後中心線", xs2, ys2);
        in_outline(73);
    }
    // Outer edge.
    const Pt U1{c2, Yb - W};
    const Pt U2{c2 + 0.33f * (S_x - c2), Yb - W + C1_EdgePt3_DY};
    const Pt M{(E.x + P.x) / 2, (E.y + P.y) / 2};
    Pt U4 = Outer_Normal(M, E, 0.9f * G);
    U4 = {U4.x + C1_EdgePt1_DX, U4.y + C1_EdgePt1_DY};
    Pt U3 = Outer_Normal(S, S_before, W);
    U3 = {U3.x + C1_EdgePt2_DX, U3.y + C1_EdgePt2_DY};
    {
        const float xs[] = {U1.x, U2.x, U3.x, U4.x, Wp.x}, ys[] = {U1.y, U2.y, U3.y, U4.y, Wp.y};
        Register_Stage(73, 5, "地衿・上カーブ", xs, ys);
        in_outline(73);
    }

    // Guides and the slash amount: N on the chord's parallel W out, above P.
    Off_Count[0] = 2;
    Off_X[0][1] = P.x, Off_Y[0][1] = Yb, Off_X[0][2] = E.x, Off_Y[0][2] = E.y;
    Offset_W = W;
    Offset_Polyline_B();
    const Pt N{Aux_X[2][1], Aux_Y[2][1]};
    const Pt Ends[][2] = {
        {{c2, Yb}, {P.x, Yb}}, {{c2, Yb - W}, {P.x, Yb - W}}, {{P.x, Yb - W}, {P.x, P.y}},
        {{P.x, Yb}, E},        {N, Wp},                       {N, {P.x, P.y}},
    };
    for (const auto& seg : Ends) {
        ++Guide_Count;
        Guide_Npts[Guide_Count] = 2;
        Guide_X[Guide_Count][1] = seg[0].x, Guide_Y[Guide_Count][1] = seg[0].y;
        Guide_X[Guide_Count][2] = seg[1].x, Guide_Y[Guide_Count][2] = seg[1].y;
    }
    const float d = std::hypot(N.x - P.x, N.y - (Yb - W));
    Lbl_01_切り開き量.Caption("約" + basic::Str(basic::Int(d * 10)) + "mm");
    return true;
}
