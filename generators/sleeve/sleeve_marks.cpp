// The style marks at the sleeve's hem: tuck marks, the tower-placket opening with its two
// placket pieces beside the sleeve, the continuous-placket slit and the gather zigzags; then
// the cuff pieces below the hem with their buttons and button holes.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

// Turns the settings in the boxes and the drafted hem's position into drawn lines, in a space
// where Y grows downwards. The drawing methods share registers: they put points into Work_X and
// Work_Y from index 1, or into Ctrl_X and Ctrl_Y from index 0, set colour and attributes, then
// hand the line over with Out_Add_Poly or Out_Add_Curve. Helpers for buttons, holes and grain
// lines also take their input from registers, so a caller fills these before each call.
// Sleeve_Length, the hem points and Cuff_Circ must be set before the marks and cuffs are drawn.
constexpr std::int16_t Mark_Colour = 8, Outline_Colour = 15, Button_Colour = 7;
constexpr std::int16_t No_Point_Markers = 2;  // slot 4
constexpr std::int16_t Button_Kind = 10;      // slot 2
constexpr float Two_Pi_Single = 6.2831855f;
constexpr int Button_Divisions = 28;

using Mark_Pt = std::pair<float, float>;

// The continuous-placket slit's half outline from its foot up to its top, relative to the
// slit (X offset on the back side, Y below the top); the front side mirrors it.
constexpr Mark_Pt Slit_Side[] = {{-0.4f, 1.5f}, {-0.39f, 1.12f}, {-0.33f, 0.76f}, {-0.28f, 0.55f}, {-0.21f, 0.35f}, {-0.11f, 0.18f}};

// The gathers over a curved hem: 17 points rising towards the front, 13 cm wide.
constexpr Mark_Pt Gather_S_Pattern[] = {{0, 0},     {0.8f, -1},      {1.6f, 0},      {2.5f, -1},     {3.3f, 0},     {4, -1.15f},
                                      {5, -0.25f}, {5.7f, -1.45f}, {6.5f, -0.65f}, {7.3f, -1.9f},  {8.2f, -1},    {9, -2.35f},
                                      {9.8f, -1.45f}, {10.6f, -2.55f}, {11.4f, -1.55f}, {12.2f, -2.55f}, {13, -1.45f}};
// Must equal the pattern's last X, because the gathers are scaled by the wanted width divided by
// this one.
constexpr float Gather_S_Width = 13;

// The cut of the tower-placket cuff's lower corners by the cuff width; widths above 6 up to 7
// are cut like those above 5 rather than left square.
float Cuff_Corner_Cut(float width) {
    // The comparisons are strict, so a width of exactly 7 gets 1.5, exactly 5 gets 1 and exactly 4
    // gets 0.6.
    if (width > 7) return 2;
    if (width > 5) return 1.5f;
    if (width > 4) return 1;
    return 0.6f;
}

}  // namespace

void F袖::Mark_Line(std::initializer_list<std::pair<float, float>> points, std::int16_t colour, std::int16_t marker) {
    Work_Count2 = 0;
    for (const auto& [x, y] : points) {
        // Counting before storing puts the first point at index 1 and leaves Work_Count2 as both
        // the count and the last index.
        ++Work_Count2;
        Work_X[Work_Count2] = x;
        Work_Y[Work_Count2] = y;
    }
    Mark_Line_Work(colour, marker);
}

// Expects points 1 to Work_Count2 to be in the work buffer already. Colour and slot 4 are set on
// each call, so neither depends on the line drawn before; the other attribute slots stay as they
// are.
void F袖::Mark_Line_Work(std::int16_t colour, std::int16_t marker) {
    Gen_Colour = colour;
    Gen_Attr[4] = marker;
    Out_Add_Poly();
}

// x0 is the tuck's right edge and the mark extends t to the left. With t = 2 and a length of 50
// the three uprights run from 45 to 51, and the first slanted stroke falls from 46.33 at x0 to
// 48.33 at x0 - 2; the second lies t / 4 lower.
void F袖::Tuck_Mark(float x0) {
    const float t = Box_Number(cタック1);
    const float top = Sleeve_Length - 2.5f * t, bottom = Sleeve_Length + 1;
    const float ya = top + t / 1.5f;
    Mark_Line({{x0, top}, {x0, bottom}}, Mark_Colour, No_Point_Markers);
    Mark_Line({{x0 - t / 2, top}, {x0 - t / 2, bottom}}, Mark_Colour, No_Point_Markers);
    Mark_Line({{x0 - t, top}, {x0 - t, bottom}}, Mark_Colour, No_Point_Markers);
    Mark_Line({{x0, ya}, {x0 - t, ya + t}}, Mark_Colour, No_Point_Markers);
    Mark_Line({{x0, ya + t / 4}, {x0 - t, ya + t + t / 4}}, Mark_Colour, No_Point_Markers);
}

void F袖::記号_タックとケンボロ() {
    const float l = Box_Number(cケンボロ長), w = Box_Number(cケンボロ巾);
    const float t = Box_Number(cタック1), s = Box_Number(cタック間);
    // p is the height of the pointed tip; 0 gives a square end both to the opening and to the
    // over-placket piece.
    const float p = cケン先.Text() == "有り" ? w / 2 : 0;
    const bool buttons = Sleeve_Style == "タックとケンボロ＆釦";
    Tuck_Mark(Cap_Top_X + t);
    Tuck_Mark(Cap_Top_X - 2);

    // The opening and its slit.
    const float c = Cap_Top_X - 2 * s - t - w / 2, yb = Sleeve_Length + 1, top = Sleeve_Length - l;
    if (p > 0)
        Mark_Line({{c + w / 2, yb}, {c + w / 2, top}, {c, top - p}, {c - w / 2, top}, {c - w / 2, yb}}, Mark_Colour,
                  No_Point_Markers);
    else
        Mark_Line({{c + w / 2, yb}, {c + w / 2, top}, {c - w / 2, top}, {c - w / 2, yb}}, Mark_Colour, No_Point_Markers);
    // The slit stops 1 + w / 2 below the opening's shoulders, so it does not reach the top.
    Mark_Line({{c, yb}, {c, yb - l + w / 2}}, Mark_Colour, No_Point_Markers);

    // The over-placket piece beside the sleeve.
    const float x1 = Hem_Front_X + 4 * w, y1 = Sleeve_Length + l + 6;
    // The left strip is w wide and l high, and the right strip is w / 2 shorter. With l = 12, w =
    // 2, p = 1 and the bottom at 18 below the hem, p2 lies at 7, p4 at 6 and the tip p5 at 5. When
    // p is 0, p5 falls on the line from p4 to p6, so the square top needs no case of its own.
    const Mark_Pt p1{x1, y1}, p2{x1, y1 - l + w / 2}, p3{x1 - w, p2.second}, p4{x1 - w, p2.second - w / 2},
        p5{x1 - 1.5f * w, p4.second - p}, p6{x1 - 2 * w, p4.second}, p7{x1 - 2 * w, y1}, p8{x1, y1};
    Mark_Line({p1, p2}, Outline_Colour, 0);
    Mark_Line({p2, p3}, Outline_Colour, 0);
    Mark_Line({p3, p4}, Outline_Colour, 0);
    Mark_Line({p4, p5, p6}, Outline_Colour, 0);
    Mark_Line({p6, p7}, Outline_Colour, 0);
    Mark_Line({p7, p8}, Outline_Colour, 0);
    Tool_Name = "地の目";
    // The grain line follows the boundary between the two strips and runs 1 past the bottom edge.
    Pt_X1 = p3.first, Pt_Y1 = p3.second;
    Pt_X2 = x1 - w, Pt_Y2 = y1 + 1;
    地の目とギャザー_Auto用();
    if (buttons) {
        Button_Size = 1.0f;
        Hole_X = x1 - 1.5f * w;
        // The same height as the button on the under-placket piece, since y1 and y2 are equal; the
        // two must change together.
        Hole_Y = y1 - l / 2 + 1;
        釦穴_縦中();
    }

    // The under-placket piece.
    const float x2 = Hem_Front_X + 8 * w, y2 = Sleeve_Length + l + 6, yt = y2 - l + w / 2;
    // One strip, w wide and as high as the over-placket's shorter strip. Its right edge at 8 w
    // leaves a gap of 3 w between the pieces.
    Mark_Line({{x2, y2}, {x2, yt}}, Outline_Colour, 0);
    Mark_Line({{x2, yt}, {x2 - w, yt}}, Outline_Colour, 0);
    Mark_Line({{x2 - w, yt}, {x2 - w, y2}}, Outline_Colour, 0);
    Mark_Line({{x2 - w, y2}, {x2, y2}}, Outline_Colour, 0);
    Tool_Name = "地の目";
    Pt_X1 = x2 - w / 2, Pt_Y1 = y2 + 1;
    Pt_X2 = x2 - w / 2, Pt_Y2 = yt - 1;
    地の目とギャザー_Auto用();
    if (buttons) {
        Button_Size = 1.0f;
        Pt_X0 = x2 - 0.75f * w;
        Pt_Y0 = y2 - l / 2 + 1;
        釦配置();
    }
}

void F袖::記号_タックと行って来い() {
    const float t = Box_Number(cタック1), s = Box_Number(cタック間);
    Tuck_Mark(Cap_Top_X + t);
    Tuck_Mark(Cap_Top_X - 2);
    // The slit routine reads its X position from Pt_X1, so this must be set just before the call.
    Pt_X1 = Cap_Top_X - 2 * s - t;
    記号_行って来い();
}

void F袖::記号_行って来い() {
    Slit_Drop = 1.0f;
    const float xs = Pt_X1, top = Sleeve_Length - Box_Number(c行って来い長), end = Sleeve_Length + Slit_Drop;
    Work_Count2 = 0;
    const auto add = [](float x, float y) {
        ++Work_Count2;
        Work_X[Work_Count2] = x;
        Work_Y[Work_Count2] = y;
    };
    // The whole mark is one polyline of 17 points: up the back side, down the centre and back,
    // then down the front side.
    add(xs - 0.4f, end);
    for (const auto& [dx, dy] : Slit_Side) add(xs + dx, top + dy);
    add(xs, top);
    // Going down to the foot and back to the top draws the slit itself without lifting the line.
    add(xs, end);
    add(xs, top);
    // The table is read backwards with X negated, so the front side runs from the top to the foot.
    for (int k = 5; k >= 0; --k) add(xs - Slit_Side[k].first, top + Slit_Side[k].second);
    add(xs + 0.4f, end);
    Mark_Line_Work(Mark_Colour, No_Point_Markers);
}

void F袖::記号_ギャザー1() {
    const float d = Hem_Front_X - Hem_Back_X;
    Box_Y1 = Hem_Back_Y - d / 10;
    for (int i = 0; i <= 20; ++i) {
        // The 21 points cover the middle three quarters of the hem. With d = 40 they start 5 from
        // the back, step by 1.5 and end at 35.
        Ctrl_X[i] = Hem_Back_X + d / 8 + static_cast<float>(i) * (0.75f * d / 20);
        Ctrl_Y[i] = Box_Y1 - (i % 2 == 0 ? 1.0f : 2.0f);
    }
    // Ctrl_Count is the last index, not the number of points, because the control arrays start at
    // 0.
    Ctrl_Count = 20;
    Gen_Colour = Mark_Colour;
    Gen_Attr[4] = No_Point_Markers;
    Out_Add_Curve();
}

void F袖::記号_ギャザーS() {
    const float d = Hem_Front_X - Hem_Back_X;
    const float ax = Hem_Back_X + 0.33f * d, ay = Hem_Back_Y - 0.1f * d;
    // The gathers end one and a half placket widths short of the front. With d = 40 and w = 2, ax
    // is 13.2 from the back, e is 23.8 and the factor about 1.83.
    const float e = Hem_Front_X - 1.5f * Box_Number(cケンボロ巾) - ax;
    const float factor = e / Gather_S_Width;  // negative mirrors the pattern through A
    for (int i = 0; i <= 16; ++i) {
        const float x = Gather_S_Pattern[i].first + ax, y = Gather_S_Pattern[i].second + Hem_Back_Y - 0.1f * e;
        Ctrl_X[i] = ax + (x - ax) * factor;
        Ctrl_Y[i] = ay + (y - ay) * factor;
    }
    Ctrl_Count = 16;
    Gen_Colour = Mark_Colour;
    Gen_Attr[4] = No_Point_Markers;
    Out_Add_Curve();
}

void F袖::Cuff_Button_And_Hole(float hole_x, float button_x, float y) {
    Hole_X = hole_x, Hole_Y = y;
    Button_X = button_x, Button_Y = y;
    // The button and the hole both take their size from here, so it comes before either call.
    Button_Size = 1.0f;
    Pt_X0 = Button_X, Pt_Y0 = Button_Y;
    釦配置();
    釦穴_L();
}

void F袖::カフス作成_ケンボロ用() {
    const float w = Box_Number(cケンボロ巾), k = Box_Number(cカフス巾), c = Cuff_Circ;
    // The piece is longer than the cuff circumference by w, which is the overlap for the button.
    const float lc = c + w, x0 = Hem_Mid_X - c / 2 - 1, y0 = Sleeve_Length + 4;
    const float r = Cuff_Corner_Cut(k);
    Mark_Line({{x0, y0}, {x0, y0 + k - r}}, Outline_Colour, 0);
    Mark_Line({{x0, y0 + k - r}, {x0 + r, y0 + k}}, Outline_Colour, 0);
    Mark_Line({{x0 + r, y0 + k}, {x0 + lc - r, y0 + k}}, Outline_Colour, 0);
    Mark_Line({{x0 + lc - r, y0 + k}, {x0 + lc, y0 + k - r}}, Outline_Colour, 0);
    Mark_Line({{x0 + lc, y0 + k - r}, {x0 + lc, y0}}, Outline_Colour, 0);
    Mark_Line({{x0 + lc, y0}, {x0, y0}}, Outline_Colour, 0);
    // Hole and button each lie w / 2 from their end, exactly c apart, so the buttoned cuff
    // measures Cuff_Circ.
    Cuff_Button_And_Hole(x0 + w / 2, x0 + w / 2 + c, y0 + k / 2);
    // The second piece has the same size and button positions but square corners, and lies 3 below
    // the first.
    const float y1 = y0 + k + 3;
    Mark_Line({{x0, y1}, {x0, y1 + k}}, Outline_Colour, 0);
    Mark_Line({{x0, y1 + k}, {x0 + lc, y1 + k}}, Outline_Colour, 0);
    Mark_Line({{x0 + lc, y1 + k}, {x0 + lc, y1}}, Outline_Colour, 0);
    Mark_Line({{x0 + lc, y1}, {x0, y1}}, Outline_Colour, 0);
    Cuff_Button_And_Hole(x0 + w / 2, x0 + w / 2 + c, y1 + k / 2);
}

void F袖::カフス作成_行って来い用() {
    // The puff page has its own cuff width box, which counts while that page is showing.
    const float k = Box_Number(Frm_Paf.Visible() ? cカフス巾_paf : cカフス巾), c = Cuff_Circ;
    const float d = c + 2, f = Hem_Mid_X - c / 2, t = Sleeve_Length + 10;
    // The piece is 2 k high because it is folded at t + k, where the grain line runs.
    Mark_Line({{f, t}, {f, t + 2 * k}}, Outline_Colour, 0);
    Mark_Line({{f, t + 2 * k}, {f + d, t + 2 * k}}, Outline_Colour, 0);
    Mark_Line({{f + d, t + 2 * k}, {f + d, t + k}}, Outline_Colour, 0);
    Mark_Line({{f + d, t + k}, {f + d, t}}, Outline_Colour, 0);
    Mark_Line({{f + d, t}, {f, t}}, Outline_Colour, 0);
    Tool_Name = "地の目";
    Pt_X1 = f - 1, Pt_Y1 = t + k;
    Pt_X2 = f + d + 1, Pt_Y2 = t + k;
    地の目とギャザー_Auto用();
    // Both are 1 from their ends on a piece c + 2 long, so they too are c apart; they sit in the
    // upper half.
    Cuff_Button_And_Hole(f + 1, f + d - 1, t + k / 2);
}

void F袖::Symbol_Line() {
    Gen_Colour = Button_Colour;
    Gen_Attr[2] = Button_Kind;
    Out_Add_Poly();
}

void F袖::釦配置() {
    const float r = Button_Size / 2;
    Work_Count2 = 30;
    for (int k = 1; k <= 29; ++k) {
        const float a = static_cast<float>(k - 1) / Button_Divisions * Two_Pi_Single;
        Work_X[k] = Pt_X0 + r * std::cos(a);
        Work_Y[k] = Pt_Y0 + r * std::sin(a);
    }
    // Copying point 1 closes the circle exactly, whatever rounding the full turn leaves in sine
    // and cosine.
    Work_X[29] = Work_X[1], Work_Y[29] = Work_Y[1];
    // The last point adds a stroke from the rim to the centre.
    Work_X[30] = Pt_X0, Work_Y[30] = Pt_Y0;
    Symbol_Line();
}

void F袖::Hole_Line(float sign) {
    // A sign of 1 runs the hole to the right and -1 to the left. With size 1 and sign 1 the slot
    // reaches from x - 0.2 to x + 1, and the cross stroke marks the button's place at x.
    const float x = Hole_X, y = Hole_Y, s = sign * Button_Size, back = -sign * 0.2f;
    const Mark_Pt points[] = {{x, y},        {x + s, y},        {x + s, y - 0.1f}, {x + back, y - 0.1f},
                            {x + back, y + 0.1f}, {x + s, y + 0.1f}, {x + s, y},   {x + back, y},
                            {x, y},        {x, y + 0.2f},     {x, y - 0.2f},     {x, y}};
    Work_Count2 = 12;
    for (int k = 0; k < 12; ++k) Work_X[k + 1] = points[k].first, Work_Y[k + 1] = points[k].second;
    Symbol_Line();
}

void F袖::釦穴_L() { Hole_Line(1); }

void F袖::釦穴_R() { Hole_Line(-1); }

void F袖::釦穴_縦中() {
    const float h = Button_Size / 2;
    // The upright hole is centred on its point, unlike the sideways ones, and is drawn as one
    // stroke that retraces itself to add the centre line and the cross bar.
    const Mark_Pt offsets[] = {{0, 0},     {0, -h}, {-0.1f, -h}, {-0.1f, h}, {0.1f, h},    {0.1f, -h},
                             {0, -h},    {0, h},  {0, 0},      {-0.3f, 0}, {0.3f, 0},    {0, 0}};
    Work_Count2 = 12;
    for (int k = 0; k < 12; ++k) Work_X[k + 1] = Hole_X + offsets[k].first, Work_Y[k + 1] = Hole_Y + offsets[k].second;
    Symbol_Line();
}
