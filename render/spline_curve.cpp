#include "render/spline_curve.h"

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
        if (Draw_Target == "プリンター") return;
        Work_Count = Curve_Count;
        for (int i = 1; i <= Curve_Count; ++i) {
            Work_X[i] = Curve_X[i];
            Work_Y[i] = Curve_Y[i];
        }
        Draw_Work_Poly();
        return;
    }
}
