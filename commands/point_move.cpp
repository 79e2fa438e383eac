// The point moves: the point found by colour, the ends of the lines meeting there, the typed
// road, and the segment length of a yellow line.
#include "commands/point_move.h"

#include <cmath>
#include <cstdint>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/line_length_angle.h"
#include "commands/point_edit.h"
#include "core/basic/shared_state.h"
#include "core/geometry/capture.h"
#include "core/geometry/curve_store.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
#include "render/caption.h"
#include "render/line_render.h"

std::int16_t Ref_Point;

namespace {

void Reset_Point_Move() { Ref_Point = 0; }
const basic::Shared_State_Reset point_move_reset{&Reset_Point_Move};

// A moved line must stay at least this long.
constexpr double Shortest_Moved_Line = 2000;
// Exclusive bounds: the colour search accepts kinds up to 6, gathering and moving only kinds up to
// 4, so a point of kind 5 or 6 can be found and still be refused.
constexpr int Kind_Colour_Search = 7;
constexpr int Kind_Typed_Gather = 5;
constexpr int Mark_Role = 3;
constexpr int Yellow = 14;

// Shortest distance from the mouse to the segments of a point list.
float Distance_To_Points(const float* xs, const float* ys, int n) {
    // Lists count from entry 1. The loop needs two points, so a single point is measured directly
    // below, and an empty list returns this huge start value.
    float best = 1e30f;
    for (int k = 1; k <= n - 1; ++k) {
        const kernel::Foot foot = kernel::Segment_Foot(xs[k], ys[k], xs[k + 1], ys[k + 1], Mouse_X, Mouse_Y);
        const float d = kernel::Dist(foot.x, foot.y, Mouse_X, Mouse_Y);
        if (d < best) best = d;
    }
    if (n == 1) best = kernel::Dist(xs[1], ys[1], Mouse_X, Mouse_Y);
    return best;
}

bool Near_Point(float x, float y, float px, float py) {
    // Both bounds are strict: an offset of (99, 99) joins although it is about 140 units away,
    // while (100, 0) does not.
    return std::fabs(x - px) < Join_Tolerance && std::fabs(y - py) < Join_Tolerance;
}

}  // namespace

// Works in two passes: first the nearest line, measured along its drawn shape, then the nearest
// stored vertex of that line, however far that vertex is from the mouse.
void Colour_Vertex_Snap() {
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    Pick_Line2();
    // Reads the colour on the layer that the pick left in Cur_Layer, so it has to come before
    // Cur_Layer is set to 1 below.
    if (Line_Colour == 0 && Cur_Line > 0) Pick_Colour = Line_Attr[Cur_Layer][Cur_Line][0];
    // Curves come from the kept curves; a line whose box lies beyond the best distance so far
    // cannot win and is passed over. The evaluation registers end as the last curve leaves them.
    int winner = 0;
    float best = 0;
    int replay_line = 0;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        if (Line_Attr[1][line][0] != Pick_Colour || Line_Attr[1][line][2] >= Kind_Colour_Search) continue;
        const float* xs = Line_X[1][line];
        const float* ys = Line_Y[1][line];
        int n = Line_Npts[1][line];
        Point_Box box{};
        if (Line_Attr[1][line][3] == 0) {
            box = Box_Of(xs, ys, n);
        } else if (Line_Curve c; Stored_Line_Curve(1, line, c)) {
            // A kept curve is read without being evaluated, so its line is remembered and replayed
            // after the loop. A spline evaluated later sets this back to 0, because its own
            // registers are then the ones to keep.
            replay_line = line;
            xs = c.x;
            ys = c.y;
            n = c.n;
            box = c.box;
        } else {
            replay_line = 0;
            Spline_Of_Points(xs, ys, n);
            xs = Curve_X;
            ys = Curve_Y;
            n = Curve_Count;
            box = Box_Of(xs, ys, n);
        }
        // The first candidate is always measured, since `best` means nothing until there is a
        // winner.
        if (winner != 0 && n >= 1 && Box_Beyond(box, Mouse_X, Mouse_Y, best)) continue;
        const float d = Distance_To_Points(xs, ys, n);
        if (winner == 0 || d <= best) {
            winner = line;
            best = d;
        }
    }
    if (replay_line > 0) Replay_Stored_Line_Curve(1, replay_line);
    Min_Dist = best;
    Cur_Line = static_cast<std::int16_t>(winner);
    // Ref_Layer, Ref_Line, Ref_Point and Mode_Name are not set on this path, so a caller has to
    // test Cur_Line before using them.
    if (winner == 0) {
        Geo_RX = 0;
        Geo_RY = 0;
        return;
    }
    Cur_Layer = 1;
    const int n = Line_Npts[1][winner];
    int vertex = 1;
    for (int k = 2; k <= n; ++k) {
        // The strict comparison keeps the lower vertex on a tie: a closed line picked where its
        // ends coincide gives vertex 1, not n.
        if (kernel::Dist(Line_X[1][winner][k], Line_Y[1][winner][k], Mouse_X, Mouse_Y) <
            kernel::Dist(Line_X[1][winner][vertex], Line_Y[1][winner][vertex], Mouse_X, Mouse_Y))
            vertex = k;
    }
    Cur_Point = static_cast<std::int16_t>(vertex);
    Geo_RX = Line_X[1][winner][vertex];
    Geo_RY = Line_Y[1][winner][vertex];
    // PtMove_Typed compares this exact text to choose between an end move and a middle-point move,
    // so both literals must stay the same.
    Mode_Name = vertex == 1 || vertex == n ? "端点の処理" : "";
    Ref_Layer = Cur_Layer;
    Ref_Line = Cur_Line;
    Ref_Point = Cur_Point;
}

bool Picked_Point_Movable() {
    // Tested before the table is indexed, because a search without a winner leaves Cur_Line at 0.
    if (Cur_Line < 1 || Cur_Point < 1) return false;
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    return attr[2] < Kind_Typed_Gather && attr[6] < Mark_Role;
}

void Gather_Joined_Ends(int kind_below) {
    const int layer = Cur_Layer;
    // The picked line gets no reserved place: it qualifies through its own end like the others. A
    // line with both ends near the point is still listed once.
    Sel_Count = 0;
    for (int c = 1; c <= Line_Count[layer] && Sel_Count < Point_Move_Limit; ++c) {
        const auto& attr = Line_Attr[layer][c];
        if (attr[0] != Pick_Colour || attr[2] >= kind_below || attr[6] >= Mark_Role) continue;
        const int n = Line_Npts[layer][c];
        if (Near_Point(Line_X[layer][c][1], Line_Y[layer][c][1], Box_X1, Box_Y1) ||
            Near_Point(Line_X[layer][c][n], Line_Y[layer][c][n], Box_X1, Box_Y1))
            Sel_List[++Sel_Count] = static_cast<std::int16_t>(c);
    }
}

void PtMove_Prep() {
    Erase_Sel();
    const int layer = Cur_Layer;
    // Clears all ten flags, not just the selected ones, so that none remains from a larger earlier
    // selection.
    for (int j = 1; j <= Point_Move_Limit; ++j) OffSeg_X1[j] = 0;
    for (int j = 1; j <= Sel_Count; ++j) {
        const int line = Sel_List[j];
        const int n = Line_Npts[layer][line];
        const float* xs = Line_X[layer][line];
        const float* ys = Line_Y[layer][line];
        Piece_Attr[j][3] = Line_Attr[layer][line][3];
        Aux_Count[j] = static_cast<std::int16_t>(n);
        Off_Count[j] = static_cast<std::int16_t>(n);
        Piece_Npts[j] = static_cast<std::int16_t>(n);
        // The last point decides, so a closed line with both ends at the joint is also turned.
        // With n = 4 a turned line is copied in the order 4, 3, 2, 1, which lets PtMove_Dist treat
        // entry 1 as the moved end.
        const bool turn = Near_Point(xs[n], ys[n], Box_X1, Box_Y1);
        OffSeg_X1[j] = turn ? 1.0f : 0.0f;
        for (int k = 1; k <= n; ++k) {
            const int from = turn ? n + 1 - k : k;
            Off_X[j][k] = Aux_X[j][k] = Piece_X[j][k] = xs[from];
            Off_Y[j][k] = Aux_Y[j][k] = Piece_Y[j][k] = ys[from];
        }
    }
}

void PtMove_Dist() {
    const float dx = Geo_X0, dy = Geo_Y0;
    // Works in two passes so that the move is all or nothing: new shapes go into the auxiliary
    // polylines and are measured first, and the line table is written only when no line was
    // refused.
    Work_Flag = 0;
    for (int j = 1; j <= Sel_Count; ++j) {
        const int n = Aux_Count[j];
        const float* tx = Off_X[j];
        const float* ty = Off_Y[j];
        const double chord = kernel::Dist(tx[1], ty[1], tx[n], ty[n]);
        bool bends_back = false;
        for (int k = 1; k <= n - 1; ++k) {
            // A point farther from the moved end than the chord would get a negative share: at r =
            // 1200 on a chord of 1000 it would go backwards by 0.2 of the move.
            if (kernel::Dist(tx[1], ty[1], tx[k], ty[k]) > chord) bends_back = true;
        }
        for (int k = 1; k <= n - 1; ++k) {
            double share;
            if (chord >= 1 && !bends_back) {
                // On a chord of 4000, a point 1000 from the moved end takes 1 - 1000/4000 = 0.75
                // of the move.
                share = 1 - kernel::Dist(tx[1], ty[1], tx[k], ty[k]) / chord;
            } else {
                // Shares by index need no chord, which may be zero on a closed line. Five points
                // get 1, 0.75, 0.5 and 0.25, and the last stays.
                share = static_cast<double>(n - k) / (n - 1);
            }
            Aux_X[j][k] = static_cast<float>(tx[k] + share * dx);
            Aux_Y[j][k] = static_cast<float>(ty[k] + share * dy);
        }
        Aux_X[j][n] = tx[n];
        Aux_Y[j][n] = ty[n];
        Dist_Arg = static_cast<float>(kernel::Chain_Length(Aux_X[j], Aux_Y[j], n));
        if (Dist_Arg < Shortest_Moved_Line) Work_Flag = 1;
    }
    if (Work_Flag != 0) return;
    for (int j = 1; j <= Sel_Count; ++j) {
        const int n = Aux_Count[j];
        const int line = Sel_List[j];
        const bool turned = OffSeg_X1[j] != 0;
        for (int k = 1; k <= n; ++k) {
            // The trace takes the new shape, so a further call moves on from here and not from the
            // prepared position. It also serves as the source for turning the order back, which
            // could not be done in place without overwriting points still to be read.
            Off_X[j][k] = Aux_X[j][k];
            Off_Y[j][k] = Aux_Y[j][k];
        }
        for (int k = 1; k <= n; ++k) {
            const int from = turned ? n + 1 - k : k;
            Aux_X[j][k] = Off_X[j][from];
            Aux_Y[j][k] = Off_Y[j][from];
            Line_X[Ref_Layer][line][k] = Aux_X[j][k];
            Line_Y[Ref_Layer][line][k] = Aux_Y[j][k];
        }
    }
}

void PtMove_Copy() {
    const int n = Line_Npts[Ref_Layer][Ref_Line];
    Aux_Count[1] = static_cast<std::int16_t>(n);
    Piece_Npts[1] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Aux_X[1][k] = Piece_X[1][k] = Line_X[Ref_Layer][Ref_Line][k];
        Aux_Y[1][k] = Piece_Y[1][k] = Line_Y[Ref_Layer][Ref_Line][k];
    }
    Piece_Attr[1][3] = Line_Attr[Ref_Layer][Ref_Line][3];
}

void PtMove_Apply() {
    // Only this vertex changes; its neighbours stay, and the minimum length of the end move is not
    // applied here.
    Line_X[Ref_Layer][Ref_Line][Ref_Point] += Geo_X0;
    Line_Y[Ref_Layer][Ref_Line][Ref_Point] += Geo_Y0;
}

void PtMove_Typed() {
    Colour_Vertex_Snap();
    const int layer = Cur_Layer, line = Cur_Line;
    if (!Picked_Point_Movable()) return;
    // The joint position must be set before gathering and preparing, since both compare line ends
    // with it.
    Box_X1 = Geo_RX;
    Box_Y1 = Geo_RY;
    Ref_Layer = Cur_Layer;
    Ref_Line = Cur_Line;
    Ref_Point = Cur_Point;
    const bool end_point = Mode_Name == "端点の処理";
    if (end_point) {
        Sel_Count = 1;
        Sel_List[1] = Cur_Line;
        // The picked line alone is the default selection; every command name except this one
        // replaces it with the gathered lines.
        if (Cmd_Name != "点移動 1") {
            Gather_Joined_Ends(Kind_Typed_Gather);
        }
        PtMove_Prep();
    } else {
        Sel_Count = 1;
        Sel_List[1] = Cur_Line;
        PtMove_Copy();
    }
    Undo_Push();
    Line_By_Len_Angle();
    Geo_X0 = Delta_X;
    Geo_Y0 = Delta_Y;
    Erase_Sel();
    if (end_point) {
        // A refused move leaves the lines as they were, but the redraw and the second snapshot
        // below still follow.
        PtMove_Dist();
    } else {
        PtMove_Apply();
    }
    Selection_BBox();
    Redraw_Region_Lines();
    Cur_Layer = static_cast<std::int16_t>(layer);
    Disp_Sel();
    Cur_Line = static_cast<std::int16_t>(line);
    Nearest_Pt_On_Line2();
    Undo_Push();
    if (Sel_Count == 1) {
        Len_Result = Line_Length_Now(layer, Sel_List[1]);
        Length_Text_Set();
    }
}

void Yellow_Line_Move() {
    const int layer = Cur_Layer, line = Cur_Line, s = Cur_Seg;
    if (line < 1 || Line_Attr[layer][line][0] != Yellow) return;
    Undo_Push();
    float* xs = Line_X[layer][line];
    float* ys = Line_Y[layer][line];
    // The clicked segment runs from its outer end (kept) to point 2; `far` is the end that shifts.
    const int outer = s == 2 ? 3 : 1;
    // For segment 1 of (0,0), (1000,0), (1000,500) and a length of 800, point 2 goes to (800,0),
    // the shift is 200 in X, and point 3 follows to (800,500), so the other segment keeps its
    // length and direction.
    const int far = s == 2 ? 1 : 3;
    Aux_Count[0] = 2;
    Aux_X[0][1] = xs[outer];
    Aux_Y[0][1] = ys[outer];
    Aux_X[0][2] = xs[2];
    Aux_Y[0][2] = ys[2];
    Seg_Start = 1;
    Pt_On_Work_Seg();
    Delta_X = xs[2] - Geo_RX;
    Delta_Y = ys[2] - Geo_RY;
    xs[2] = Geo_RX;
    ys[2] = Geo_RY;
    // The old position is kept because attached lines are recognised by it after the end has
    // moved.
    const float old_x = xs[far], old_y = ys[far];
    xs[far] -= Delta_X;
    ys[far] -= Delta_Y;
    Geo_X0 = xs[far];
    Geo_Y0 = ys[far];
    for (int c = 1; c <= Line_Count[layer]; ++c) {
        if (c == line) continue;
        const int end = s == 2 ? Line_Npts[layer][c] : 1;
        // Exact equality, without Join_Tolerance: an end merely close by stays. The search does
        // not stop at the first match, and colour is not tested.
        if (Line_X[layer][c][end] == old_x && Line_Y[layer][c][end] == old_y) {
            Line_X[layer][c][end] = Geo_X0;
            Line_Y[layer][c][end] = Geo_Y0;
        }
    }
    Undo_Push();
    Redraw_All();
}
