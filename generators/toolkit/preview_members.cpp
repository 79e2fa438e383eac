/*
 * Fits stored polylines into a picture box and draws them, and draws single work shapes through
 * the drafting view. Preview_Draw clears the box, lets Preview_Fit measure the lines and set the
 * preview's scale and two offsets, then maps model points through those values. Disp_lin and
 * Disp_円 read View_OffX, View_OffY and View_Scale instead, so they need no fit beforehand. Lines
 * and points are counted from 1.
 */
#include "generators/toolkit/preview_members.h"

#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/butting.h"
#include "generators/toolkit/toolkit_registers.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

// The box starts inside out, with its minimum above its maximum. The first point within this range
// sets all four limits, and a box that met no point can still be told apart.
constexpr float Box_Start = 9999999.0f;
constexpr float Top_Margin = 300;  // picture units above the preview's box
constexpr std::int16_t Marked_Colour = 15;
constexpr std::int16_t Disc_Colour = 12;
constexpr int Curve_Slot = 3;
constexpr float Collar_Divisor = 12;  // the collar-type window raises its box by a twelfth

}  // namespace

Preview_Members::Preview_Members()
    : Preview_Npts(Line_Capacity + 1),
      Preview_X(Line_Capacity + 1),
      Preview_Y(Line_Capacity + 1),
      Preview_Attr(Line_Capacity + 1),
      Preview_Group(Line_Capacity + 1),
      Preview_Name(Line_Capacity + 1) {}

void Preview_Members::Preview_Draw(platform::PictureBox& pic) {
    pic.Cls();
    Gen_Factor = 0;
    Radius = 1;
    const int lines = Preview_Count < Line_Capacity ? Preview_Count : Line_Capacity;
    const auto points = [this](int i) {
        // A stored count of 400 is read as 330 and a negative one as 0, which keeps k inside the
        // tables. Preview_Fit clamps in the same way, so it measures the same points.
        return Preview_Npts[i] < 0 ? 0 : (Preview_Npts[i] > Preview_Points ? Preview_Points : Preview_Npts[i]);
    };
    if (!Preview_Fit(pic.ScaleWidth(), Collar_Divisor)) return;
    const auto px = [this](float x) { return (x + Preview_OffX) * Preview_Scale; };
    const auto py = [this](float y) { return (y + Preview_OffY) * Preview_Scale; };

    for (int i = 1; i <= lines; ++i) {
        const int n = points(i);
        const long colour = Palette_Colour(Preview_Attr[i][0]);
        if (Preview_Attr[i][Curve_Slot] != 0) {
            if (n <= 2) continue;
            // The spline fills the shared curve buffer, which the next curve line overwrites, so
            // it must be drawn before the loop moves on.
            Spline_Of_Points(Preview_X[i].data(), Preview_Y[i].data(), n);
            for (int k = 2; k <= Curve_Count; ++k)
                pic.Line(px(Curve_X[k - 1]), py(Curve_Y[k - 1]), px(Curve_X[k]), py(Curve_Y[k]), colour);
            continue;
        }
        for (int k = 2; k <= n; ++k)
            pic.Line(px(Preview_X[i][k - 1]), py(Preview_Y[i][k - 1]), px(Preview_X[i][k]), py(Preview_Y[i][k]), colour);
    }
    // A second pass puts the discs on top of the lines. A line of 5 points gets them at points 2,
    // 3 and 4.
    pic.FillStyle(platform::vbFSSolid);
    pic.FillColor(Palette_Colour(Disc_Colour));
    for (int i = 1; i <= lines; ++i) {
        if (Preview_Attr[i][0] != Marked_Colour) continue;
        for (int k = 2; k < points(i); ++k)
            pic.Circle(px(Preview_X[i][k]), py(Preview_Y[i][k]), 2 * Radius, Palette_Colour(Disc_Colour));
    }
}

bool Preview_Members::Preview_Fit(float width, float divisor) {
    const int lines = Preview_Count < Line_Capacity ? Preview_Count : Line_Capacity;
    float min_x = Box_Start, min_y = Box_Start, max_x = -Box_Start, max_y = -Box_Start;
    for (int i = 1; i <= lines; ++i) {
        const int n = Preview_Npts[i] < 0 ? 0 : (Preview_Npts[i] > Preview_Points ? Preview_Points : Preview_Npts[i]);
        for (int j = 1; j <= n; ++j) {
            if (Preview_X[i][j] < min_x) min_x = Preview_X[i][j];
            if (Preview_X[i][j] > max_x) max_x = Preview_X[i][j];
            if (Preview_Y[i][j] < min_y) min_y = Preview_Y[i][j];
            if (Preview_Y[i][j] > max_y) max_y = Preview_Y[i][j];
        }
    }
    // Nothing to fit: no point, or all points at one place.
    if (max_x < min_x || (max_x == min_x && max_y == min_y)) return false;
    // The small addend avoids a division by zero for a flat box, which then takes the wide branch.
    const float ratio = (max_x - min_x) / ((max_y - min_y) + 0.00001f);
    if (ratio < 1) {
        // With width 1000 and a box of x 0..10, y 0..20, h is 20, x becomes -5..15 and the scale
        // 1000 / 20 * 0.9 = 45. A vertical line gains a width here too, so the division is
        // defined.
        const float h = max_y - min_y;
        min_x = (min_x + max_x) / 2 - h / 2;
        max_x = min_x + h;
        Preview_Scale = width / (max_x - min_x) * 0.9f;
    } else {
        const float w = max_x - min_x;
        min_y = (min_y + max_y) / 2 - w / 2;
        max_y = min_y + w;
        Preview_Scale = width / (max_x - min_x) * 0.8f;
    }
    Preview_OffX = (width / 2) / Preview_Scale - min_x - (max_x - min_x) / 2;
    Preview_OffY = Top_Margin / Preview_Scale - min_y - (max_y - min_y) / divisor;
    return true;
}

void Preview_Members::Disp_lin(platform::PictureBox& pic) {
    const long colour = Palette_Colour(Draw_Colour);
    const int n = Work_Count2 < Poly_Capacity ? Work_Count2 : Poly_Capacity;
    for (int k = 2; k <= n; ++k)
        pic.Line((OffSeg_X1[k - 1] + View_OffX) * View_Scale, (OffSeg_Y1[k - 1] + View_OffY) * View_Scale,
                 (OffSeg_X1[k] + View_OffX) * View_Scale, (OffSeg_Y1[k] + View_OffY) * View_Scale, colour);
}

void Preview_Members::Disp_円(platform::PictureBox& pic) {
    // Only the centre passes through the view; the radius is not scaled and keeps its size when
    // View_Scale changes.
    pic.Circle((Marker_X + View_OffX) * View_Scale, (Marker_Y + View_OffY) * View_Scale, Radius,
               Palette_Colour(Draw_Colour));
}
