// Collar types 9 and 12: one-piece collars whose band and fall are one pattern piece, drafted
// in one group on a straight back neckline and a fitted front neckline, with a front edge up to
// the collar point, an outer curve to it, and the centre-front line with buttons inside.
#include "core/model/registers.h"
#include "generators/shirtcollar/F衿1.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "output/out_line.h"

namespace {

constexpr int Curve_Slot = 3;
constexpr std::int16_t Inner_Colour = 8;

// The outer curve of both types (template cm); point 4's X is scaled to the collar point.
constexpr float Outer_Curve[4][2] = {{0, 0}, {2.71725f, 0.02f}, {4.8393f, 0.1158625f}, {10.3892f, -0.194f}};
constexpr float Outer_Curve_End_X = 18;

// ---- type 12 ----
constexpr float Front_12[4][2] = {{0, 0}, {6.1758f, -0.3915f}, {10.54961f, -1.508081f}, {11.97281f, -2.018281f}};
constexpr float Front_End_12[5][2] = {
    {0, 0}, {-0.41335f, -0.60382f}, {-1.10795f, -1.227799f}, {-1.81265f, -1.3768f}, {-2.18243f, -1.333838f}};
constexpr float CF_Line_12[3][2] = {{0, 0}, {0.37962f, 0.92202f}, {0.75924f, 1.844038f}};
constexpr float Mark_Angle_12 = -11;

}  // namespace

// The shoulder-neck notch at the end of the straight back neckline, upright.
static void Back_Notch(class F衿1& w) {
    w.Gen_Part_Name = "台衿内部線・SNPノッチ";
    Delta_X = w.Stand_Split_X;
    Delta_Y = w.Stand_Split_Y;
    Angle_Arg = 0;
    w.記号_合印();
}

// The collar point from Gen_Notch_X/Y, the front edge up to it and the outer curve from the
// centre back to it, registered under the label standing.
static void Front_Edge_And_Outer_Curve(class F衿1& w) {
    w.記号_羽衿();
    w.Fall_Tip_X = Geo_RX;
    w.Fall_Tip_Y = Geo_RY;
    Ctrl_X[1] = w.Gen_Notch_X;
    Ctrl_Y[1] = w.Gen_Notch_Y;
    Ctrl_X[2] = w.Fall_Tip_X;
    Ctrl_Y[2] = w.Fall_Tip_Y;
    Ctrl_Count = 2;
    w.線登録();
    w.In_Outline();

    const float k = w.Fall_Tip_X / Outer_Curve_End_X;
    for (int i = 0; i <= 3; ++i) {
        Ctrl_X[i] = Outer_Curve[i][0] * k;
        Ctrl_Y[i] = Outer_Curve[i][1] * k - w.One_Piece_CB;
    }
    Ctrl_Y[3] += w.Curve_Shift;
    Ctrl_X[4] = w.Fall_Tip_X;
    Ctrl_Y[4] = w.Fall_Tip_Y;
    Ctrl_Count = 4;
    w.Gen_Attr[Curve_Slot] = 1;
    w.線登録();
    w.In_Outline();
}

void F衿1::衿_12() {
    Group_Start();
    Combo_Values_Read();
    Drafting_Start();
    Outline_Begin();
    Stand_Back_Lines(One_Piece_CB);

    Fitted_Front_Neckline(Front_12, 3);

    Gen_Part_Name = "台衿外周線・前端";
    for (int i = 0; i <= 4; ++i) {
        Ctrl_X[i] = Front_End_X + Front_End_12[i][0];
        Ctrl_Y[i] = Front_End_Y + Front_End_12[i][1];
    }
    Ctrl_Count = 4;
    Gen_Notch_X = Ctrl_X[4];
    Gen_Notch_Y = Ctrl_Y[4];
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();
    Front_Edge_And_Outer_Curve(*this);

    Gen_Part_Name = "台衿内部線・CF線";
    for (int i = 1; i <= 3; ++i) {
        Ctrl_X[i] = Gen_Notch_X + CF_Line_12[i - 1][0];
        Ctrl_Y[i] = Gen_Notch_Y + CF_Line_12[i - 1][1];
    }
    Ctrl_Count = 3;
    Gen_Mark_X = Ctrl_X[2];
    Gen_Mark_Y = Ctrl_Y[2];
    Gen_Attr[0] = Inner_Colour;
    線登録();

    Back_Notch(*this);
    Gen_Part_Name = "台衿内部線・ボタン";
    Gen_Button_Angle = Mark_Angle_12;
    記号_ボタン();
    Gen_Part_Name = "衿内部線・ネムリ穴";
    Gen_Mark_Angle = Mark_Angle_12;
    記号_ネムリ穴();
    Preview_Ending();
}

void F衿1::衿_9() {
    Group_Start();
    Combo_Values_Read();
    Drafting_Start();
    Outline_Begin();
    Stand_Back_Lines(One_Piece_CB);
    Straight_Stand_Front();
    Straight_CF_Line();
    Back_Notch(*this);
    Two_Button_Pairs();
    Front_Edge_And_Outer_Curve(*this);
    Preview_Ending();
}
