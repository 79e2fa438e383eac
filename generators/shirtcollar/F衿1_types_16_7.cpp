// Collar types 16 and 7: two-piece shirt collars. The stand is drafted on the neckline with its
// centre-front line, notches, buttons and buttonholes; the upper collar is a second piece above
// it. Type 16's stand front is straight with a short step back at the top; type 7's is rounded,
// its templates chosen by the stand width.
#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "garment/butting.h"
#include "garment/collar_fit.h"
#include "commands/measure_along.h"
#include "generators/shirtcollar/F衿1.h"
#include "output/out_line.h"

namespace {

// Index into Gen_Attr; it is set to 1 just before registering points that form a curve, while the
// straight lines leave it alone.
constexpr int Curve_Slot = 3;
constexpr std::int16_t Inner_Colour = 8, Lower_Edge_Colour = 12;

// The upper collar's outer edge (template cm); point 4's X is the reference length scaled to
// the collar point.
constexpr float Outer_Edge[4][2] = {{0, 0}, {2.71725f, 0.0484125f}, {4.8393f, 0.2158625f}, {10.3892f, 0.606f}};
constexpr float Outer_Edge_End_X = 20.86567f;

// ---- type 16 ----
constexpr float Front_16[7][2] = {{0, 0},         {2.4f, 0.07f},  {5.6f, 0.339f}, {8.8f, 0.739f},
                                  {10.5f, 0.799f}, {11.8f, 0.75f}, {13.3f, 0.559f}};
// The offsets in cm are added to the fitted neckline's end as they stand, so neither the neckline
// length nor the stand width changes them.
constexpr float Front_Rise_16[2] = {-0.8010781f, -3.145084f};  // E to T
constexpr float Top_Step_16[2] = {-1.440769f, -0.1831984f};    // T to S
// The last X, 20, is the divisor that scales this template, so changing it rescales the whole
// edge. The last Y is not used, because Stand_Top_Edge puts the end point on S.
constexpr float Top_Edge_16[6][2] = {{0, 0},         {3.824f, 0.0077f}, {6.17f, 0.011f},
                                     {11.05f, 0.227f}, {15.18f, 0.708f}, {20, 1.436f}};
constexpr float CF_Line_16[3][2] = {{0.238725f, 1.073784f}, {0.5643281f, 2.538347f}, {0.7813187f, 3.514256f}};
// Runs from the front end back to the centre back, hence the falling X; Upper_Collar relies on
// this direction to find the centre back at the last point.
constexpr float Lower_Edge_16[5][2] = {
    {0, 0}, {-5.169288f, -1.18012f}, {-9.271719f, -1.889752f}, {-14.8936f, -2.396481f}, {-18.62903f, -2.430172f}};
constexpr float Upper_Rise_16 = 5;
constexpr double Stop_Angle_16 = -170, Mark_Angle_16 = 5;

// ---- type 7 ----
// The classes by stand width: the upper bound of each (a width on a bound falls in the lower
// class; the last class takes 4.0 and over).
constexpr float Class_Bounds_7[5] = {2.25f, 2.75f, 3.25f, 3.75f, 4.0f};
// The offsets in one class are not scaled by the stand width; within a class the width only moves
// the rounded front's end point, whose Y is -Stand_CB.
struct Class_7 {
    float front[3][2];        // front neckline template points 1..3 (point 0 at the origin)
    float rounding[3][2];     // the rounded front's points 1..3, from E
    float top_x;              // X offset of its point 4, which lies on the stand's top
};
constexpr Class_7 Classes_7[6] = {
    {{{6.368859f, -0.0263f}, {11.99669f, -0.2050719f}, {13.49416f, -0.2921219f}},
     {{-0.05705937f, -0.4345781f}, {-0.3542188f, -1.146522f}, {-1.00965f, -1.612791f}}, -1.671981f},
    {{{5.731078f, -0.0384f}, {11.9861f, -0.3886297f}, {13.47533f, -0.5793703f}},
     {{-0.1886375f, -0.6472797f}, {-0.6480375f, -1.491919f}, {-1.31145f, -1.86648f}}, -1.994059f},
    {{{5.728809f, -0.08f}, {11.97014f, -0.5653375f}, {15.46f, -0.8659781f}},
     {{-0.2711094f, -0.8964313f}, {-0.7388f, -1.668772f}, {-1.511681f, -2.095372f}}, -2.024991f},
    {{{5.780969f, -0.01788125f}, {11.97979f, -0.4430125f}, {13.47f, -0.74365f}},
     {{-0.4250188f, -1.513894f}, {-0.8855687f, -2.287469f}, {-1.645937f, -2.706219f}}, -2.150088f},
    {{{5.20714f, -0.04178125f}, {11.9616f, -0.6746906f}, {13.4335f, -0.9787109f}},
     {{-0.4396594f, -1.56957f}, {-0.9016407f, -2.345089f}, {-1.663131f, -2.787867f}}, -2.16755f},
    {{{5.716f, -0.06f}, {11.93f, -0.7586f}, {13.42f, -1.0653f}},
     {{-0.3652906f, -1.24675f}, {-0.9381406f, -2.44955f}, {-1.697713f, -2.8878f}}, -2.2366f},
};
// Front_With_Inside_Point uses this for types 10 and 13 as well, so a change here moves their
// centre-front lines too.
constexpr float CF_Gap_7 = 1.5f;  // cm from the front end to the CF line's foot
constexpr float Lower_Edge_7[4][2] = {{0, 0}, {-5.18459f, -1.001795f}, {-13.950561f, -1.991831f}, {-18.48699953f, -2.041044f}};
constexpr float Upper_Rise_7 = 3;

}  // namespace

// Returns 1 to 6, and callers subtract 1 to index six-row tables, including those of types 10, 11
// and 13. The loop tests the first four bounds; the fifth only separates class 5 from class 6.
// Thus 3.25 gives 3, 3.8 gives 5 and 4.0 gives 6.
int Stand_Class_7(float stand_cb) {
    int c = 1;
    while (c <= 4 && stand_cb > Class_Bounds_7[c - 1]) ++c;
    if (c == 5 && stand_cb >= Class_Bounds_7[4]) c = 6;
    return c;
}

// Draws the centre back up from the origin, Y being negative upwards, and the back neckline as a
// level line of length Gen_Len1. Its end is kept in Stand_Split, where the front neckline methods
// start, so this must run before them and after Outline_Begin.
void F衿1::Stand_Back_Lines(float width) {
    Stand_Split_X = Gen_Len1;
    Stand_Split_Y = 0;
    Gen_Part_Name = "台衿外周線・CB";
    Ctrl_Polyline({{0, -width}, {0, 0}});
    線登録();
    In_Outline();
    Gen_Part_Name = "台衿外周線・後衿ぐり";
    Ctrl_Polyline({{0, 0}, {Stand_Split_X, Stand_Split_Y}});
    線登録();
    In_Outline();
}

// Drafts the upper collar as a separate group, starting plan.rise above (x, y). The caller must
// first set Top_Edge_Len, which sizes the lower edge, and Gen_Notch_X, from which the front edge
// is drawn. Gen_Notch_Y is overwritten here. The four lines meet end to end, so the outline
// closes.
void F衿1::Upper_Collar(float x, float y, const Upper_Collar_Plan& plan) {
    Group_Start();
    // An outline of its own, closed by its neck edge whatever that edge's colour.
    Outline_Begin();
    // A null label skips the assignment, so Gen_Part_Name is not set here for that line.
    if (plan.labels[0]) Gen_Part_Name = plan.labels[0];
    const int last = plan.lower_last;
    // Makes the lower edge's polygon as long as the stand's top edge, so the two can be sewn
    // together. If the top edge is 22 and the template polygon 20, each offset grows by 1.1.
    const float g2 = Top_Edge_Len / Template_Polygon_Length(plan.lower, last);
    for (int i = 0; i <= last; ++i) {
        Ctrl_X[i] = x + g2 * plan.lower[i][0];
        Ctrl_Y[i] = y - plan.rise + g2 * plan.lower[i][1];
    }
    Ctrl_Count = static_cast<std::int16_t>(last);
    // Kept because the next Ctrl_Polyline reuses the control points, and both the centre back and
    // the outer curve start from here.
    const float c2_x = Ctrl_X[last], c2_y = Ctrl_Y[last];
    Gen_Attr[0] = plan.lower_colour;
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();

    if (plan.labels[1]) Gen_Part_Name = plan.labels[1];
    Ctrl_Polyline({{c2_x, c2_y}, {c2_x, c2_y - Upper_CB}});
    線登録();
    In_Outline();

    if (plan.labels[2]) Gen_Part_Name = plan.labels[2];
    // The front edge must start at the raised lower edge, not at the stand's top; X already agrees
    // with the stand's front point.
    Gen_Notch_Y = y - plan.rise;
    記号_羽衿();
    Fall_Tip_X = Geo_RX;
    Fall_Tip_Y = Geo_RY;
    Ctrl_Polyline({{Gen_Notch_X, Gen_Notch_Y}, {Fall_Tip_X, Fall_Tip_Y}});
    線登録();
    In_Outline();

    if (plan.labels[3]) Gen_Part_Name = plan.labels[3];
    // The scale comes from the tip's X measured from 0, not from the collar's centre back. A tip
    // at 22 gives 22 / 20.86567, about 1.054, so the third offset 10.3892 becomes about 10.95.
    const float k = Fall_Tip_X / plan.outer_end_x;
    for (int i = 0; i <= 3; ++i) {
        Ctrl_X[i] = c2_x + k * plan.outer[i][0];
        Ctrl_Y[i] = c2_y + k * plan.outer[i][1] - Upper_CB;
    }
    // Only the last inner point is shifted, which bends the curve near the tip while both ends
    // stay joined. A positive Curve_Shift moves it down, and the plan decides whether the shift
    // grows with the collar.
    Ctrl_Y[3] += plan.shift_scaled ? Curve_Shift * k : Curve_Shift;
    Ctrl_X[4] = Fall_Tip_X;
    Ctrl_Y[4] = Fall_Tip_Y;
    Ctrl_Count = 4;
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();
}

// Fits the front neckline to Gen_Len2, then replaces the template's last inner point with one
// CF_Gap_7 from the front end. That point is left in Key_X[2], Key_Y[2] as the foot of the
// centre-front line, and the front end in Front_End_X, Front_End_Y. Needs at least two template
// points and Stand_Split already set.
void F衿1::Front_With_Inside_Point(const float (*points)[2], int last, bool smooth) {
    Gen_Part_Name = "台衿外周線・前衿くり";
    if (smooth) {
        for (int i = 0; i <= last; ++i) Ctrl_X[i] = points[i][0], Ctrl_Y[i] = points[i][1];
        Ctrl_Count = static_cast<std::int16_t>(last);
        // The length is requested for this one evaluation and switched off again, so later spline
        // evaluations do not inherit the request.
        Curve_Len_Req = 1;
        Spline_Evaluate();
        Curve_Len_Req = 0;
        Front_Tpl_Len = static_cast<float>(Len_Result);
    } else {
        Front_Tpl_Len = Template_Polygon_Length(points, last);
    }
    const float factor = Gen_Len2 / Front_Tpl_Len;
    Gen_Factor = factor;
    for (int i = 0; i <= last; ++i) {
        Ctrl_X[i] = points[i][0] * factor + Stand_Split_X;
        Ctrl_Y[i] = points[i][1] * factor + Stand_Split_Y;
    }
    // Work row 0 holds the last segment reversed, front end first, so the distance is measured
    // back from the front end. In class 1 the template segment is about 1.5 long and the point
    // hardly moves at factor 1; in class 3 it is about 3.5, so the point moves well forward.
    Aux_Count[0] = 2;
    Aux_X[0][1] = Ctrl_X[last];
    Aux_Y[0][1] = Ctrl_Y[last];
    Aux_X[0][2] = Ctrl_X[last - 1];
    Aux_Y[0][2] = Ctrl_Y[last - 1];
    Seg_Start = 1;
    Dist_Arg = CF_Gap_7;
    Pt_On_Work_Seg();
    Key_X[2] = Ctrl_X[last - 1] = Geo_RX;
    Key_Y[2] = Ctrl_Y[last - 1] = Geo_RY;
    // Holds the index of the last point, not the number of points, since the curve starts at 0.
    // The polygon branch has not set it yet.
    Ctrl_Count = static_cast<std::int16_t>(last);
    Front_End_X = Ctrl_X[last];
    Front_End_Y = Ctrl_Y[last];
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();
}

// Unlike Front_With_Inside_Point, this keeps the template's own inner points and yields no
// centre-front foot. Template_Fit leaves the fitted points in the control arrays, from which the
// front end is read.
void F衿1::Fitted_Front_Neckline(const float (*points)[2], int last) {
    Gen_Part_Name = "台衿外周線・前衿くり";
    Front_Tpl_Len = Template_Fit(points, last, Gen_Len2, Stand_Split_X, Stand_Split_Y);
    Front_End_X = Ctrl_X[last];
    Front_End_Y = Ctrl_Y[last];
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();
}

// Draws the top edge from the centre back's top at (0, -Stand_CB) to (x, y) and stores its length
// for Upper_Collar. The divisor must not be zero.
void F衿1::Stand_Top_Edge(const char* label, const float (*points)[2], int last, bool by_polygon, bool smooth, float x,
                          float y) {
    Gen_Part_Name = label;
    // Type 16 divides by its last X: with x = 22, k is 1.1, and for a stand of 3 the point (15.18,
    // 0.708) lands at about (16.70, -2.22).
    const float k = x / (by_polygon ? Template_Polygon_Length(points, last) : points[last][0]);
    for (int i = 0; i <= last; ++i) {
        Ctrl_X[i] = k * points[i][0];
        Ctrl_Y[i] = k * points[i][1] - Stand_CB;
    }
    // Scaling alone need not reach the stand's front, so the end is set exactly. This comes before
    // the measuring, so the stored length includes the moved end.
    Ctrl_X[last] = x;
    Ctrl_Y[last] = y;
    Ctrl_Count = static_cast<std::int16_t>(last);
    if (smooth) {
        Curve_Len_Req = 1;
        Spline_Evaluate();
        Curve_Len_Req = 0;
        Top_Edge_Len = static_cast<float>(Len_Result);
    } else {
        Top_Edge_Len = Ctrl_Polygon_Length();
    }
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();
}

// Leaves the end of the short step in Gen_Notch, where the top edge, the centre-front line and the
// upper collar all begin; it must therefore run before them.
void F衿1::Straight_Stand_Front() {
    Fitted_Front_Neckline(Front_16, 6);

    const float tx = Front_End_X + Front_Rise_16[0], ty = Front_End_Y + Front_Rise_16[1];
    Gen_Part_Name = "台衿外周線・前端";
    Ctrl_Polyline({{Front_End_X, Front_End_Y}, {tx, ty}});
    線登録();
    In_Outline();
    Gen_Notch_X = tx + Top_Step_16[0];
    Gen_Notch_Y = ty + Top_Step_16[1];
    Ctrl_Polyline({{tx, ty}, {Gen_Notch_X, Gen_Notch_Y}});
    線登録();
    In_Outline();
}

// Draws down from Gen_Notch by fixed offsets and picks two of the line's points as button
// positions: one in Gen_Mark, the other in Key_X[2], Key_Y[2]. Two_Button_Pairs needs both.
void F衿1::Straight_CF_Line() {
    const float sx = Gen_Notch_X, sy = Gen_Notch_Y;
    Gen_Part_Name = "台衿内部線・CF線";
    Ctrl_Polyline({{sx, sy},
                   {sx + CF_Line_16[0][0], sy + CF_Line_16[0][1]},
                   {sx + CF_Line_16[1][0], sy + CF_Line_16[1][1]},
                   {sx + CF_Line_16[2][0], sy + CF_Line_16[2][1]}});
    Gen_Mark_X = Ctrl_X[2];
    Gen_Mark_Y = Ctrl_Y[2];
    Key_X[2] = Ctrl_X[3];
    Key_Y[2] = Ctrl_Y[3];
    Gen_Attr[0] = Inner_Colour;
    線登録();
}

// The first pair uses the Gen_Mark left by Straight_CF_Line; the second overwrites it with Key
// point 2. Calling this twice without redrawing the line would put both pairs at the second
// position.
void F衿1::Two_Button_Pairs() {
    Gen_Part_Name = "台衿内部線・ボタン";
    Gen_Mark_Angle = static_cast<float>(Mark_Angle_16);
    記号_ネムリ穴();
    Gen_Button_Angle = static_cast<float>(Mark_Angle_16);
    記号_ボタン();
    Gen_Part_Name = "衿内部線・ネムリ穴";
    Gen_Mark_X = Key_X[2];
    Gen_Mark_Y = Key_Y[2];
    Gen_Mark_Angle = static_cast<float>(Mark_Angle_16);
    記号_ネムリ穴();
    Gen_Button_Angle = static_cast<float>(Mark_Angle_16);
    記号_ボタン();
}

void F衿1::衿_16() {
    Combo_Values_Read();
    Group_Start();
    Drafting_Start();
    Outline_Begin();
    Stand_Back_Lines(Stand_CB);

    Straight_Stand_Front();
    const float sx = Gen_Notch_X, sy = Gen_Notch_Y;

    Stand_Top_Edge("台衿外周線・上辺外周り", Top_Edge_16, 5, false, false, sx, sy);

    Straight_CF_Line();

    Gen_Part_Name = "台衿内部線・SNPノッチ";
    Delta_X = Stand_Split_X;
    Delta_Y = Stand_Split_Y;
    Angle_Arg = 0;
    記号_合印();
    Gen_Part_Name = "台衿内部線・衿付け止まりノッチ";
    Delta_X = sx;
    Delta_Y = sy;
    Angle_Arg = Stop_Angle_16;
    記号_合印();

    Two_Button_Pairs();

    const Upper_Collar_Plan upper{Lower_Edge_16, 4, Upper_Rise_16, 0, Outer_Edge, Outer_Edge_End_X, false,
                                  {" 上衿・下曲線", " 上衿・CB", " 上衿・羽10Cm", " 羽衿・上曲線"}};
    Upper_Collar(sx, sy, upper);
    Preview_Ending();
}

void F衿1::衿_7() {
    Combo_Values_Read();
    Group_Start();
    Drafting_Start();
    Outline_Begin();
    Stand_Back_Lines(Stand_CB);
    const Class_7& cls = Classes_7[Stand_Class_7(Stand_CB) - 1];

    // The front neckline measured along its smooth curve, its point 2 replaced by the foot C
    // of the CF line.
    float front[4][2] = {{0, 0}};
    for (int i = 1; i <= 3; ++i) front[i][0] = cls.front[i - 1][0], front[i][1] = cls.front[i - 1][1];
    // The smooth measure is used here, so the class template is scaled by its spline length rather
    // than its polygon length.
    Front_With_Inside_Point(front, 3, true);
    const float cx = Key_X[2], cy = Key_Y[2];

    Gen_Part_Name = "台衿外周線・前端のカーブ";
    Ctrl_X[0] = Front_End_X;
    Ctrl_Y[0] = Front_End_Y;
    for (int i = 1; i <= 3; ++i) {
        Ctrl_X[i] = Front_End_X + cls.rounding[i - 1][0];
        Ctrl_Y[i] = Front_End_Y + cls.rounding[i - 1][1];
    }
    // Using -Stand_CB rather than a table value keeps the top edge level for any width in the
    // class.
    const float tx = Front_End_X + cls.top_x, ty = -Stand_CB;
    Ctrl_X[4] = tx;
    Ctrl_Y[4] = ty;
    Ctrl_Count = 4;
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();
    Gen_Notch_X = tx;
    Gen_Notch_Y = ty;
    Gen_Button_Angle = 0;
    Gen_Mark_Angle = 0;

    Gen_Part_Name = "台衿外周線・台衿上辺の水平線";
    Ctrl_Polyline({{0, -Stand_CB}, {tx, ty}});
    線登録();
    In_Outline();
    // The edge is level and starts at X 0, so its length is simply tx. Stand_Top_Edge is not
    // called here, and Upper_Collar needs this value.
    Top_Edge_Len = tx;

    Gen_Part_Name = "台衿内部線・CF線";
    // The button and buttonhole go halfway along the centre-front line, so they follow the stand's
    // height and the fitted neckline.
    Gen_Mark_X = (tx + cx) / 2;
    Gen_Mark_Y = (ty + cy) / 2;
    Ctrl_Polyline({{tx, ty}, {Gen_Mark_X, Gen_Mark_Y}, {cx, cy}});
    Gen_Attr[0] = Inner_Colour;
    線登録();

    Gen_Part_Name = "台衿内部線・SNPノッチ";
    Tool_Name = "合印_15mm";
    Delta_X = Stand_Split_X;
    Delta_Y = Stand_Split_Y;
    Angle_Arg = 0;
    合印_角度と移動先を指定();
    Gen_Part_Name = "台衿内部線・衿付け止まりノッチ";
    Delta_X = tx;
    Delta_Y = ty;
    Angle_Arg = -180;
    合印_角度と移動先を指定();

    Gen_Part_Name = "台衿内部線・ボタン";
    記号_ボタン();
    Gen_Part_Name = "衿内部線・ネムリ穴";
    記号_ネムリ穴();

    const Upper_Collar_Plan upper{Lower_Edge_7, 3, Upper_Rise_7, Lower_Edge_Colour, Outer_Edge, Outer_Edge_End_X, true,
                                  {nullptr, nullptr, nullptr, nullptr}};
    Upper_Collar(tx, ty, upper);
    Preview_Ending();
}
