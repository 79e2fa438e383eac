// Step 1: both armholes cut at ten levels into head, middle and bottom, with their notches,
// the guide lines of the armhole frame and the swing point on the cap-height level.
#include <cmath>
#include <vector>

#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "app/tool_state.h"
#include "core/geometry/crossing.h"
#include "garment/sub_line_table.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"
#include "render/draw_state.h"


using sleeve2::Far;
using sleeve2::Require;

namespace {

constexpr double Degrees_Per_Radian = 57.29578;
constexpr std::int16_t Guide_Colour = 9;
constexpr std::int16_t Dotted = 2;

// The curve through points 1..n of a list left in the curve buffer; its length, the sum of the
// distances between its points, is returned. A curve the kernel refuses throws.
float Curve_Through(const float* xs, const float* ys, int n) {
    if (n < 2 || n - 1 > 32) throw Toolkit_Error("subscript out of range: control points");
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
    for (int k = 1; k <= n; ++k) {
        Ctrl_X[k - 1] = xs[k];
        Ctrl_Y[k - 1] = ys[k];
    }
    const Spline_Outcome outcome = Spline_Evaluate();
    if (outcome != Spline_Outcome::Curve && outcome != Spline_Outcome::Length)
        throw Toolkit_Error("the curve could not be evaluated");
    double sum = 0;
    for (int k = 2; k <= Curve_Count; ++k) sum += std::hypot(Curve_X[k] - Curve_X[k - 1], Curve_Y[k] - Curve_Y[k - 1]);
    return static_cast<float>(sum);
}

}  // namespace

float Sleeve2_Curve_Length(const float* xs, const float* ys, int n) { return Curve_Through(xs, ys, n); }

bool F二枚袖::順路1_AHを切断() {
    try {
        Cap_Height_Cm = Box_Value(c山高センチ_01);
        Angle_Arg = Box_Value(c振り角度_01) + 90;
        if (AH_Depth == 0) throw Toolkit_Error("division by zero: armhole depth");
        Cap_Ratio = Cap_Height_Cm / AH_Depth;
        if (Upper_Notch_H + Lower_Notch_H == 0) 山高に対するノッチ位置確定ルーチン();

        const float g = Lower_Notch_H / Units_Per_Cm;
        const float ratios[11] = {0,           0.11f,       0.22f,      0.33f,           0.48f + 0.25f * g,
                                  0.62f + 0.5f * g, 0.74f + 0.75f * g, 0.85f + g, 0.90f + 0.5f * g, 0.95f + 0.25f * g,
                                  0.99f};
        for (int j = 1; j <= 10; ++j) Cut_Ratio[j] = ratios[j];
        labelB.Caption(Sleeve2_General(Cut_Ratio[7]));

        // The levels across each armhole's curve; a level that misses the armhole (level 11
        // aside, which nothing uses after) makes the armhole unusable.
        const auto cut = [&](int sub, int levels, float* xs, float* ys) {
            Curve_Through(Sub_X[sub], Sub_Y[sub], Sub_Npts[sub]);
            const int count = Curve_Count;
            std::vector<float> cx(Curve_X + 1, Curve_X + 1 + count), cy(Curve_Y + 1, Curve_Y + 1 + count);
            for (int j = 1; j <= levels; ++j) {
                const float fraction = j <= 10 ? Cut_Ratio[j] : 0.0f;
                const float y = AH_FTop_Y + (AH_Low_Y - AH_FTop_Y) * fraction;
                const bool found = Cross_Curve_At(AH_Mid_X - Far, y, AH_Mid_X + Far, y, cx.data(), cy.data(), count, xs[j], ys[j]);
                Require(found || j > 10, "a cut level misses the armhole");
            }
        };
        cut(1, 11, BCut_X, BCut_Y);
        cut(2, 10, FCut_X, FCut_Y);

        const auto guide = [&](float x1, float y1, float x2, float y2, std::int16_t style) {
            Box_X1 = x1, Box_Y1 = y1, Box_X2 = x2, Box_Y2 = y2;
            Draw_Colour = Guide_Colour;
            Cur_Style = style;
            案内線の作成();
        };
        guide(AH_BTop_X, AH_BTop_Y, AH_FTop_X, AH_FTop_Y, 0);
        guide(AH_Mid_X, AH_Mid_Y, AH_Mid_X, AH_Low_Y, 0);
        guide(BCut_X[3], BCut_Y[3], FCut_X[3], FCut_Y[3], Dotted);
        guide(BCut_X[7], BCut_Y[7], FCut_X[7], FCut_Y[7], Dotted);

        // The six sections, each measured along its curve.
        const int nf = Sub_Npts[2];
        struct Section {
            const char* name;
            float xs[6], ys[6];
            int n;
            float* length;
        };
        const Section sections[6] = {
            {"AH・FAH頭", {0, AH_FTop_X, FCut_X[1], FCut_X[2], FCut_X[3]}, {0, AH_FTop_Y, FCut_Y[1], FCut_Y[2], FCut_Y[3]}, 4,
             &Len_FAH_Head},
            {"AH・FAH中", {0, FCut_X[3], FCut_X[4], FCut_X[5], FCut_X[6], FCut_X[7]},
             {0, FCut_Y[3], FCut_Y[4], FCut_Y[5], FCut_Y[6], FCut_Y[7]}, 5, &Len_FAH_Mid},
            {"AH・FAH底", {0, FCut_X[7], FCut_X[8], FCut_X[9], FCut_X[10], Sub_X[2][nf]},
             {0, FCut_Y[7], FCut_Y[8], FCut_Y[9], FCut_Y[10], Sub_Y[2][nf]}, 5, &Len_FAH_Bot},
            {"AH・BAH頭", {0, AH_BTop_X, BCut_X[1], BCut_X[2], BCut_X[3]}, {0, AH_BTop_Y, BCut_Y[1], BCut_Y[2], BCut_Y[3]}, 4,
             &Len_BAH_Head},
            {"AH・BAH中", {0, BCut_X[3], BCut_X[4], BCut_X[5], BCut_X[6], BCut_X[7]},
             {0, BCut_Y[3], BCut_Y[4], BCut_Y[5], BCut_Y[6], BCut_Y[7]}, 5, &Len_BAH_Mid},
            {"AH・BAH底", {0, BCut_X[7], BCut_X[8], BCut_X[9], BCut_X[10], Sub_X[2][nf]},
             {0, BCut_Y[7], BCut_Y[8], BCut_Y[9], BCut_Y[10], Sub_Y[2][nf]}, 5, &Len_BAH_Bot},
        };
        Cur_Style = 0;
        for (const Section& s : sections) {
            Register_Line(40, s.name, s.xs, s.ys, s.n);
            *s.length = Curve_Through(s.xs, s.ys, s.n);
        }

        // The swing line from the underarm point, s degrees off the vertical towards the back,
        // meets the cap-height line at the swing point.
        Geo_X1 = AH_BTop_X;
        Geo_Y1 = AH_Low_Y - Units_Per_Cm * AH_Depth * Cap_Ratio;
        Geo_X2 = AH_FTop_X;
        Geo_Y2 = Geo_Y1;
        const double a = -Angle_Arg / Degrees_Per_Radian;
        Geo_X3 = AH_Low_X;
        Geo_Y3 = AH_Low_Y;
        Geo_X4 = static_cast<float>(AH_Low_X + std::cos(a) * Far);
        Geo_Y4 = static_cast<float>(AH_Low_Y + std::sin(a) * Far);
        Line_Intersect();
        Swing_X = Cross_X;
        Swing_Y = Cross_Y;
        if (!std::isfinite(Swing_X) || !std::isfinite(Swing_Y)) throw Toolkit_Error("no swing point");
        guide(AH_Low_X, AH_Low_Y, Swing_X, Swing_Y, 0);

        // A match mark at each joint, its ring towards the outside of the armhole.
        struct Joint {
            int first, second;
            float side;
            const char* name;
        };
        const float tenth = Units_Per_Cm * 0.1f;
        const Joint joints[4] = {{0, 1, tenth, "AH・FAH上ノッチ"},
                                 {1, 2, tenth, "AH・FAH下ノッチ"},
                                 {3, 4, -tenth, "AH・BAH上ノッチ"},
                                 {4, 5, -tenth, "AH・BAH下ノッチ"}};
        for (const Joint& j : joints) {
            const Section& a1 = sections[j.first];
            const Section& b1 = sections[j.second];
            Load_Joint(a1.xs, a1.ys, a1.n, b1.xs, b1.ys, b1.n);
            Mouse_X = b1.xs[1] + j.side;
            Mouse_Y = b1.ys[1];
            順路9_合印作成();
            Register_Notch(40, j.name);
        }
        return true;
    } catch (const Toolkit_Error&) {
        Armhole_Failure();
        return false;
    }
}
