// The preview of the drafted sleeve in Pic1: the piece fitted into the picture with its own
// view, the guide marks, the piece lines with their curves, and while the gusset panel shows
// the inner points of the seam lines as red discs.
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/butting.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/canvas.h"

namespace {

constexpr float Sleeve_Divisor = 2.1f;  // the box's top raised by its height / 2.1
constexpr std::int16_t Marked_Colour = 15;
constexpr std::int16_t Disc_Colour = 12;

}  // namespace

void F袖::Preview_Refresh() {
    Preview_Count = Gen_Piece_Count;
    for (int i = 1; i <= Gen_Piece_Count; ++i) {
        const int n = Aux_Count[i] < Point_Capacity ? Aux_Count[i] : Point_Capacity;
        Preview_Npts[i] = static_cast<std::int16_t>(n);
        for (int j = 1; j <= n; ++j) {
            Preview_X[i][j] = Piece_X[i][j];
            Preview_Y[i][j] = Piece_Y[i][j];
        }
        for (int s = 0; s < 7; ++s) Preview_Attr[i][s] = Piece_Attr[i][s];
        Preview_Name[i] = Piece_Name[i];
    }
    Disp_全図形_Auto();
}

void F袖::Disp_全図形_Auto() {
    Gen_Factor = 0;
    Radius = 1;
    Pic1.Cls();
    if (!Preview_Fit(Pic1.ScaleWidth(), Sleeve_Divisor)) return;
    const auto px = [this](float x) { return (x + Preview_OffX) * Preview_Scale; };
    const auto py = [this](float y) { return (y + Preview_OffY) * Preview_Scale; };
    for (int g = 1; g <= Guide_Count && g <= Guide_Lines; ++g) {
        const long colour = Palette_Colour(Guide_Attr[g][0]);
        for (int k = 2; k <= Guide_Npts[g] && k <= Guide_Points; ++k)
            Pic1.Line(px(Guide_X[g][k - 1]), py(Guide_Y[g][k - 1]), px(Guide_X[g][k]), py(Guide_Y[g][k]), colour);
    }
    const int lines = Preview_Count < Line_Capacity ? Preview_Count : Line_Capacity;
    for (int i = 1; i <= lines; ++i) {
        const int n = Preview_Npts[i];
        const long colour = Palette_Colour(Preview_Attr[i][0]);
        if (Preview_Attr[i][3] == 0) {
            for (int k = 2; k <= n; ++k)
                Pic1.Line(px(Preview_X[i][k - 1]), py(Preview_Y[i][k - 1]), px(Preview_X[i][k]), py(Preview_Y[i][k]), colour);
            continue;
        }
        if (n < 3) continue;
        Ctrl_Count = static_cast<std::int16_t>(n - 1);
        for (int k = 1; k <= n; ++k) Ctrl_X[k - 1] = Preview_X[i][k], Ctrl_Y[k - 1] = Preview_Y[i][k];
        // A curve the kernel refuses ends the redraw; what was drawn stays.
        const Spline_Outcome outcome = Spline_Evaluate();
        if (outcome != Spline_Outcome::Curve && outcome != Spline_Outcome::Length) return;
        for (int k = 2; k <= Curve_Count; ++k)
            Pic1.Line(px(Curve_X[k - 1]), py(Curve_Y[k - 1]), px(Curve_X[k]), py(Curve_Y[k]), colour);
    }
    if (!Pic_マチ.Visible()) return;
    Pic1.FillStyle(platform::vbFSSolid);
    Pic1.FillColor(Palette_Colour(Disc_Colour));
    for (int i = 1; i <= lines; ++i) {
        if (Preview_Attr[i][0] != Marked_Colour) continue;
        for (int k = 2; k < Preview_Npts[i]; ++k)
            Pic1.Circle(px(Preview_X[i][k]), py(Preview_Y[i][k]), 2 * Radius, Palette_Colour(Disc_Colour));
    }
}
