#include "commands/cut_extend.h"

#include <algorithm>

#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/geometry/crossing.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/line_render.h"

// A target this long or shorter after the extension is left alone (model units).
constexpr float Min_Extended_Length = 200.0f;

void Tip_Align_Run1() {
    Hit_End_Mode.clear();
    const bool circle = Cmd_Name == "円交点";
    const float rank_x = circle ? Mouse_X : Grip_X;
    const float rank_y = circle ? Mouse_Y : Grip_Y;
    const bool curve = Off_Count[1] > 0;
    bool curve_met = false;
    float curve_x = 0, curve_y = 0;
    if (curve) {
        Tip_Align_1(rank_x, rank_y);
        curve_met = Hit_Found == -1;
        curve_x = Found_X;
        curve_y = Found_Y;
    }
    const int n = std::clamp<int>(Off_Count[0], 0, Poly_Capacity);
    Path_Count[2] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Path_X[2][k] = Off_X[0][k];
        Path_Y[2][k] = Off_Y[0][k];
    }
    Tip_Align_1(rank_x, rank_y);
    Cur_Layer = Ref_Layer;
    Cur_Line = Arg_Line2;
    if (Hit_Found != -1) {
        Draw_Line();
        return;
    }
    // A curve ends on its drawn curve; when only its point polygon reaches the boundary the
    // polygon's crossing is used rather than the empty result of the curve's search.
    const bool at_start = Len_A < Len_B;
    if (curve && curve_met) {
        Found_X = curve_x;
        Found_Y = curve_y;
        Path_X[2][at_start ? 1 : n] = Found_X;
        Path_Y[2][at_start ? 1 : n] = Found_Y;
    }
    Min_Dist = static_cast<float>(kernel::Chain_Length(Path_X[2], Path_Y[2], Path_Count[2]));
    if (Min_Dist <= Min_Extended_Length) {
        Draw_Line();
        return;
    }
    const int end = at_start ? 1 : Line_Npts[Cur_Layer][Cur_Line];
    Line_X[Cur_Layer][Cur_Line][end] = Found_X;
    Line_Y[Cur_Layer][Cur_Line][end] = Found_Y;
}
