// The gusset sleeve: the plain cap's lower parts and biceps line kept as reference lines, and a
// cap whose ends rise by the gusset width above the biceps line, its lower points moved by the
// gusset panel's arrows, fitted to the armholes; the body hangs from the raised ends.
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

constexpr std::int16_t Reference_Colour = 8, Plain_Biceps_Colour = 12;
constexpr int Reference_Points = 5;
constexpr double Gusset_Arrow_Step = 0.1;

// Samples of the formula curve resampled for the gusset halves (the split point D closes the
// front list and opens the back list).
constexpr int Front_Gusset_Samples[] = {1, 6, 11, 14, 18, 25, 28};
constexpr int Back_Gusset_Samples[] = {32, 35, 38, 42, 46, 51, 57, 60};

}  // namespace

void F袖::Reference_Curve(int first) {
    for (int k = 0; k < Reference_Points; ++k) Ctrl_X[k] = Ctrl_X[first + k], Ctrl_Y[k] = Ctrl_Y[first + k];
    Ctrl_Count = Reference_Points - 1;
    Gen_Colour = Reference_Colour;
    Gen_Attr[4] = 2;
    Out_Add_Curve();
}

bool F袖::make_山_マチ付き() {
    if (!Cap_Prepare()) return false;
    const float g = Gusset_Width;
    Lbl_マチ巾.Caption(General_Number(g));

    // The front list C1 .. C28 and D: first as the plain half, then raised by the gusset.
    Front_Cap_Count = 7;
    const auto front_list = [this] {
        for (int k = 0; k < 7; ++k) Cap_Sample(Front_Gusset_Samples[k], Ctrl_X[k], Ctrl_Y[k]);
        Ctrl_X[7] = Cap_Top_X;
        Ctrl_Y[7] = Cap_Top_Y;
    };
    front_list();
    Ctrl_Y[0] = Cap_Height;
    山の仕上げ_F();
    const float plain_front_x = Ctrl_X[0];
    Reference_Curve(0);

    front_list();
    Cap_Sample(1, Ctrl_X[0], Ctrl_Y[0], -g);
    Cap_Sample(6, Ctrl_X[1], Ctrl_Y[1], static_cast<float>(-0.8 * g + Gusset_F2_Adj));
    Cap_Sample(11, Ctrl_X[2], Ctrl_Y[2], static_cast<float>(-0.5 * g + Gusset_F3_Adj));
    Cap_Sample(14, Ctrl_X[3], Ctrl_Y[3], Gusset_F4_Adj);
    Ctrl_Y[0] = Cap_Height - g;
    山の仕上げ_F();
    // The upper front points keep the formula curve's own samples, neither fitted nor moved
    // onto the cap top.
    for (int k = 4; k <= 6; ++k) {
        const int i = Front_Gusset_Samples[k] < Cap_Sample_Count ? Front_Gusset_Samples[k] : Cap_Sample_Count;
        Ctrl_X[k] = Cap_Sample_X[i], Ctrl_Y[k] = Cap_Sample_Y[i];
    }
    Front_End_X = Register_Half(Front_Cap_Count, 0, Front_Cap_X, Front_Cap_Y, Lbl_F袖山_01, Lbl_F山差_01, FAH_Cm);
    Front_Half_Line = Gen_Piece_Count;

    // The back list D, C32 .. C60: the plain half, then the raised one.
    Back_Cap_Count = 8;
    const auto back_list = [this] {
        Ctrl_X[0] = Cap_Top_X;
        Ctrl_Y[0] = Cap_Top_Y;
        for (int k = 1; k <= 8; ++k) Cap_Sample(Back_Gusset_Samples[k - 1], Ctrl_X[k], Ctrl_Y[k]);
    };
    back_list();
    Ctrl_Y[8] = Cap_Height;
    山の仕上げ_B();
    const float plain_back_x = Ctrl_X[8], plain_back_y = Ctrl_Y[8];
    Reference_Curve(4);

    back_list();
    Cap_Sample(46, Ctrl_X[5], Ctrl_Y[5], Gusset_B4_Adj);
    Cap_Sample(51, Ctrl_X[6], Ctrl_Y[6], static_cast<float>(-0.45 * g + Gusset_B3_Adj));
    Cap_Sample(57, Ctrl_X[7], Ctrl_Y[7], static_cast<float>(-0.95 * g + Gusset_B2_Adj));
    Cap_Sample(60, Ctrl_X[8], Ctrl_Y[8], -g);
    Ctrl_Y[8] = Cap_Height - g;
    山の仕上げ_B();
    Biceps_Y = Ctrl_Y[8];
    Back_End_X = Register_Half(Back_Cap_Count, Back_Cap_Count, Back_Cap_X, Back_Cap_Y, Lbl_B袖山_01, Lbl_B山差_01, BAH_Cm);
    Back_Half_Line = Gen_Piece_Count;

    // The cap-top notch, the plain biceps line (the sleeve width is the plain cap's) and the
    // front mark.
    Cap_Notch();
    Biceps_Line(plain_back_x, plain_front_x, plain_back_y, Plain_Biceps_Colour);
    Front_Mark();
    Sode_Body_Draft();
    return true;
}

void F袖::Wire_Gusset() {
    struct Arrow {
        platform::Image* image;
        double* wide;
        float* narrow;
        double change;
    };
    const double up = Gusset_Arrow_Step, down = -Gusset_Arrow_Step;
    const Arrow arrows[] = {
        {&Img_Bマチ1UP, &Gusset_Width_Adj, nullptr, up},   {&Img_Fマチ1UP, &Gusset_Width_Adj, nullptr, up},
        {&Img_Bマチ1Down, &Gusset_Width_Adj, nullptr, down}, {&Img_Fマチ1Down, &Gusset_Width_Adj, nullptr, down},
        {&Img_Bマチ2UP, &Gusset_B2_Adj, nullptr, down},    {&Img_Bマチ2Down, &Gusset_B2_Adj, nullptr, up},
        {&Img_Bマチ3UP, &Gusset_B3_Adj, nullptr, down},    {&Img_Bマチ3Down, &Gusset_B3_Adj, nullptr, up},
        {&Img_Bマチ4UP, nullptr, &Gusset_B4_Adj, down},    {&Img_Bマチ4Down, nullptr, &Gusset_B4_Adj, up},
        {&Img_Fマチ2UP, &Gusset_F2_Adj, nullptr, down},    {&Img_Fマチ2Down, &Gusset_F2_Adj, nullptr, up},
        {&Img_Fマチ3UP, &Gusset_F3_Adj, nullptr, down},    {&Img_Fマチ3Down, &Gusset_F3_Adj, nullptr, up},
        {&Img_Fマチ4UP, nullptr, &Gusset_F4_Adj, down},    {&Img_Fマチ4Down, nullptr, &Gusset_F4_Adj, up},
    };
    for (const Arrow& a : arrows) {
        a.image->MouseDown = [this, a](int, int, float, float) {
            a.image->BorderStyle(1);
            if (a.wide)
                *a.wide += a.change;
            else
                *a.narrow += static_cast<float>(a.change);
            Sode_Draft();
        };
        a.image->MouseUp = [a](int, int, float, float) { a.image->BorderStyle(0); };
    }
    Img_マチ表示ボタン.MouseDown = [this](int, int, float, float) {
        Pic_マチ.Visible(true);
        Sode_Draft();
    };
    Img_マチキャンセル.Click = [this] {
        Pic_マチ.Visible(false);
        Sode_Draft();
        Disp_全図形_Auto();
    };
}
