// The puff sleeve: a cap through three circles whose radii come from a table by the cap
// height, widened by the gather factor; the page shows the gather amount against the picked
// armholes, and its execute button hands the sleeve over without the construction circles.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/basic/basic.h"
#include "core/geometry/outline_crossing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/font.h"

namespace {

constexpr std::int16_t Circle_Colour = 9, Guide_Colour = 12, Outline_Colour = 15;
constexpr float Two_Pi_Single = 6.2831855f;
constexpr int Circle_Divisions = 28;
constexpr float Lowest_Cap = 7;
constexpr float Puff_Step = 0.5f, Gather_Step = 0.01f, Oval_Step = 0.1f;
constexpr float Puff_Back_Cap_Height = 5.0f, Search_Step = 0.00001f;
constexpr int Cap_Line = 7;  // the cap curve among the puff's lines
// The sleeve's outline among its lines: the cap, the two sides and the hem.
const std::vector<int> Puff_Outline = {Cap_Line, 8, 9, 10};
constexpr float Model_Per_Cm = 10000;  // the piece buffer's points and the armhole lengths

// Radii by cap height: from the height on, the back, middle and front circles' radii and the
// front and back half-widths (cm).
struct Puff_Row {
    float height, back, middle, front, front_half, back_half;
};
constexpr Puff_Row Puff_Rows[] = {
    {7, 11, 14.5f, 10, 17, 18},          {7.5f, 11.5f, 13.5f, 10, 17, 18.5f},   {8, 10.5f, 14, 9.5f, 17.5f, 18.5f},
    {8.5f, 10.5f, 13, 9.5f, 17.5f, 19},  {9, 10.5f, 13, 9.5f, 18, 19},          {9.5f, 10.5f, 13, 9.5f, 18, 19.5f},
    {10, 10.5f, 13, 9.5f, 18.5f, 19.5f}, {10.5f, 10.5f, 13, 9.5f, 18.5f, 20},   {11, 11, 13, 10, 19, 20},
    {11.5f, 10.5f, 13, 9.5f, 19, 20.5f}, {12, 10.5f, 12.5f, 9.5f, 19.5f, 20.5f}, {12.5f, 10.5f, 12.5f, 9, 19, 21.5f},
    {13, 11.5f, 12.5f, 10.5f, 20, 21},   {13.5f, 11.5f, 12, 10.5f, 20, 21.5f},  {14, 10, 12.5f, 9, 20.5f, 21.5f},
    {14.5f, 10, 12.5f, 9, 20.5f, 22},    {15, 10.5f, 12.5f, 9.5f, 21, 22},      {15.5f, 10, 12.5f, 9, 21, 22.5f},
    {16, 9.5f, 13, 8.5f, 21.5f, 22.5f},  {16.5f, 9.5f, 12.5f, 8.5f, 21.2f, 23.3f}, {17, 9.5f, 14, 8.5f, 22, 23},
    {17.5f, 9.5f, 14, 8.5f, 22.3f, 23.4f}, {18, 10.5f, 13, 9.5f, 22.5f, 23.5f}, {18.5f, 10.5f, 13, 9.5f, 22.7f, 23.7f},
    {19, 10.5f, 13.5f, 9.5f, 22.5f, 24.5f}, {19.5f, 9.5f, 14, 8.5f, 23.1f, 24.5f}, {20, 9.5f, 12.5f, 8.5f, 23, 25},
    {20.5f, 9.5f, 14, 8.5f, 23.5f, 25},  {21, 9.5f, 12, 8.5f, 23.6f, 25.3f},    {21.5f, 9.5f, 12, 8.5f, 24, 25.5f},
    {22, 11.5f, 13, 10.5f, 24, 26},      {22.5f, 11.5f, 13, 10.5f, 24.5f, 26},  {23, 11.5f, 13, 10.5f, 24.5f, 26.5f},
    {23.5f, 11.5f, 13.5f, 10.5f, 24.5f, 27}, {24, 10.5f, 14, 9.5f, 25, 27},
};

// A number as the page's labels show it: a blank before a value that is not negative.
std::string Signed_Number(float value) { return (value >= 0 ? " " : "") + General_Number(value); }

// Circle points 1..29 about (cx, cy), point k at (k - 1) / 28 of the turn, Y stretched by
// `oval`; point 1 is point 29 so the polyline closes.
void Circle_Points(float cx, float cy, float r, float oval) {
    Work_Count2 = 29;
    for (int k = 2; k <= 29; ++k) {
        const float a = static_cast<float>(k - 1) / Circle_Divisions * Two_Pi_Single;
        Work_X[k] = cx + r * std::cos(a);
        Work_Y[k] = cy + r * std::sin(a) * oval;
    }
    Work_X[1] = Work_X[29];
    Work_Y[1] = Work_Y[29];
}

// The row with the largest height not above `height`.
const Puff_Row& Puff_Row_For(float height) {
    const Puff_Row* row = &Puff_Rows[0];
    for (const Puff_Row& r : Puff_Rows)
        if (r.height <= height) row = &r;
    return *row;
}

}  // namespace

void F袖::meke_パフスリーブ() {
    // The sleeve is shown only once it is sound.
    Draft_Puff();
    if (Piece_Buffer_Drafted_Sound(Gen_Piece_Count, {Puff_Outline})) {
        Puff_Sound = Puff_Now();
    } else {
        Cap_Too_High_Message();
        Put_Puff(Puff_Sound);
        Draft_Puff();
    }
    Preview_Refresh();
}

F袖::Puff_Values F袖::Puff_Now() const {
    return {c山高_Paf.Text(), c袖丈_Paf.Text(), cカフス巾_paf.Text(), c袖口囲_paf.Text(), C_袖先下げ.Text(),
            Puff_B_Size,      Puff_B_Pos,       Puff_M_Size,         Puff_Oval,         Puff_F_Size,
            Puff_F_Pos,       Puff_Gather};
}

void F袖::Put_Puff(const Puff_Values& v) {
    c山高_Paf.Text(v.cap);
    c袖丈_Paf.Text(v.length);
    cカフス巾_paf.Text(v.cuff);
    c袖口囲_paf.Text(v.hem);
    C_袖先下げ.Text(v.drop);
    Puff_B_Size = v.b_size, Puff_B_Pos = v.b_pos, Puff_M_Size = v.m_size, Puff_Oval = v.oval;
    Puff_F_Size = v.f_size, Puff_F_Pos = v.f_pos, Puff_Gather = v.gather;
}

void F袖::Draft_Puff() {
    Preview_Count = 0;
    Gen_Piece_Count = 0;
    Guide_Count = 0;  // the body draft's guide belongs to another sleeve
    // The puff's lines carry no names: the first one must not take what another command left
    // in the shared register.
    Str_Buf.clear();
    float h = Box_Number(c山高_Paf);
    if (h < Lowest_Cap) {
        c山高_Paf.Text("7");
        h = Lowest_Cap;
    }
    Sleeve_Length = Box_Number(c袖丈_Paf);
    const float drop = Box_Number(C_袖先下げ);
    const Puff_Row& row = Puff_Row_For(h);

    // A circle of radius r about (cx, cy), Y stretched by `oval`, its radius shown in its
    // label and its points kept for the cap.
    const auto circle = [this](float cx, float cy, float r, float oval, platform::Label& label, float* xs, float* ys) {
        label.Caption("半径 =" + Signed_Number(r));
        Circle_Points(cx, cy, r, oval);
        for (int k = 1; k <= 29; ++k) xs[k] = Work_X[k], ys[k] = Work_Y[k];
        Mark_Line_Work(Circle_Colour, 2);
    };
    // The middle circle from the cap top down, the centre line and the back half of the
    // biceps line with its circle, then the front half with its circle.
    float middle_x[30], middle_y[30], back_x[30], back_y[30], front_x[30], front_y[30];
    const float rm = row.middle + Puff_M_Size;
    circle(0, rm * Puff_Oval, rm, Puff_Oval, Lbl_M, middle_x, middle_y);
    Mark_Line({{0, 0}, {0, h}}, Guide_Colour, 2);
    const float xb = Puff_B_Pos - row.back_half;
    Mark_Line({{0, h}, {xb, h}}, Guide_Colour, 2);
    const float rb = row.back + Puff_B_Size;
    circle(xb, h - rb, rb, 1, Lbl_B, back_x, back_y);
    const float xf = row.front_half + Puff_F_Pos;
    Mark_Line({{0, h}, {xf, h}}, Guide_Colour, 2);
    const float rf = row.front + Puff_F_Size;
    circle(xf, h - rf, rf, 1, Lbl_F, front_x, front_y);

    // The cap from the front width point over the top to the back width point.
    Ctrl_Count = -1;
    const auto take = [](const float* xs, const float* ys, int from, int to) {
        const int step = from <= to ? 1 : -1;
        for (int k = from;; k += step) {
            ++Ctrl_Count;
            Ctrl_X[Ctrl_Count] = xs[k];
            Ctrl_Y[Ctrl_Count] = ys[k];
            if (k == to) break;
        }
    };
    if (h < 14) {
        take(front_x, front_y, 8, 10);
        take(middle_x, middle_y, 25, 19);
        take(back_x, back_y, 5, 8);
    } else {
        take(front_x, front_y, 8, 12);
        take(middle_x, middle_y, 27, 18);
        take(back_x, back_y, 4, 8);
    }
    Gen_Colour = Outline_Colour;
    Out_Add_Curve();

    // The sides and the hem, which hangs `drop` lower in its middle than at its ends.
    const float end_y = Sleeve_Length - drop;
    Mark_Line({{xb, h}, {xb, end_y}}, Outline_Colour, 0);
    Mark_Line({{xf, h}, {xf, end_y}}, Outline_Colour, 0);
    if (drop == 0) {
        Mark_Line({{xb, Sleeve_Length}, {xf, Sleeve_Length}}, Outline_Colour, 0);
    } else {
        const float q = (xf - xb) / 4;
        const float hem_x[] = {xb, xb + q, xb + 2 * q, xf - q, xf};
        const float hem_y[] = {end_y, Sleeve_Length - 0.75f * drop, Sleeve_Length, Sleeve_Length - 0.75f * drop, end_y};
        Ctrl_Count = 4;
        for (int k = 0; k <= 4; ++k) Ctrl_X[k] = hem_x[k], Ctrl_Y[k] = hem_y[k];
        Gen_Colour = Outline_Colour;
        Out_Add_Curve();
    }

    // Everything so far widened about the centre line by the gather factor.
    const float widen = 1 + Puff_Gather;
    for (int i = 1; i <= Gen_Piece_Count; ++i)
        for (int k = 1; k <= Aux_Count[i] && k <= Point_Capacity; ++k) Piece_X[i][k] *= widen;

    // The gather amount: the widened cap against both armholes.
    Ctrl_Count = static_cast<std::int16_t>(Aux_Count[Cap_Line] - 1);
    for (int k = 1; k <= Aux_Count[Cap_Line]; ++k) {
        Ctrl_X[k - 1] = Piece_X[Cap_Line][k] / Model_Per_Cm;
        Ctrl_Y[k - 1] = Piece_Y[Cap_Line][k] / Model_Per_Cm;
    }
    Spline_In_Cm();
    const float cap_length = static_cast<float>(Len_Result);
    const float armholes = static_cast<float>(basic::Int(Gen_Len1 + Gen_Len2)) / Model_Per_Cm;
    Lbl_ギャザー量.Caption(Signed_Number(static_cast<float>(basic::Int((cap_length - armholes) * 10)) / 10) + "Cm");
    const float back = static_cast<float>(basic::Int(-Piece_X[3][Aux_Count[3]] / 100)) / 100;
    const float front = static_cast<float>(basic::Int(Piece_X[5][Aux_Count[5]] / 100)) / 100;
    Lbl_袖巾_Paf.Caption(General_Number(back + front));
    Lib_B袖巾.Caption(General_Number(back));
    Lib_F袖巾.Caption(General_Number(front));

    // The folded cuff, centred under the widened hem.
    Hem_Width = Box_Number(c袖口囲_paf);
    Cuff_Circ = Hem_Width;
    Hem_Mid_X = (xb + xf) * widen / 2;
    カフス作成_行って来い用();

    Sel_Count = Gen_Piece_Count;
    for (int i = 1; i <= Sel_Count; ++i) Sel_List[i] = static_cast<std::int16_t>(Line_Count[1] + i);
}

void F袖::Button_パフスリーブ() {
    struct Place {
        platform::Control* control;
        float left, top, width, height;  // width < 0: the control keeps its size
    };
    const Place places[] = {
        {&c山高_Paf, 2800, 1280, -1, -1},     {&c袖丈_Paf, 2800, 1880, -1, -1},   {&c袖口囲_paf, 2320, 9480, -1, -1},
        {&cカフス巾_paf, 4300, 8500, -1, -1}, {&Lbl_袖巾_Paf, 2700, 7580, 1000, 375}, {&Lib_B袖巾, 1450, 6380, 450, 255},
        {&Lib_F袖巾, 4100, 6380, 450, 255},   {&Com_Gy, 1230, 3650, 400, 400},    {&Com_St, 4330, 3650, 400, 400},
        {&Lbl_ギャザー量, 2400, 3670, 1215, 300}, {&Com_M大, 2600, 5180, 360, 360}, {&Com_M小, 2600, 5980, 360, 360},
        {&Img楕円1, 3000, 5180, 360, 360},    {&Img楕円2, 3000, 5980, 360, 360},  {&C_袖先下げ, 2500, 7000, -1, -1},
    };
    for (const Place& p : places) {
        if (p.width < 0)
            p.control->Move(p.left, p.top);
        else
            p.control->Move(p.left, p.top, p.width, p.height);
    }
}

void F袖::Show_Puff_Page() {
    Frm_Paf.Visible(true);
    Button_パフスリーブ();
}

void F袖::Com_実行2_Click() {
    // The construction circles are left out; the outline keeps its lines under their new numbers.
    std::vector<int> outline;
    int kept = 0;
    for (int i = 1; i <= Gen_Piece_Count; ++i) {
        if (Piece_Attr[i][0] == Circle_Colour) continue;
        ++kept;
        if (std::find(Puff_Outline.begin(), Puff_Outline.end(), i) != Puff_Outline.end()) outline.push_back(kept);
        if (kept == i) continue;
        Aux_Count[kept] = Aux_Count[i];
        for (int k = 1; k <= Aux_Count[i] && k <= Point_Capacity; ++k) {
            Piece_X[kept][k] = Piece_X[i][k];
            Piece_Y[kept][k] = Piece_Y[i][k];
        }
        for (int s = 0; s < 7; ++s) Piece_Attr[kept][s] = Piece_Attr[i][s];
        Piece_Name[kept] = Piece_Name[i];
        Piece_Group[kept] = Piece_Group[i];
    }
    Sel_Count = static_cast<std::int16_t>(kept);
    OUT処理({outline});
}

void F袖::Wire_Puff() {
    Btn_出荷時_Paf.Click = [this] {
        Puff_M_Size = Puff_B_Size = Puff_F_Size = Puff_Gather = Puff_B_Pos = Puff_F_Pos = 0;
        Puff_Oval = 1.0f;
        meke_パフスリーブ();
    };
    struct Step {
        platform::CommandButton* button;
        float* value;
        float change;
    };
    const Step steps[] = {
        {&Com_BL, &Puff_B_Pos, -Puff_Step},   {&Com_BR, &Puff_B_Pos, Puff_Step},    {&Com_FL, &Puff_F_Pos, -Puff_Step},
        {&Com_FR, &Puff_F_Pos, Puff_Step},    {&Com_B小, &Puff_B_Size, -Puff_Step}, {&Com_B大, &Puff_B_Size, Puff_Step},
        {&Com_F小, &Puff_F_Size, -Puff_Step}, {&Com_F大, &Puff_F_Size, Puff_Step},  {&Com_M小, &Puff_M_Size, -Puff_Step},
        {&Com_M大, &Puff_M_Size, Puff_Step},  {&Com_Gy, &Puff_Gather, -Gather_Step}, {&Com_St, &Puff_Gather, Gather_Step},
    };
    for (const Step& s : steps)
        s.button->Click = [this, s] {
            *s.value += s.change;
            meke_パフスリーブ();
        };
    for (const auto& [image, change] : {std::pair{&Img楕円1, -Oval_Step}, std::pair{&Img楕円2, Oval_Step}}) {
        platform::Image* img = image;
        const float d = change;
        img->MouseDown = [this, img, d](int, int, float, float) {
            img->BorderStyle(1);
            Puff_Oval += d;
            meke_パフスリーブ();
        };
        img->MouseUp = [img](int, int, float, float) { img->BorderStyle(0); };
    }
    c山高_Paf.Click = [this] {
        const double h = basic::Val_Or(c山高_Paf.Text(), 0);
        if (h > 11) c袖丈_Paf.Text("18");
        if (h > 15) c袖丈_Paf.Text("25");
        if (h > 20) c袖丈_Paf.Text("30");
        meke_パフスリーブ();
    };
    for (platform::ComboBox* box : {&c袖丈_Paf, &c袖口囲_paf, &cカフス巾_paf, &C_袖先下げ})
        box->Click = [this] { meke_パフスリーブ(); };
    Com_実行2.Click = [this] { Com_実行2_Click(); };
    Com_戻る2.Click = [this] {
        Frm_Paf.Visible(false);
        Frm_袖_01.Visible(false);
        Cap_Height = Puff_Back_Cap_Height;
        Cap_Step = Search_Step;
    };
}
