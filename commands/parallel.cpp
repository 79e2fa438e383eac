#include "commands/parallel.h"

#include <cstdint>
#include <string>

#include "app/drafting_link.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/offset.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/line_render.h"

float Stitch_W2;

namespace {

void Reset_Parallel() { Stitch_W2 = 0; }
const basic::Shared_State_Reset parallel_reset{&Reset_Parallel};

constexpr float Default_Spacing = 10000;  // 1 cm between parallels
constexpr float Default_Stitch = 2500;    // 2.5 mm from the line to its stitching
constexpr int Max_Parallels = 10;
// Points of a line closer than this (model units) make an offset fold back on itself.
constexpr float Min_Point_Gap = 200;
constexpr std::int16_t Stitch_Colour = 8, Stitch_Style = 2, Stitch_Points = 3;
constexpr std::int16_t Mark_Role = 3;

// The pairs of points tested, each when the line has more points than `above`.
struct Gap_Pair {
    int above, a, b;
};
constexpr Gap_Pair Gap_Pairs[] = {{3, 2, 4}, {6, 5, 7}, {2, 1, 3}, {20, 19, 21}, {15, 14, 16}, {12, 3, 13}, {6, 3, 6}};

// Whether the line's points lie far enough apart for an offset.
bool Offset_Shape_Ok(int layer, int line) {
    const int n = Line_Npts[layer][line];
    const float* xs = Line_X[layer][line];
    const float* ys = Line_Y[layer][line];
    for (const Gap_Pair& p : Gap_Pairs)
        if (n > p.above && kernel::Dist(xs[p.a], ys[p.a], xs[p.b], ys[p.b]) < Min_Point_Gap) return false;
    return true;
}

int Line_Number(bool stitch) {
    if (stitch) return Stitch_W2 == 0 ? 1 : 2;
    if (Stitch_W2 <= 0) return 1;
    // The model units of one display unit, in single precision: 10,000 x 0.1 is exactly 1,000.
    const float per_unit = Units_Per_Cm * Unit_Factor;
    const int typed = basic::CInt(static_cast<double>(Stitch_W2) / per_unit);
    return typed > Max_Parallels ? Max_Parallels : typed;
}

void Parallel_Attributes(int layer, int line, int ref, bool stitch) {
    auto& attr = Line_Attr[layer][line];
    const auto& from = Line_Attr[layer][ref];
    attr[0] = stitch ? Stitch_Colour : (Line_Colour == 0 ? 15 : Line_Colour);
    attr[1] = stitch ? Stitch_Style : Cur_Style;
    attr[2] = 0;
    attr[3] = from[3];
    attr[4] = stitch ? Stitch_Points : Point_Disp;
    attr[5] = Pen_Code;
    attr[6] = 0;
    Line_Group[layer][line] = Line_Group[layer][ref];
    Line_Name[layer][line] = basic::Space(50);
}

}  // namespace

void Line_Parallel() {
    const bool stitch = Cmd_Name != "平行線";
    if (Offset_W <= 0.1f) Offset_W = stitch ? Default_Stitch : Default_Spacing;
    const float spacing = Offset_W;
    Pick_Line4();
    const int layer = Cur_Layer, clicked = Cur_Line;
    if (clicked < 1 || !Offset_Shape_Ok(layer, clicked) || Line_Attr[layer][clicked][6] == Mark_Role) return;
    const int n = Line_Number(stitch);
    if (!Layer_Has_Room(layer, n)) return;
    Undo_Push();
    // The trace holds the clicked line for every offset; drawing may reuse it in between.
    const int traced = Off_Count[0];
    float trace_x[Poly_Capacity + 1], trace_y[Poly_Capacity + 1];
    for (int k = 1; k <= traced; ++k) {
        trace_x[k] = Off_X[0][k];
        trace_y[k] = Off_Y[0][k];
    }
    for (int i = 1; i <= n; ++i) {
        Off_Count[0] = static_cast<std::int16_t>(traced);
        for (int k = 1; k <= traced; ++k) {
            Off_X[0][k] = trace_x[k];
            Off_Y[0][k] = trace_y[k];
        }
        if (stitch) {
            if (i == 2) Offset_W = Stitch_W2;
        } else {
            Offset_W = static_cast<float>(i) * spacing;
        }
        Ref_Line = Cur_Line;
        const int ref = Ref_Line;
        Offset_Polyline();
        if (!Line_Append(layer, Aux_X[1], Aux_Y[1], Aux_Count[1])) break;
        Parallel_Attributes(layer, Cur_Line, ref, stitch);
        Draw_Line();
    }
    Work_Val = Offset_W;
    Undo_Push();
    Drafting().Set_Text("info", "       < " + Cmd_Name + " >");
}
