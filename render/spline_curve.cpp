/*
 * Turns a spline evaluation into at most one canvas drawing, made from the work polyline.
 */
#include "render/spline_curve.h"

#include <algorithm>

#include "core/model/registers.h"
#include "render/canvas.h"

void Spline_Curve() { Draw_Spline_Outcome(Spline_Evaluate()); }

void Draw_Spline_Outcome(Spline_Outcome outcome) {
    switch (outcome) {
    case Spline_Outcome::Nothing:
    case Spline_Outcome::Length:
        return;
    case Spline_Outcome::Polygon:
        Draw_Work_Poly();
        return;
    case Spline_Outcome::Curve:
        // Leaves before the copy, so the work polyline keeps its contents; the polygon case has no
        // such printer test.
        if (Draw_Target == "プリンター") return;
        Work_Count = Curve_Count;
        if (Curve_Count > 0) {
            std::copy_n(Curve_X + 1, Curve_Count, Work_X + 1);
            std::copy_n(Curve_Y + 1, Curve_Count, Work_Y + 1);
        }
        Draw_Work_Poly();
        return;
    }
}
