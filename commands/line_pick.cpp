// Nearest-line picking, the Shift-pick toggle and the circle crossings.
#include "commands/line_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/drafting_link.h"
#include "app/run_state.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

// Searches stored lines for one near the mouse, toggles a line in the selection list and solves a
// straight line against a circle. Everything passes through global registers: Pick_Process works
// on whatever Cur_Line holds, so a line must be picked before it runs. The toggle and the circle
// routine both overwrite Work_Val.
constexpr std::int16_t Kind_Vector_Text = 98;
constexpr std::int16_t Menu_Kind_Batch = 3;
// A line whose ends lie this close in X is taken as vertical (model units).
constexpr float Near_Vertical = 200;

}  // namespace

void Pick_Nearest_Line() { Pick_Line_Among(nullptr); }

void MouseMove_Text() {
    Dist_Arg = kernel::Far;
    Cur_Layer = 1;
    Cur_Line = 0;
    const float radius = Pick_Radius_Near();
    const int lines = std::clamp<int>(Line_Count[1], 0, Line_Capacity);
    for (int line = 1; line <= lines; ++line) {
        if (Line_Attr[1][line][2] != Kind_Vector_Text) continue;
        const int n = std::clamp<int>(Line_Npts[1][line], 0, Point_Capacity);
        // Points count from 1 and segment k joins points k and k + 1, so a line with fewer than
        // two points has nothing to test.
        for (int k = 1; k < n; ++k) {
            Geo_X1 = Line_X[1][line][k];
            Geo_Y1 = Line_Y[1][line][k];
            Geo_X2 = Line_X[1][line][k + 1];
            Geo_Y2 = Line_Y[1][line][k + 1];
            const kernel::Foot foot = kernel::Segment_Foot(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, Mouse_X, Mouse_Y);
            const float d = kernel::Dist(foot.x, foot.y, Mouse_X, Mouse_Y);
            // Written as negations so that a NaN distance is rejected too.
            if (!(d < radius) || !(d <= Dist_Arg)) continue;
            Geo_RX = foot.x;
            Geo_RY = foot.y;
            Dist_Arg = d;
            Cur_Line = static_cast<std::int16_t>(line);
        }
    }
}

void Pick_Process() {
    Selection_Resume();
    // The highlight comes before the membership test; a line found in the list is then drawn over
    // by Draw_Line.
    Draw_Line_Hilite();
    Work_Val = 0;
    for (Idx_Line = 1; Idx_Line <= Sel_Count; ++Idx_Line) {
        if (Sel_List[Idx_Line] == Cur_Line) {
            Work_Val = Idx_Line;
            break;
        }
    }
    if (Work_Val > 0) {
        Draw_Line();
        // Closes the gap and keeps the order: with 4 entries and a hit at 2, entries 3 and 4 move
        // to slots 2 and 3, and the count drops to 3.
        for (int p = static_cast<int>(Work_Val); p < Sel_Count; ++p) Sel_List[p] = Sel_List[p + 1];
        --Sel_Count;
    } else if (Sel_Count < Line_Capacity) {
        ++Sel_Count;
        Sel_List[Sel_Count] = Cur_Line;
    }
    Selection_Record();
    // Emptying the selection leaves Menu_Kind at its previous value.
    if (Sel_Count > 0) Menu_Kind = Menu_Kind_Batch;
    Cmd_Name = Pick_Command;
    Drafting().Set_Text("info", std::to_string(Sel_Count));
}

void Circle_Line_Intersect() {
    if (std::fabs(Box_X2 - Box_X1) > Near_Vertical) {
        // y = k x + b through the two points, put into the circle's equation: A x^2 + B x + C = 0.
        Tmp_A = (Box_Y2 - Box_Y1) / (Box_X2 - Box_X1);
        Tmp_E = Box_Y2 - Box_X2 * Tmp_A;
        const double k = Tmp_A, b = Tmp_E;
        // At least 1, so the divisions by 2a cannot fail and the minus root is the smaller X. For
        // y = 0 and radius 5 about the origin: a = 1, bq = 0, c = -25, discriminant 100, X = -5
        // and 5.
        const double a = k * k + 1;
        const double bq = 2 * (k * b - Circle_CX - k * Circle_CY);
        const double c = static_cast<double>(Circle_CX) * Circle_CX - static_cast<double>(Radius) * Radius +
                         (b - Circle_CY) * (b - Circle_CY);
        Work_Val = static_cast<float>(bq * bq - 4 * a * c);
        // On a miss Pt_X1 to Pt_Y2 keep their earlier values.
        if (!(Work_Val > 0)) return;
        const double root = std::sqrt(static_cast<double>(Work_Val));
        Pt_X1 = static_cast<float>((-bq - root) / (2 * a));
        Pt_Y1 = static_cast<float>(b + k * Pt_X1);
        Pt_X2 = static_cast<float>((root - bq) / (2 * a));
        Pt_Y2 = static_cast<float>(b + k * Pt_X2);
        return;
    }
    Work_Val = Box_X2 - Circle_CX;
    // A vertical tangent passes this test and gives the same point twice. With radius 5 and offset
    // 3, h is 4.
    if (std::fabs(Work_Val) > Radius) return;
    const double h = std::sqrt(static_cast<double>(Radius) * Radius - static_cast<double>(Work_Val) * Work_Val);
    Pt_X1 = Box_X2;
    Pt_Y1 = static_cast<float>(Circle_CY - h);
    Pt_X2 = Box_X2;
    Pt_Y2 = static_cast<float>(Circle_CY + h);
}
