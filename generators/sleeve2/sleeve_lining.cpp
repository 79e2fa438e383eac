// The linings of the top and under sleeve: the cap widened and raised by the pleats, the seams
// of the finished sleeve moved out by the pleat widths and bent onto the lining cap, the cuff
// lines with their pleat line and text; the inner lines show where the sleeve's own seams fall.
#include <cmath>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/crossing.h"
#include "core/geometry/offset.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"
#include "render/draw_state.h"


using sleeve2::Far;
using sleeve2::Message_Style;
using sleeve2::Require;

namespace {

constexpr const char* Lining_Title = "セクション裏地にてエラーが発生しました。";
constexpr const char* Lining_Text = "入力値をご確認ください。裏地で不正な値が指定されている可能性があります。";
constexpr std::int16_t Outline = 15, Inner = 8;


// A polyline of the lining, points 1..n (entry 0 unused).
struct Poly {
    // Entry 0 is a dummy, so data() can go straight to routines that count points from 1. An empty
    // polyline therefore has size 1 and n() of 0.
    std::vector<float> x{0.0f}, y{0.0f};
    int n() const { return static_cast<int>(x.size()) - 1; }
    void add(float px, float py) { x.push_back(px), y.push_back(py); }
    void shift(float dx) {
        for (int k = 1; k <= n(); ++k) x[k] += dx;
    }
};

// The part before and after the crossing of `p` with the vertical at `x` from `top` down to
// `bottom`; both parts hold the crossing. A vertical that misses the polyline throws.
void Cut_At(const Poly& p, float x, float top, float bottom, Poly& before, Poly& after) {
    // Slot 1 takes the vertical and slot 2 the polyline. The call hands its two parts back in
    // slots 2 and 3, so the input in slot 2 is overwritten.
    Path_Count[1] = 2;
    Path_X[1][1] = x, Path_Y[1][1] = top;
    Path_X[1][2] = x, Path_Y[1][2] = bottom;
    Path_Count[2] = static_cast<std::int16_t>(p.n());
    for (int k = 1; k <= p.n(); ++k) Path_X[2][k] = p.x[k], Path_Y[2][k] = p.y[k];
    Cmd_Name = "切取 / 延長1";
    Tip_Align();
    // Two points per part are demanded because the callers read the first, second and last points
    // without looking at the count.
    Require(Hit_Found == -1 && Path_Count[2] >= 2 && Path_Count[3] >= 2, "a lining cut misses its cap");
    before = Poly{}, after = Poly{};
    for (int k = 1; k <= Path_Count[2]; ++k) before.add(Path_X[2][k], Path_Y[2][k]);
    for (int k = 1; k <= Path_Count[3]; ++k) after.add(Path_X[3][k], Path_Y[3][k]);
}

// The first point moved 1 cm along the line.
void One_Cm_In(Poly& p) {
    // Only point 1 is replaced, so the line must start at its cuff end. Bend_To returns seams in
    // that order; the front seams are built that way.
    Aux_Count[0] = static_cast<std::int16_t>(p.n());
    for (int k = 1; k <= p.n(); ++k) Aux_X[0][k] = p.x[k], Aux_Y[0][k] = p.y[k];
    Path_Len = Units_Per_Cm;
    Pt_At_Length();
    p.x[1] = Geo_RX, p.y[1] = Geo_RY;
}

// The seam q (from the top down to the cuff) reversed and its top end bent onto b: the inner
// points move across by their share of the top end's horizontal move.
Poly Bend_To(const Poly& q, float bx, float by) {
    const int n = q.n();
    Poly p;
    for (int i = 1; i <= n; ++i) p.add(q.x[n + 1 - i], q.y[n + 1 - i]);
    // The chord from cuff to top is measured before the bend and serves as the divisor for the
    // shares below.
    const float l = std::hypot(p.x[1] - p.x[n], p.y[1] - p.y[n]);
    Require(l > 0, "division by zero: a seam of no length");
    const float dx = bx - p.x[n];
    for (int i = 2; i <= n - 1; ++i) {
        const float di = std::hypot(p.x[i] - p.x[n], p.y[i] - p.y[n]);
        // The share grows towards the top and Y stays as it was. With n = 4 and inner points at
        // 2/3 and 1/3 of the chord from the top, they take 1/3 * 2/4 = 1/6 and 2/3 * 3/4 = 1/2 of
        // dx.
        p.x[i] += (1 - di / l) * (static_cast<float>(i) / n) * dx;
    }
    // The top is replaced after the loop, since the distances above are measured from its old
    // place.
    p.x[n] = bx, p.y[n] = by;
    return p;
}

// The line p offset by `width` to the side that `prefer` chooses of the two offsets.
template <class Prefer>
Poly Offset_Of(const Poly& p, float width, Prefer prefer) {
    Off_Count[0] = static_cast<std::int16_t>(p.n());
    for (int k = 1; k <= p.n(); ++k) Off_X[0][k] = p.x[k], Off_Y[0][k] = p.y[k];
    Offset_W = width;
    Offset_Polyline_B();
    Poly a, b;
    // The two candidate offsets come back in slots 1 and 2, read with as many points as p has.
    // When prefer returns false, as on a tie, slot 2 wins.
    for (int k = 1; k <= p.n(); ++k) a.add(Aux_X[1][k], Aux_Y[1][k]), b.add(Aux_X[2][k], Aux_Y[2][k]);
    return prefer(a, b) ? a : b;
}

float Sum_Y(const Poly& p) {
    float s = 0;
    for (int k = 1; k <= p.n(); ++k) s += p.y[k];
    return s;
}

}  // namespace

// Part 49 collects the top lining and part 50 the under lining. The cap cuts come first because
// their cut points are the upper ends of the seams; the seams, shortened at the cuff, then give
// the ends that the cuff lines join. A Toolkit_Error from a step leads to the message and false.
bool F二枚袖::順路9_袖裏作成() {
    const float u = Units_Per_Cm;
    Reset_Registration();
    for (int s = 49; s <= 51; ++s) Store2_Count[s] = 0;
    const auto reg = [&](int sec, const char* name, std::int16_t colour, const Poly& p) {
        Register_Coloured(sec, name, colour, p.x.data(), p.y.data(), p.n());
    };
    try {
        const float tw = Box_Value(c上キセ巾) * u;
        const float uw = Box_Value(c袖下キセ巾) * u;
        const float kb = Box_Value(c鎌底キセ上げ量) * u;
        const float sp = Box_Value(cSPキセ上げ量) * u;
        // The cuff pleat is read from a label, not an input box; the same caption is printed on
        // the linings.
        const float cp = basic::Val_Single(Lbl_袖口キセ量.Caption()) * u;
        const float w = SW_Front_X - SW_Back_X;
        Require(w != 0 && Cap_Height_Neg != 0, "division by zero: lining cap");
        // The cap gains four top pleat widths: 32 cm wide with a 0.5 cm pleat gives 34 / 32 =
        // 1.0625.
        Fit_Scale_H = (w + 4 * tw) / w;
        // Cap_Height_Neg counts upwards as negative. For -15 cm, kb = 1 and sp = 0.5 the factor is
        // -14.5 / -15, so the cap gets 0.5 cm lower in height.
        Fit_Scale_V = (Cap_Height_Neg + kb - sp) / Cap_Height_Neg;
        // Both caps are stretched about the first point of the back cap, which therefore keeps its
        // X and only rises by sp.
        const float x0 = Cap_Poly_X[2][1], y0 = Cap_Poly_Y[2][1];
        const auto cap = [&](int k, bool lining) {
            Poly p;
            for (int i = 1; i <= Cap_Poly_Count[k]; ++i) {
                const float x = Cap_Poly_X[k][i], y = Cap_Poly_Y[k][i];
                // Y grows downwards. With the figures above, a point 15 cm below the anchor lands
                // at 14.5 - 0.5 = 14 cm below it, raised by kb, while the anchor is raised by sp.
                if (lining)
                    p.add(x0 + (x - x0) * Fit_Scale_H, y0 + (y - y0) * Fit_Scale_V - sp);
                else
                    p.add(x, y);
            }
            return p;
        };
        const float lining_top = AH_Low_Y - 50 * u;
        // Reflects X about the vertical at B_Seam_X - tw: with B_Seam_X = 20 and tw = 0.5, 22
        // becomes 17. The under sleeve's seams pass through this to lie beside the under lining's
        // cap.
        const auto mirror = [&](float x) { return 2 * B_Seam_X - x - 2 * tw; };

        // 2. Back lining cap, cut by the back seam.
        Poly head2, bot2;
        Cut_At(cap(2, true), B_Seam_X - BSeam_Up_Half - tw, lining_top, AH_Low_Y, head2, bot2);
        // The cut point is shared: the back seams of both linings are bent onto it in steps 8 and
        // 9.
        const float bc_x = head2.x[head2.n()], bc_y = head2.y[head2.n()];
        reg(49, "外袖_裏の外周線(B山頭)", Outline, head2);
        reg(50, "内袖_裏の外周線・B山底", Outline, bot2);

        // 3. Grain lines.
        Store2_Part = 49;
        Next_Name = "外袖・地の目";
        Box_X1 = Box_X2 = head2.x[1];
        Box_Y1 = head2.y[1];
        Box_Y2 = head2.y[1] + Sleeve_Len;
        Auto_地ノ目作成1();
        Store2_Part = 50;
        Next_Name = "内袖・地の目";
        Box_X1 = Box_X2 = bot2.x[bot2.n()];
        Box_Y1 = bot2.y[bot2.n()] - u;
        // Cap_Height_Neg is negative, so a 60 cm sleeve with a 15 cm cap and kb = 1 gets a line of
        // 46 cm.
        Box_Y2 = Box_Y1 + Sleeve_Len + Cap_Height_Neg + kb;
        Auto_地ノ目作成1();

        // 4. Front lining cap, cut by the top sleeve's front seam, with the shoulder notch.
        Poly fbot, fhead;
        Cut_At(cap(1, true), Outer_FSeam_X[3] + tw, lining_top, AH_Low_Y, fbot, fhead);
        const float fc_x = fhead.x[1], fc_y = fhead.y[1];
        reg(49, "内袖_裏の外袖線(F山頭)", Outline, fhead);
        // The joint takes the front part first and then the back part, and must be loaded before
        // the notch is made.
        Load_Joint(fhead.x.data(), fhead.y.data(), fhead.n(), head2.x.data(), head2.y.data(), head2.n());
        // The notch step gets its position through the mouse globals, set here 0.1 cm below the
        // back cap's second point.
        Mouse_X = head2.x[2];
        Mouse_Y = head2.y[2] + 0.1f * u;
        順路9_合印作成();
        Register_Notch(49, "外袖_裏の内部線(SPノッチ)");
        // Moving by the full width of the lining cap brings the front underarm piece next to the
        // back one. The cut point is read after the move, as the under lining's front seam ends
        // there.
        fbot.shift(-(w + 4 * tw));
        const float fc2_x = fbot.x[fbot.n()], fc2_y = fbot.y[fbot.n()];
        reg(50, "内袖_裏の外周線(F山底)", Outline, fbot);

        // 5. Top lining's front seam.
        Poly seam;
        for (int k = 1; k <= 3; ++k) seam.add(Outer_FSeam_X[k], Outer_FSeam_Y[k]);
        reg(49, "外袖_裏の内部線(F縫合線)", Inner, seam);
        Poly out;
        out.add(Outer_FSeam_X[1] + uw, Outer_FSeam_Y[1]);
        // The middle point moves by the mean of the two pleats, easing from uw at the cuff to tw
        // at the cap: 0.3 and 0.5 give 0.4.
        out.add(Outer_FSeam_X[2] + (tw + uw) / 2, Outer_FSeam_Y[2]);
        out.add(fc_x, fc_y);
        One_Cm_In(out);
        reg(49, "外袖_裏の外周線(F縫合線)", Outline, out);
        Outer_FCuff_X = out.x[1], Outer_FCuff_Y = out.y[1];
        const float tf_x = out.x[1], tf_y = out.y[1];

        // 6. and 7. The outer cap's parts as inner lines.
        Poly a, b;
        Cut_At(cap(1, false), Outer_FSeam_X[3], -Far, AH_Low_Y, a, b);
        // This puts the front piece's first point at the back cap's last X less 2 * tw. The back
        // piece moves by the same 2 * tw below, so the two meet.
        a.shift(-((Cap_Poly_X[1][1] - Cap_Poly_X[2][Cap_Poly_Count[2]]) + 2 * tw));
        reg(50, "内袖_裏の内部線(F山底)", Inner, a);
        reg(49, "外袖_裏の内部線(F山中 + 頭)", Inner, b);
        Cut_At(cap(2, false), B_Seam_X - BSeam_Up_Half, -Far, AH_Low_Y, a, b);
        reg(49, "外袖_裏の内部線(B山頭)", Inner, a);
        b.shift(-2 * tw);
        reg(50, "内袖_裏の内部線(B山底)", Inner, b);

        // 8. Under lining's back seam.
        const bool opening = Opening_Type != "無し";
        Poly ib;
        for (int k = 1; k <= 4; ++k) ib.add(mirror(Inner_BSeam_X[k]), Inner_BSeam_Y[k]);
        Poly ub_line;
        if (opening) {
            reg(50, "内袖_裏の内部線(B縫合線)", Inner, ib);
            Poly slit;
            slit.add(ib.x[4], ib.y[4]);
            slit.add(mirror(Inner_BCuff_X), Inner_BCuff_Y);
            reg(50, "内袖_裏の内部線(B縫合線のスリット部分)", Inner, slit);
            // With an opening the slit's cuff end becomes a fifth point, so the outline runs on to
            // the cuff. The inner lines are registered before the shift and keep the sleeve's own
            // position.
            ib.add(slit.x[2], slit.y[2]);
            ib.shift(uw);
            ub_line = Bend_To(ib, bc_x, bc_y);
            One_Cm_In(ub_line);
            reg(50, "外袖_裏の外周線(Bent有りB縫合線)", Outline, ub_line);
        } else {
            reg(50, "内袖_裏の内部線(Bent無しB縫合線)", Inner, ib);
            ib.shift(uw);
            ub_line = Bend_To(ib, bc_x, bc_y);
            One_Cm_In(ub_line);
            reg(50, "内袖_裏の外周線(Bent無しB縫合線)", Outline, ub_line);
        }
        const float ub_x = ub_line.x[1], ub_y = ub_line.y[1];

        // 9. Top lining's back seam.
        Poly ob;
        for (int k = 1; k <= 4; ++k) ob.add(Outer_BSeam_X[k], Outer_BSeam_Y[k]);
        if (opening) ob.add(Outer_BCuff_X, Outer_BCuff_Y);
        reg(49, opening ? "外袖_裏の内部線(Bent有りB縫合線)" : "外袖_裏の内部線(Bent無しB縫合線)", Inner, ob);
        Poly tb_line = ob;
        // The seam moves half a pleat towards smaller X; the bend then carries its top the rest of
        // the way to the cut point.
        tb_line.shift(-tw / 2);
        tb_line = Bend_To(tb_line, bc_x, bc_y);
        One_Cm_In(tb_line);
        reg(49, opening ? "外袖_裏の外周線(Bent有りB縫合線)" : "外袖_裏の外周線(Bent無しB縫合線)", Outline, tb_line);
        const float tb_x = tb_line.x[1], tb_y = tb_line.y[1];
        if (opening) {
            Poly slit;
            slit.add(Outer_BSeam_X[4], Outer_BSeam_Y[4]);
            slit.add(tb_x, tb_y);
            const Poly parallel =
                Offset_Of(slit, Vent_Width, [](const Poly& p, const Poly& q) { return p.x[1] > q.x[1]; });
            reg(49, "外袖_裏の内部線(スリットに平行線)", Inner, parallel);
            Poly join;
            join.add(Outer_BSeam_X[4], Outer_BSeam_Y[4]);
            join.add(parallel.x[1], parallel.y[1]);
            reg(49, "外袖_裏の内部線(スリットと平行線を結ぶ)", Inner, join);
        }

        // 10. Under lining's front seam.
        Poly inf;
        for (int k = 1; k <= 3; ++k) inf.add(mirror(Inner_FSeam_X[k]), Inner_FSeam_Y[k]);
        reg(50, "内袖_裏の内部線(F縫合線)", Inner, inf);
        Poly uf_line;
        // The mirror has swapped the sides, so the pleat widths are subtracted here where step 5
        // adds them.
        uf_line.add(inf.x[1] - uw, inf.y[1]);
        uf_line.add(inf.x[2] - (tw + uw) / 2, inf.y[2]);
        uf_line.add(fc2_x, fc2_y);
        One_Cm_In(uf_line);
        reg(50, "内袖_裏の外周線(F縫合線)", Outline, uf_line);
        Inner_FCuff_X = uf_line.x[1], Inner_FCuff_Y = uf_line.y[1];
        const float uf_x = uf_line.x[1], uf_y = uf_line.y[1];

        const std::string pleat_text = "キセ" + Lbl_袖口キセ量.Caption();
        const auto text = [&](int sec, const char* name, float ax, float ay, float bx, float by) {
            Store2_Part = static_cast<std::int16_t>(sec);
            Next_Name = name;
            Next_Text = pleat_text;
            Store2_Text_Height = 0.5f;
            Draw_Colour = 15;
            Geo_X1 = ax, Geo_Y1 = ay, Geo_X2 = bx, Geo_Y2 = by;
            Require(Auto_テキスト配置_傾き取得タイプ(), "the part store has no room");
        };
        // Both offsets have the same number of points, so the smaller sum of Y marks the one lying
        // higher, on the cap side.
        const auto towards_cap = [](const Poly& p, const Poly& q) { return Sum_Y(p) < Sum_Y(q); };

        // 11. Top lining's cuff.
        Poly cuff;
        cuff.add(tb_x, tb_y);
        // The middle point is raised 1 cm to match the cuff ends, which One_Cm_In has already
        // drawn in.
        cuff.add(FSeam_Base_X[1], FSeam_Base_Y[1] - u);
        cuff.add(tf_x, tf_y);
        reg(49, "外袖_裏の外周線・外袖の袖口を結ぶ", Outline, cuff);
        Sleeve2_Curve_Length(cuff.x.data(), cuff.y.data(), 3);
        // The text is placed by curve points 5 and 7, so fewer than seven would leave it without
        // valid ends.
        Require(Curve_Count >= 7, "the cuff curve could not be evaluated");
        text(49, "外袖_裏のテキスト・袖口キセ量を表示", Curve_X[5], Curve_Y[5], Curve_X[7], Curve_Y[7]);
        reg(49, "外袖_裏の袖口キセ線", Inner, Offset_Of(cuff, cp, towards_cap));

        // 12. Under lining's cuff.
        Poly ucuff;
        ucuff.add(ub_x, ub_y);
        ucuff.add(uf_x, uf_y);
        reg(50, "内袖_裏の外周線・袖口を結ぶ", Outline, ucuff);
        // This cuff is straight, so no curve is needed: the second point lies 0.4 of the way
        // along, 8 cm on a 20 cm cuff.
        text(50, "内袖_裏のテキスト・袖口キセ量を表示", ub_x, ub_y, ub_x + 0.4f * (uf_x - ub_x), ub_y + 0.4f * (uf_y - ub_y));
        reg(50, "内袖_裏の内部線(袖口キセ線)", Inner, Offset_Of(ucuff, cp, towards_cap));

        Disp_裏地_Auto();
        return true;
    } catch (const Toolkit_Error&) {
        platform::MsgBox(Lining_Text, Message_Style, Lining_Title);
        Draw_Colour = 15;
        return false;
    }
}
