// The curved lines of the bodice: the necklines fitted from the standard templates, and the
// armholes, each a cubic Bezier from the bust-line point to the shoulder point that is
// thinned, smoothed, measured and resampled at fixed fractions of its length.
#include <cmath>
#include <string>
#include <utility>

#include "core/geometry/angles.h"
#include "core/geometry/curve_templates.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/autopanel/block_drafting.h"

namespace {

// How an armhole variant bends: the depth of its inner pull below the shoulder, how far its
// lower pull reaches back and how far it lifts above the bust line.
struct Armhole_Variant {
    float depth, pull, lift;
};

Armhole_Variant Variant_Of(const std::string& name) {
    if (name == "広BAH") return {0.26f, 1.1f, -1.1f};
    if (name == "狭BAH") return {0.67f, 0.65f, 0};
    throw Toolkit_Error("no armhole variant " + name);
}

// The samples of the 21 that make the armhole path.
constexpr int Path_Samples[8] = {1, 4, 7, 10, 13, 16, 19, 21};

}  // namespace

void Block_Drafting::Spline_Length() {
    Curve_Len_Req = 1;
    const auto outcome = Spline_Evaluate();
    Curve_Len_Req = 0;
    if (outcome != Spline_Outcome::Length) throw Toolkit_Error("the curve could not be evaluated");
}

void Block_Drafting::Curve_To_Polyline0() {
    Aux_Count[0] = Curve_Count;
    for (int i = 1; i <= Curve_Count; ++i) Aux_X[0][i] = Curve_X[i], Aux_Y[0][i] = Curve_Y[i];
}

void Block_Drafting::Block_Curves() {
    double sx, sy;
    const int n = Curve_Template_Fit(Curve_Name, Grip_X, Grip_Y, Grip_X2, Grip_Y2, sx, sy);
    if (n == 0) throw Toolkit_Error("no curve template " + Curve_Name);
    Line_Npts[0][0] = std::int16_t(n);
    for (int i = 1; i <= n; ++i) {
        Line_X[0][0][i] = Ctrl_X[i];
        Line_Y[0][0][i] = Ctrl_Y[i];
    }
    std::int16_t* attr = Line_Attr[0][0];
    for (int k = 0; k < 7; ++k) attr[k] = 0;
    attr[0] = 15;
    attr[3] = 1;
    Line_Group[0][0] = 0;
    Line_Name[0][0] = std::string(Line_Name_Width, ' ');
}

void Block_Drafting::Neckline(const char* name, Block_Point start, Block_Point end, int part, std::int16_t colour) {
    Curve_Name = name;
    Grip_X = start.x, Grip_Y = start.y, Grip_X2 = end.x, Grip_Y2 = end.y;
    Block_Curves();
    Block_Point points[Block_Parts::Point_Max];
    const int n = Line_Npts[0][0];
    for (int i = 1; i <= n; ++i) points[i - 1] = {Line_X[0][0][i], Line_Y[0][0][i]};
    Add_Line(part, colour, points, n);
}

void Block_Drafting::Armhole_Path(const Block_Point& shoulder) {
    const Armhole_Variant v = Variant_Of(Curve_Name);
    Block_Point u = shoulder, w = A;
    if (shoulder.y < A.y) std::swap(u, w);
    Dist_Arg = 10;
    const float dx = u.x - w.x, dy = u.y - w.y;
    float a = 0, b = -10;
    if (dy != 0) {
        const float k = dx / dy;
        a = std::sqrt(Dist_Arg * Dist_Arg / (k * k + 1));
        b = k * a;
    }
    // R lies 10 cm from U square to the shoulder line; C where U-R meets the depth below U.
    const Block_Point r = {u.x - a, u.y + b};
    const float depth = u.y + std::fabs(u.y - Q.y) * v.depth;
    Geo_X1 = 0, Geo_Y1 = depth, Geo_X2 = 1000000, Geo_Y2 = depth;
    Geo_X3 = u.x, Geo_Y3 = u.y, Geo_X4 = r.x, Geo_Y4 = r.y;
    Line_Intersect();
    const Block_Point cross = {Cross_X, Cross_Y};
    const float g = Q.x - cross.x;
    const Block_Point pull = {g > 0 ? Q.x - v.pull * g : Q.x + (1 - v.pull) * g, Q.y + v.lift};
    Ctrl_Count = 4;
    const Block_Point control[4] = {Q, pull, cross, u};
    for (int i = 1; i <= 4; ++i) Ctrl_X[i] = control[i - 1].x, Ctrl_Y[i] = control[i - 1].y;
    Bezier_Sample();
    for (int i = 1; i <= 8; ++i) {
        Path_X[0][i] = Curve_X[Path_Samples[i - 1]];
        Path_Y[0][i] = Curve_Y[Path_Samples[i - 1]];
    }
    Path_Count[0] = 8;
}

void Block_Drafting::AAAAAAA_B() {
    Q.x += 1;
    Armhole_Path(S);
}

void Block_Drafting::AAAAAAA_F() {
    Q.x -= 1;
    Armhole_Path(S2);
}

void Block_Drafting::Armhole_Line(const Block_Point& shoulder, const float (&fractions)[7], int part,
                                  std::int16_t colour, float& length) {
    for (int i = 1; i <= 8; ++i) Ctrl_X[i - 1] = Path_X[0][i], Ctrl_Y[i - 1] = Path_Y[0][i];
    Ctrl_Count = 7;
    Spline_Length();
    length = float(Len_Result);
    Curve_To_Polyline0();
    for (int i = 1; i <= 7; ++i) Resample_Lengths[i] = fractions[i - 1] * length;
    Resample_Count = 7;
    Resample_Reverse = false;
    Curve_Resample();
    Ctrl_X[1] = Q.x, Ctrl_Y[1] = Q.y;
    Ctrl_X[8] = shoulder.x, Ctrl_Y[8] = shoulder.y;
    Block_Point points[8];
    for (int i = 1; i <= 8; ++i) points[i - 1] = {Ctrl_X[i], Ctrl_Y[i]};
    Add_Line(part, colour, points, 8);
}
