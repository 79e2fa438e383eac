// Step 2: the cap of the two-piece sleeve. The head is a reference arch stretched to the head
// height and narrowed or widened until it is as long as the two armhole heads plus their ease,
// split front and back and set on the swing point; the middles reach the armhole middles plus
// their ease; the bottoms mirror the armhole bottoms at their length. Step 3 puts the five cap
// notches.
#include <cmath>
#include <vector>

#include "core/basic/basic.h"
#include "core/geometry/crossing.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "garment/marks.h"
#include "app/tool_state.h"
#include "core/geometry/crossing.h"
#include "garment/sub_line_table.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"
#include "render/draw_state.h"

using basic::Format;
using basic::Int;

using sleeve2::Far;
using sleeve2::Message_Style;
using sleeve2::Require;

namespace {

constexpr int Search_Steps_Max = 999;
// Fit_Length adds the step to a factor that it applies to points already scaled, so the effect
// builds up: three widening steps of 0.00001 multiply the width by 1.00001 x 1.00002 x 1.00003,
// about 1.00006 in all.
constexpr float Head_Step = 0.00001f, Bottom_Step = 0.000001f;
constexpr const char* Yama1_Title = "セクションYama1にてエラーが発生しました。";
constexpr const char* Yama2_Title = "セクションYama2にてエラー";
constexpr const char* Head_Text = "入力値をご確認ください。前山で不正な値が指定されている可能性があります。";
constexpr const char* Bottom_Text = "入力値をご確認ください。前山下ノッチで不正な値が指定されている可能性があります。";
constexpr std::int16_t Pattern_Colour = 12, Measure_Colour = 8;

// The two reference arches of the head (model units); X is shared.
constexpr float Arch_X[11] = {0, 147200, 135734, 124281, 112829, 97376, 80471, 60324, 40177, 20030, 0};
// Index 0 is unused; points 1 to 10 run from the front end to the back end, and both ends lie at Y
// 0. Placing the back head's end relies on those equal heights.
constexpr float Arch_A[11] = {0, 0, -19212, -32034, -40644, -47434, -49921, -47861, -39857, -24142, 0};
constexpr float Arch_B[11] = {0, 0, -9653, -17662, -23435, -27883, -29512, -28834, -24186, -14240, 0};

// "(" & Int(r x 1000) / 10 & "%)"
std::string Rate_Text(float r) { return "(" + Sleeve2_General(Int(r * 1000.0) / 10) + "%)"; }



// Turns a zero divisor or a result that is not finite into a Toolkit_Error, so the step stops in
// its handler before such a number can spread into the coordinates.
float Checked_Ratio(float num, float den) {
    Require(den != 0, "division by zero");
    const float r = num / den;
    Require(std::isfinite(r), "overflow");
    return r;
}

}  // namespace

// Blends the two arches by the cap percentage: 85 gives arch A, 65 gives arch B, and values
// outside that range extrapolate. At 80, k is 5, a quarter of the way, so point 5 becomes -47434 +
// 5 x 19551 / 20 = -42546.25.
void F二枚袖::頭頂部Data取得() {
    const std::int16_t k = static_cast<std::int16_t>(85 - Int(Cap_Height_Pct));
    for (int i = 1; i <= 10; ++i) {
        Top_X[i] = Arch_X[i];
        Top_Y[i] = Arch_A[i] + k * (Arch_B[i] - Arch_A[i]) / 20;
    }
}

// Scales X about the pivot until the curve's length reaches the target, leaving Y alone. The
// direction is chosen once from the first length, so the result passes the target by no more than
// the last step. Returns 0 when it gets there, -1 when shrinking and 1 when widening runs out of
// steps. The last curve stays in Curve_X and Curve_Y, where step 2 picks it up.
int F二枚袖::Fit_Length(float target, float step, int pivot, int first, int last, float& length) {
    const int n = Path_Count[0];
    length = Sleeve2_Curve_Length(Path_X[0], Path_Y[0], n);
    Fit_Scale_H = 1;
    const bool shrink = length > target;
    int steps = 0;
    while (shrink ? length > target : length < target) {
        if (++steps > Search_Steps_Max) return shrink ? -1 : 1;
        Fit_Scale_H += shrink ? -step : step;
        // The pivot's index must lie outside first..last; the callers use a pivot of 10 with 1..9,
        // 5 with 1..4 and 1 with 2..5.
        for (int i = first; i <= last; ++i) Path_X[0][i] = Path_X[0][pivot] + (Path_X[0][i] - Path_X[0][pivot]) * Fit_Scale_H;
        length = Sleeve2_Curve_Length(Path_X[0], Path_Y[0], n);
    }
    return 0;
}

std::string Sleeve2_Cm_Text(double value) { return Format(value, "#,###0.00") + "Cm"; }

Sleeve2_Ease_Texts Sleeve2_Ease_Obtained(float e, double asked) {
    // One hundredth is added before the cut, not rounded.
    const double obtained = Int(e / 100.0 + 1) / 100;
    return {Sleeve2_Cm_Text(obtained), "約 " + Sleeve2_Cm_Text(Int((obtained - asked) * 100) / 100)};
}

// The chain behind every cap change: read the armhole, cut it, build the cap. Sections 40 to 51
// and the guide lines are emptied first because the steps add elements to them; a second run would
// otherwise pile up on the first. A false return means the later steps must not go on.
bool F二枚袖::Sode01_山実行() {
    Reset_Registration();
    for (int s = 40; s <= 51; ++s) Store2_Count[s] = 0;
    Guide_Count = 0;
    try {
        AH_data_取得();
    } catch (const Toolkit_Error&) {
        Armhole_Failure();
        return false;
    }
    if (!順路1_AHを切断()) return false;
    return 順路2_山の作成();
}

// Loads the line into path 1 and the curve into path 2, overwriting whatever those registers held,
// so callers must save earlier path results first. The curve arrives counted from 0 and is stored
// from 1. x and y are assigned even when nothing is found, so they count only if the return is
// true.
bool F二枚袖::Cross_Curve_At(float x1, float y1, float x2, float y2, const float* cx, const float* cy, int count,
                            float& x, float& y) {
    Path_Count[1] = 2;
    Path_X[1][1] = x1;
    Path_Y[1][1] = y1;
    Path_X[1][2] = x2;
    Path_Y[1][2] = y2;
    Path_Count[2] = static_cast<std::int16_t>(count);
    for (int k = 1; k <= count; ++k) {
        Path_X[2][k] = cx[k - 1];
        Path_Y[2][k] = cy[k - 1];
    }
    const bool found = Cross_Paths();
    x = Found_X;
    y = Found_Y;
    return found;
}

// Finds where a circle meets a horizontal level; step 2 uses it to place a point at a given length
// from a head end. A radius of 5 cannot reach a level 6 away from the centre, and that case is
// turned down before the crossing is tried.
bool F二枚袖::Circle_Level(float cx, float cy, float radius, float level, bool larger_x, float& x, float& y) {
    Pt_X0 = cx;
    Pt_Y0 = cy;
    Radius = radius;
    Box_X1 = cx - Far;
    Box_Y1 = level;
    Box_X2 = cx + Far;
    Box_Y2 = level;
    if (std::fabs(level - cy) > std::fabs(radius)) return false;
    if (!Circle_Line()) return false;
    // This window's copy leaves the crossing with the larger X first.
    x = larger_x ? Pt_X1 : Pt_X2;
    y = larger_x ? Pt_Y1 : Pt_Y2;
    return std::isfinite(x) && std::isfinite(y);
}

bool F二枚袖::順路2_山の作成() {
    const float u = Units_Per_Cm;
    // Returns true when the search failed, after showing its message, so the caller only has to
    // leave the step. Other failures arrive as Toolkit_Error and go to the handler at the end.
    const auto search_failed = [&](int outcome, bool head) {
        if (outcome == 0) return false;
        if (!head) {
            platform::MsgBox(Bottom_Text, Message_Style, Yama1_Title);
        } else if (outcome < 0) {
            platform::MsgBox(Head_Text, Message_Style, Yama1_Title);
        } else {
            platform::MsgBox(Head_Text, Message_Style, Yama2_Title);
            platform::MsgBox(Head_Text, Message_Style, "");
        }
        return true;
    };
    try {
        // ---- head height ----
        頭頂部Data取得();
        // Called for the curve it leaves in Curve_X and Curve_Y; the length is ignored. The
        // extremes are taken from that curve because it can rise beyond its ten defining points.
        Sleeve2_Curve_Length(Top_X, Top_Y, 10);
        float lo = Curve_Y[1], hi = Curve_Y[1];
        for (int k = 2; k <= Curve_Count; ++k) {
            if (Curve_Y[k] < lo) lo = Curve_Y[k];
            if (Curve_Y[k] > hi) hi = Curve_Y[k];
        }
        Head_Height = BCut_Y[3] - Swing_Y + Upper_Notch_H;
        Fit_Scale_V = Checked_Ratio(Head_Height, hi - lo);
        // Stretches about point 10, whose Y stays put. An arch 50000 high fitted to a head of
        // 40000 has a scale of 0.8, so with point 10 at 0 a Y of -40000 becomes -32000.
        for (int i = 1; i <= 10; ++i) Top_Y[i] = Top_Y[10] + (Top_Y[i] - Top_Y[10]) * Fit_Scale_V;

        // ---- head length ----
        Path_Count[0] = 10;
        for (int i = 1; i <= 10; ++i) Path_X[0][i] = Top_X[i], Path_Y[0][i] = Top_Y[i];
        const float target = Ease_Share_BUp + Len_BAH_Head + Len_FAH_Head + Ease_Share_FUp;
        float length = 0;
        if (search_failed(Fit_Length(target, Head_Step, 10, 1, 9, length), true)) return false;

        // ---- head split and placement ----
        const int head_count = Curve_Count;
        // Copied out because later length calls fill Curve_X and Curve_Y again, while head_point
        // still needs this curve. The offset of one drops the unused element 0.
        std::vector<float> hx(Curve_X + 1, Curve_X + 1 + head_count), hy(Curve_Y + 1, Curve_Y + 1 + head_count);
        Aux_Count[0] = static_cast<std::int16_t>(head_count);
        for (int k = 1; k <= head_count; ++k) Aux_X[0][k] = hx[k - 1], Aux_Y[0][k] = hy[k - 1];
        Head_Front_Ratio =
            Checked_Ratio(Len_FAH_Head + Ease_Share_FUp, Ease_Share_FUp + Len_FAH_Head + Ease_Share_BUp + Len_BAH_Head);
        // Measured from point 1, the front end. If front and back need 11 and 14 with their ease,
        // the ratio is 0.44, and a head 25 long is cut 11 from the front.
        Path_Len = Head_Front_Ratio * length;
        Auto_指定長で切断();
        // After the cut, path 1 holds the front part and path 2 the back part. Their ends and the
        // front length must be read now, since head_point loads its own line and curve into both
        // paths.
        const float cut_x = Path_X[1][Path_Count[1]], cut_y = Path_Y[1][Path_Count[1]];
        const float front_x = Path_X[1][1], front_y = Path_Y[1][1];
        const float back_x = Path_X[2][Path_Count[2]];
        // The shift that brings the split point onto the swing point. It is added after the
        // crossings are found, because the copied curve is still in its unshifted place.
        const float dx = Swing_X - cut_x, dy = Swing_Y - cut_y;
        double sum = 0;
        for (int k = 2; k <= Path_Count[1]; ++k)
            sum += std::hypot(Path_X[1][k] - Path_X[1][k - 1], Path_Y[1][k] - Path_Y[1][k - 1]);
        Len_Cap_FHead = static_cast<float>(sum);

        const auto head_point = [&](float x, float& px, float& py) {
            Require(Cross_Curve_At(x, Far, x, -Far, hx.data(), hy.data(), head_count, px, py), "no head crossing");
        };
        FHead_X[1] = front_x, FHead_Y[1] = front_y;
        // Fractions of the way from the split to the front end, so the points run from the front
        // up to the top: with the split at 100 and the end at 200 they fall at 180, 157, 135 and
        // 110.
        const float front_fractions[4] = {0.8f, 0.57f, 0.35f, 0.1f};
        for (int i = 0; i < 4; ++i) head_point(cut_x + (front_x - cut_x) * front_fractions[i], FHead_X[i + 2], FHead_Y[i + 2]);
        FHead_X[6] = cut_x, FHead_Y[6] = cut_y;
        for (int i = 1; i <= 6; ++i) FHead_X[i] += dx, FHead_Y[i] += dy;
        Register_Line(44, "山と外袖・F山頭", FHead_X, FHead_Y, 6);

        BHead_X[1] = cut_x, BHead_Y[1] = cut_y;
        const float back_fractions[4] = {0.92f, 0.66f, 0.41f, 0.16f};
        for (int i = 0; i < 4; ++i) head_point(back_x + (cut_x - back_x) * back_fractions[i], BHead_X[i + 2], BHead_Y[i + 2]);
        // The back end takes the front end's Y, since both ends of the arch are level; this also
        // makes the pattern-matching line horizontal.
        BHead_X[6] = back_x, BHead_Y[6] = front_y;
        for (int i = 1; i <= 6; ++i) BHead_X[i] += dx, BHead_Y[i] += dy;
        Register_Line(41, "山・B山頭", BHead_X, BHead_Y, 6);
        Len_Cap_BHead = Sleeve2_Curve_Length(BHead_X, BHead_Y, 6);

        // ---- front bottom ----
        Require(Circle_Level(FHead_X[1], FHead_Y[1], Len_FAH_Mid + Ease_Share_FMid, FCut_Y[7] + Cap_Lower_Notch_Shift,
                             true, FSeam_Top_X, FSeam_Top_Y),
                "the front middle does not reach its level");
        // Fits the bottom to a moved lower notch, with the armhole's low level fixed. For a low
        // level of 100, a notch at 60 and a shift of 5 the scale is 35 / 40 = 0.875, and a point
        // at 80 goes to 82.5. The back bottom uses the same scale.
        Fit_Scale_V = Checked_Ratio(AH_Low_Y - FCut_Y[7] - Cap_Lower_Notch_Shift, AH_Low_Y - FCut_Y[7]);
        const int nf = Sub_Npts[2];
        const float fbx[6] = {0, Sub_X[2][nf], FCut_X[10], FCut_X[9], FCut_X[8], FCut_X[7]};
        const float fby[6] = {0, Sub_Y[2][nf], FCut_Y[10], FCut_Y[9], FCut_Y[8], FCut_Y[7]};
        // The mirror axis lies halfway between the armhole's point 7 and the cap's new point, so
        // mirroring carries one onto the other: 40 and 60 give an axis of 50. It serves this
        // mirroring only and is set anew once the sleeve width is known.
        F_Seam_X = (FSeam_Top_X + FCut_X[7]) / 2;
        Path_Count[0] = 5;
        for (int i = 1; i <= 5; ++i) {
            Path_X[0][i] = 2 * F_Seam_X - fbx[i];
            Path_Y[0][i] = i >= 2 ? AH_Low_Y + (fby[i] - AH_Low_Y) * Fit_Scale_V : fby[i];
        }
        Path_X[0][5] = FSeam_Top_X, Path_Y[0][5] = FSeam_Top_Y;
        // Only X changes and point 5, the joint with the middle, stays fixed. The target is the
        // bare armhole length, so the bottom gets no ease.
        if (search_failed(Fit_Length(Len_FAH_Bot, Bottom_Step, 5, 1, 4, length), false)) return false;
        for (int i = 1; i <= 5; ++i) FBot_X[i] = Path_X[0][i], FBot_Y[i] = Path_Y[0][i];
        Register_Line(41, "山・F山底", FBot_X, FBot_Y, 5);
        SW_Front_X = FBot_X[1], SW_Front_Y = FBot_Y[1];

        Head_BEnd_X = BHead_X[6], Head_BEnd_Y = BHead_Y[6];
        Upper_Notch_Diff = (Head_BEnd_Y - BCut_Y[3]) / u;
        Lbl_上ノッチの高低差表示.Caption(Format(Upper_Notch_Diff, "#,###0.00"));

        // ---- pattern-matching line ----
        const float px[3] = {0, Head_BEnd_X, FHead_X[1]}, py[3] = {0, Head_BEnd_Y, Head_BEnd_Y};
        Draw_Colour = Pattern_Colour;
        Next_Curve = 0;
        Register_Line(44, "山・柄合わせ線", px, py, 2);
        // Model units to centimetres with two decimals, adding 0.4 before the cut: 123456 gives
        // 1234.96, cut to 1234, shown as 12.34, while 123467 gives 12.35.
        Lbl_山上部の巾_01.Caption(Sleeve2_General(Int((px[2] - px[1]) / 100.0 + 0.4) / 100));
        const float cap_units = u * Cap_Height_Cm;
        Lbl_山頭部の高さ率_01.Caption(Rate_Text(Checked_Ratio(Head_BEnd_Y - Swing_Y, cap_units)));
        Store2_Part = 41;
        Next_Name = "外袖_表地のテキスト・「柄合わせ線」";
        Next_Text = "柄合わせ線";
        Marker_X = px[1] + 0.45f * (px[2] - px[1]);
        Marker_Y = py[1];
        Require(順路10_zoku登録(), "the part store has no room");

        // ---- back bottom ----
        Require(Circle_Level(BHead_X[6], BHead_Y[6], Len_BAH_Mid + Ease_Share_BMid, BCut_Y[7] + Cap_Lower_Notch_Shift,
                             false, BCapNotch_X, BCapNotch_Y),
                "the back middle does not reach its level");
        Box_X1 = FSeam_Top_X, Box_Y1 = FSeam_Top_Y, Box_X2 = BCapNotch_X, Box_Y2 = BCapNotch_Y;
        Draw_Colour = Pattern_Colour;
        案内線の作成();
        const float bbx[6] = {0, BCut_X[7], BCut_X[8], BCut_X[9], BCut_X[10], Sub_X[2][nf]};
        const float bby[6] = {0, BCut_Y[7], BCut_Y[8], BCut_Y[9], BCut_Y[10], Sub_Y[2][nf]};
        B_Seam_X = (BCut_X[7] + BCapNotch_X) / 2;
        Path_Count[0] = 5;
        // The back runs the other way round from the front: the notch comes first and the
        // armhole's low point last, so here point 5 is the one left unscaled and point 1 is the
        // pivot of the fit.
        for (int i = 1; i <= 5; ++i) {
            Path_X[0][i] = 2 * B_Seam_X - bbx[i];
            Path_Y[0][i] = i <= 4 ? AH_Low_Y + (bby[i] - AH_Low_Y) * Fit_Scale_V : bby[i];
        }
        if (search_failed(Fit_Length(Len_BAH_Bot, Bottom_Step, 1, 2, 5, length), false)) return false;
        for (int i = 1; i <= 5; ++i) BBot_X[i] = Path_X[0][i], BBot_Y[i] = Path_Y[0][i];
        Register_Line(41, "山・B山底", BBot_X, BBot_Y, 5);
        Lbl_山底部の高さ率_01.Caption(Rate_Text(Checked_Ratio(AH_Low_Y - BCut_Y[7], cap_units)));
        SW_Back_X = BBot_X[5], SW_Back_Y = BBot_Y[5];

        // ---- cap-height and sleeve-width lines ----
        const float hx2[3] = {0, BHead_X[1], BHead_X[1]}, hy2[3] = {0, BHead_Y[1], AH_Low_Y};
        Draw_Colour = Measure_Colour;
        Next_Curve = 0;
        Register_Line(43, "山高線", hx2, hy2, 2);
        const float wx[3] = {0, SW_Back_X, SW_Front_X}, wy[3] = {0, SW_Back_Y, SW_Front_Y};
        Draw_Colour = Measure_Colour;
        Next_Curve = 0;
        Register_Line(41, "山・袖巾線", wx, wy, 2);
        Lbl_袖巾_01.Caption(Sleeve2_General(Int((SW_Front_X - SW_Back_X) / 100.0 + 0.4) / 100));
        Lbl_山中部の高さ率_01.Caption(Rate_Text(Checked_Ratio(BCapNotch_Y - Head_BEnd_Y, cap_units)));

        // ---- middles: ten levels across the curve through head and bottom ----
        const float g = BCapNotch_Y - Head_BEnd_Y;
        // Joins two curves into one, evaluates it and cuts it at ten equal levels, writing points
        // 2 to 11; the caller fills in both ends. With a height of 100 from a base of 200 going
        // down, the levels are 210, 220 and so on to 300. sign chooses down or up, and direction
        // the side on which the level line runs out. The 12 places hold the 6 + 5 points counted
        // from 1.
        const auto middle = [&](const float* ax, const float* ay, int an, const float* bx, const float* by, int bn,
                                float start_x, float base_y, float sign, float direction, float* mx, float* my) {
            float cx[12], cy[12];
            for (int k = 1; k <= an; ++k) cx[k] = ax[k], cy[k] = ay[k];
            for (int k = 1; k <= bn; ++k) cx[an + k] = bx[k], cy[an + k] = by[k];
            Sleeve2_Curve_Length(cx, cy, an + bn);
            const int count = Curve_Count;
            std::vector<float> sx(Curve_X + 1, Curve_X + 1 + count), sy(Curve_Y + 1, Curve_Y + 1 + count);
            float f = 0.1f;
            for (int i = 1; i <= 10; ++i, f += 0.1f) {
                const float y = base_y + sign * g * f;
                // The last level lands on the bottom's end, which replaces it.
                const bool found = Cross_Curve_At(start_x, y, start_x + direction * Far, y, sx.data(), sy.data(), count,
                                                  mx[i + 1], my[i + 1]);
                Require(found || i == 10, "no middle crossing");
            }
        };
        middle(BHead_X, BHead_Y, 6, BBot_X, BBot_Y, 5, Head_BEnd_X, Head_BEnd_Y, 1, -1, BMid_X, BMid_Y);
        // Both ends are copied from the neighbouring pieces, so head, middle and bottom share
        // exactly the same joints.
        BMid_X[1] = BHead_X[6], BMid_Y[1] = BHead_Y[6];
        BMid_X[11] = BBot_X[1], BMid_Y[11] = BBot_Y[1];
        Register_Line(41, "山・B山中", BMid_X, BMid_Y, 11);
        Len_Cap_BMid = Sleeve2_Curve_Length(BMid_X, BMid_Y, 11);

        middle(FBot_X, FBot_Y, 5, FHead_X, FHead_Y, 6, BCapNotch_X, BCapNotch_Y, -1, 1, FMid_X, FMid_Y);
        FMid_X[1] = FBot_X[5], FMid_Y[1] = FBot_Y[5];
        FMid_X[11] = FHead_X[1], FMid_Y[11] = FHead_Y[1];
        Register_Line(44, "山と外袖・F山中", FMid_X, FMid_Y, 11);
        Len_Cap_FMid = Sleeve2_Curve_Length(FMid_X, FMid_Y, 11);

        // ---- seams, notches, canvas ----
        B_Seam_X = (SW_Back_X + AH_Low_X) / 2;
        F_Seam_X = (SW_Front_X + AH_Low_X) / 2;
        BSeam_Up_Half = Box_Value(cB縫合線上移動量) * u * 0.5f;
        // Half the shift may not exceed 9.2 percent of the sleeve width; a larger entry is quietly
        // held at that limit and the box keeps its text.
        const float limit = Int((SW_Front_X - SW_Back_X) * 0.092f * 10) / 10;
        if (BSeam_Up_Half > limit) BSeam_Up_Half = limit;
        // Tells which back piece the shifted seam line cuts. A joint of head and middle at 50, a
        // guide at 60 and a half shift of 15 put the line at 45, left of the joint, so it runs
        // through the middle and the flag is -1. It must be set before the notches, which choose a
        // section by it, and step 4 chooses its cut by it.
        BSeam_Via_Mid = BMid_X[1] > B_Seam_X - BSeam_Up_Half ? -1 : 0;
        順路3_山の合印作成();
        Disp_全図形_Auto();

        // Each side has 5 + 10 + 5 points, because a joint shared by two pieces is taken once. The
        // front list runs from the bottom up to the top, the back list from the top down. Step 4
        // cuts the back list to find where its seams begin.
        Cap_Poly_Count[1] = Cap_Poly_Count[2] = 20;
        int k = 0;
        for (int i = 1; i <= 5; ++i) ++k, Cap_Poly_X[1][k] = FBot_X[i], Cap_Poly_Y[1][k] = FBot_Y[i];
        for (int i = 2; i <= 11; ++i) ++k, Cap_Poly_X[1][k] = FMid_X[i], Cap_Poly_Y[1][k] = FMid_Y[i];
        for (int i = 2; i <= 6; ++i) ++k, Cap_Poly_X[1][k] = FHead_X[i], Cap_Poly_Y[1][k] = FHead_Y[i];
        k = 0;
        for (int i = 1; i <= 5; ++i) ++k, Cap_Poly_X[2][k] = BHead_X[i], Cap_Poly_Y[2][k] = BHead_Y[i];
        for (int i = 1; i <= 10; ++i) ++k, Cap_Poly_X[2][k] = BMid_X[i], Cap_Poly_Y[2][k] = BMid_Y[i];
        for (int i = 1; i <= 5; ++i) ++k, Cap_Poly_X[2][k] = BBot_X[i], Cap_Poly_Y[2][k] = BBot_Y[i];

        // ---- ease per section, as shown ----
        const auto ease = [&](platform::Label& label, float cap, float armhole) {
            label.Caption(Format((cap - armhole) / u, "#,###0.00"));
            // Read back from the label, so the kept ease is the two-decimal figure on display. The
            // total further down is worked out from the unrounded lengths instead.
            return basic::Val_Single(label.Caption());
        };
        Ease_FMid = ease(Lbl_F中イセ表示, Len_Cap_FMid, Len_FAH_Mid);
        Ease_FHead = ease(Lbl_F頭イセ表示, Len_Cap_FHead, Len_FAH_Head);
        Ease_BHead = ease(Lbl_B頭イセ表示, Len_Cap_BHead, Len_BAH_Head);
        Ease_BMid = ease(Lbl_B中イセ表示, Len_Cap_BMid, Len_BAH_Mid);
        const double asked = Box_Value(c総イセ量);
        Lbl_イセ指示量.Caption(Sleeve2_Cm_Text(asked));
        const float e = (Len_Cap_FMid + Len_Cap_FHead + Len_Cap_BHead + Len_Cap_BMid) -
                        (Len_FAH_Mid + Len_FAH_Head + Len_BAH_Head + Len_BAH_Mid);
        const Sleeve2_Ease_Texts texts = Sleeve2_Ease_Obtained(e, asked);
        Lbl_イセ上がり.Caption(texts.obtained);
        Lbl_イセ誤差.Caption(texts.error);

        順路9_文字作成();
        return true;
    } catch (const Toolkit_Error&) {
        Armhole_Failure();
        return false;
    }
}

// Replaces path 2 with the evaluated cap side, 1 for front or 2 for back, and crosses it with path
// 1, which the caller must have loaded. The crossing is left in the shared registers.
void F二枚袖::Sode01_山と線の交点を求める(int polyline) {
    const int n = Cap_Poly_Count[polyline];
    Sleeve2_Curve_Length(Cap_Poly_X[polyline], Cap_Poly_Y[polyline], n);
    Path_Count[2] = Curve_Count;
    for (int k = 1; k <= Curve_Count; ++k) Path_X[2][k] = Curve_X[k], Path_Y[2][k] = Curve_Y[k];
    Cross_Paths();
}

void F二枚袖::順路3_山の合印作成() {
    const float t = Units_Per_Cm * 0.1f;
    struct Notch {
        const char* name;
        int sec;
        const float *ax, *ay;
        int an;
        const float *bx, *by;
        int bn;
        float rx, ry;
    };
    // Each row names the two curves that meet at a joint and a reference point 0.1 cm off it,
    // below or below and to the right. The back upper notch changes section with BSeam_Via_Mid.
    const Notch notches[5] = {
        {"山・F山下ノッチ", 41, FBot_X, FBot_Y, 5, FMid_X, FMid_Y, 11, FMid_X[1], FMid_Y[1] + t},
        {"山と外袖・F山上ノッチ", 44, FMid_X, FMid_Y, 11, FHead_X, FHead_Y, 6, FHead_X[1], FHead_Y[1] + t},
        {"山と外袖・SPノッチ", 44, FHead_X, FHead_Y, 6, BHead_X, BHead_Y, 6, BHead_X[1], BHead_Y[1] + t},
        {"山と内/外袖・B山上ノッチ", BSeam_Via_Mid == -1 ? 44 : 45, BHead_X, BHead_Y, 6, BMid_X, BMid_Y, 11, BMid_X[1] + t,
         BMid_Y[1] + t},
        {"山・B山下ノッチ", 41, BMid_X, BMid_Y, 11, BBot_X, BBot_Y, 5, BBot_X[1] + t, BBot_Y[1] + t},
    };
    for (const Notch& n : notches) {
        Load_Joint(n.ax, n.ay, n.an, n.bx, n.by, n.bn);
        Mouse_X = n.rx;
        Mouse_Y = n.ry;
        順路9_合印作成();
        Register_Notch(n.sec, n.name);
    }
    // The control registers still hold the points of the last notch made, so the back lower notch
    // must stay last in the table. Step 4 mirrors this copy onto the under sleeve.
    for (int k = 1; k <= 13 && k <= Mark_Npts; ++k) BLowNotch_X[k] = Ctrl_X[k], BLowNotch_Y[k] = Ctrl_Y[k];
}
