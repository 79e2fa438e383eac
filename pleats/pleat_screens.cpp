/*
 * Paints a pleated part through the window's Pleat_Painter: the canvas is cleared, the part's
 * lines go down first, and the slash lines with their amounts are drawn over them. Both pictures
 * find slash line i through slash_list[i] and pair it with settings[i], so the two arrays must
 * keep the same order, counted from 1. The fold lines are worked out in shared registers, which a
 * caller must not expect to keep their values.
 */
#include "pleats/pleat_screens.h"

#include <utility>

#include "app/tool_state.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "pleats/pleat_build.h"
#include "render/draw_state.h"

namespace {

// Where the amounts are written: left of the slash line's ends, above point 1, below point 2.
constexpr float Amount_Dx = -10000.0f;
// Y grows downward: with point 1 at y 100000, its amount is written at 40000.
constexpr float Amount_Dy = 60000.0f;
constexpr int Fold_Colour = 8;
constexpr int Colour_Slot = 0, Curve_Slot = 3;

}  // namespace

void Pleat_Painter::Segment(float x1, float y1, float x2, float y2, int colour) {
    // Line reads points 1..n, so index 0 is only a filler.
    const float xs[3] = {0, x1, x2}, ys[3] = {0, y1, y2};
    Line(2, xs, ys, colour, false);
}

int Pleat_Type_Colour(int type) {
    switch (type) {
        case 1: return 11;
        case 2: return 12;
        case 3: return 14;
        case 4: return 10;
        case 5: return 13;
        default: return 15;
    }
}

void Draw_Pleat_Start(Pleat_Painter& p, const Pleat_View& v, int sub_count, const Slash_Setting* settings) {
    p.Clear();
    // Curves are evaluated without drawing on the drafting canvas.
    Draw_Target = "プリンター";
    for (int k = 1; k <= sub_count; ++k)
        p.Line(Sub_Npts[k], Sub_X[k], Sub_Y[k], Sub_Attr[k][Colour_Slot], Sub_Attr[k][Curve_Slot] != 0);
    Draw_Target = "";
    for (int i = 1; i <= *v.slash_count; ++i) {
        const int s = v.slash_list[i];
        const float x1 = v.X(s, 1), y1 = v.Y(s, 1), x2 = v.X(s, 2), y2 = v.Y(s, 2);
        p.Segment(x1, y1, x2, y2, Slash_Colour);
        p.Amount(settings[i].Set_Top, x1 + Amount_Dx, y1 - Amount_Dy, 14);
        p.Amount(settings[i].Set_Bottom, x2 + Amount_Dx, y2 + Amount_Dy, 13);
    }
}

void Draw_Pleat_Result(Pleat_Painter& p, const Pleat_View& v, const Slash_Setting* settings) {
    p.Clear();
    Draw_Target = "プリンター";
    // Passing the address of point 0 makes Line's index 1 the first point; a line's coordinates
    // must therefore lie side by side in memory.
    for (int k = 1; k <= *v.count; ++k)
        p.Line(v.Points(k), &v.X(k, 0), &v.Y(k, 0), v.Attr(k, Colour_Slot), v.Attr(k, Curve_Slot) != 0);
    Draw_Target = "";
    for (int i = 1; i <= Line_Count[0]; ++i) p.Line(Line_Npts[0][i], Line_X[0][i], Line_Y[0][i], Fold_Colour, false);

    const bool values = Mode_Name == "値と点を表示する";
    for (int i = 1; i <= *v.slash_count; ++i) {
        const int s = v.slash_list[i];
        const float x1 = v.X(s, 1), y1 = v.Y(s, 1), x2 = v.X(s, 2), y2 = v.Y(s, 2);
        p.Segment(x1, y1, x2, y2, Result_Colour);
        if (values) {
            p.Amount(settings[i].Set_Top, x1 + Amount_Dx, y1 - Amount_Dy, 10);
            p.Amount(settings[i].Set_Bottom, x2 + Amount_Dx, y2 + Amount_Dy, 11);
        }
    }
    // Leaving before the pen is widened means its width needs restoring in one place only.
    if (!values) return;

    p.Pen(2);
    for (int i = 1; i <= *v.slash_count; ++i) {
        const int s = v.slash_list[i];
        const Slash_Setting& set = settings[i];
        Geo_X1 = v.X(s, 1);
        Geo_Y1 = v.Y(s, 1);
        Geo_X2 = v.X(s, 2);
        Geo_Y2 = v.Y(s, 2);
        Dist_Arg = set.Set_Top_Ext;
        Pt_Extend_Back();
        // Copied out because Ext_X/Y are shared registers; Dist_Arg is set again below for the
        // fold length.
        const float ex = Ext_X, ey = Ext_Y;
        // Auxiliary polyline 0 becomes the bare slash line, along which the fold length is
        // measured to the hit point.
        Aux_Count[0] = 2;
        Aux_X[0][1] = Geo_X1;
        Aux_Y[0][1] = Geo_Y1;
        Aux_X[0][2] = Geo_X2;
        Aux_Y[0][2] = Geo_Y2;
        Dist_Arg = set.Set_Fold_Len;
        DLX線上に点を追加(v);
        const int colour = Pleat_Type_Colour(set.Set_Type);
        p.Segment(ex, ey, *v.hit_x, *v.hit_y, colour);
        // Dot takes its size from this shared register.
        Radius = 2;
        for (const auto& [x, y] : {std::pair{ex, ey}, std::pair{*v.hit_x, *v.hit_y}}) p.Dot(x, y, colour);
    }
    p.Pen(1);
}
