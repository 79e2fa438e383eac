// Laying a generated button-hole group along a picked line: the group turns to run along the
// line and moves so that its point under the mouse lands on the line's captured end, or at
// the panel's drop from it.
#include <cmath>
#include <cstdint>

#include "app/options.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "generators/autopanel/Form袖.h"
#include "render/text_stamp_detail.h"

namespace {

constexpr double Quarter_Turn = 1.5707964;   // pi / 2 as the single-precision constant
constexpr float Zero_Step = 0.00000001f;     // stands in for a zero X difference of the drop

}  // namespace

void Form2::ボタン穴の配置_線へ吸着() {
    Cur_Layer = 1;
    if (!Layer_Room_Or_Refuse(1, Sel_Count)) return;
    Undo_Push();

    // The line's points with the end nearer the click last (on a tie the line's own order).
    const int line = Cur_Line;
    const int n = Line_Npts[1][line];
    const float* px = Line_X[1][line];
    const float* py = Line_Y[1][line];
    const float d1 = kernel::Dist(Mouse_X, Mouse_Y, px[1], py[1]);
    const float d2 = kernel::Dist(Mouse_X, Mouse_Y, px[n], py[n]);
    float cx[Point_Capacity + 1] = {}, cy[Point_Capacity + 1] = {};
    for (int k = 1; k <= n; ++k) {
        const int from = d1 >= d2 ? k : n + 1 - k;
        cx[k] = px[from];
        cy[k] = py[from];
    }

    // The anchor: the captured end, or the point at the drop from the copy's second point
    // towards its first.
    float ax = cx[n], ay = cy[n];
    if (Button_Drop > 0 && n >= 2) {
        Input_Raw = Button_Drop * Units_Per_Cm;
        Unit_To_Cm();
        const double drop = Input_Model;
        double dx = static_cast<double>(cx[1]) - cx[2];
        if (dx == 0) dx = Zero_Step;
        const double dy = static_cast<double>(cy[2]) - cy[1];
        const double length = std::sqrt(dx * dx + dy * dy);
        ax = static_cast<float>(cx[2] + dx * drop / length);
        ay = static_cast<float>(cy[2] - dy * drop / length);
    }
    const double shift_x = static_cast<double>(ax) - Mouse_X, shift_y = static_cast<double>(ay) - Mouse_Y;

    // The group turns about the click to run from the captured end towards the far end.
    Geo_X0 = cx[1] - cx[n];
    Geo_Y0 = cy[1] - cy[n];
    Vec_Angle_Deg();
    const double turn = Angle_Work - Quarter_Turn;

    for (int i = 1; i <= Sel_Count; ++i) {
        const int count = Aux_Count[i];
        float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
        for (int k = 1; k <= count && k <= Poly_Capacity; ++k) {
            text_stamp::Rotate_About(Aux_X[i][k], Aux_Y[i][k], Mouse_X, Mouse_Y, turn);
            if (k <= Point_Capacity) {
                xs[k] = static_cast<float>(Aux_X[i][k] + shift_x);
                ys[k] = static_cast<float>(Aux_Y[i][k] + shift_y);
            }
        }
        if (!Line_Append(1, xs, ys, count)) continue;
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][Cur_Line][slot] = Piece_Attr[i][slot];
        Line_Group[1][Cur_Line] = Piece_Group[i] != 0 ? Piece_Group[i] : Group_Value;
        Line_Name[1][Cur_Line] = Piece_Name[i];
    }
    Sel_Count = 0;
    Undo_Push();
}
