#include "garment/separation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/drafting_link.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/geometry/crossing.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "output/out_line.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr float Default_Spacing = 150000;   // 15 cm
constexpr float Cut_Reach = 500000;         // the cut is extended this far at both ends
constexpr float Probe_Reach = 10000000;
constexpr float Probe_Shift = 1000;         // the cut moves this far along the probes
constexpr float Mouse_Offset = 100;
constexpr std::int16_t Text_Kind = 98;
constexpr std::int16_t Copy_Colour = 15;
constexpr std::int16_t Scratch_Colour = 14;
constexpr int Kind_Slot = 2, Curve_Slot = 3;

// Distance from (px, py) to the segment (x1, y1)-(x2, y2): to the foot of the perpendicular
// when it falls on the segment, else to the nearer end; a zero-length one to its second point.
double Seg_Dist(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    if (len2 == 0) return std::hypot(px - x2, py - y2);
    const double t = ((px - x1) * dx + (py - y1) * dy) / len2;
    if (t >= 0 && t <= 1) return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
    return std::min(std::hypot(px - x1, py - y1), std::hypot(px - x2, py - y2));
}

void Path_Swap(int a, int b) {
    std::swap(Path_Count[a], Path_Count[b]);
    std::swap(Path_X[a], Path_X[b]);
    std::swap(Path_Y[a], Path_Y[b]);
}

// A line of fewer than three points cannot be drawn as a curve.
void Curve_Needs_Three(int layer, int line) {
    if (Line_Npts[layer][line] < 3) Line_Attr[layer][line][Curve_Slot] = 0;
}

void Path_To_Line(int p, int layer, int line) {
    const int n = std::min<int>(Path_Count[p], Point_Capacity);
    Line_Npts[layer][line] = std::int16_t(n);
    for (int k = 1; k <= n; ++k) {
        Line_X[layer][line][k] = Path_X[p][k];
        Line_Y[layer][line][k] = Path_Y[p][k];
    }
    Curve_Needs_Three(layer, line);
}

// Trace 0 = the line's points; trace 1 and work path 2 = its evaluated curve for a curve line
// (trace 1 empty otherwise, path 2 its points).
void Line_Traces(int line) {
    const int n = Line_Npts[1][line];
    Off_Count[0] = std::int16_t(n);
    for (int k = 1; k <= n; ++k) {
        Off_X[0][k] = Line_X[1][line][k];
        Off_Y[0][k] = Line_Y[1][line][k];
    }
    Off_Count[1] = 0;
    Path_Count[2] = std::int16_t(n);
    if (Line_Attr[1][line][Curve_Slot] != 0 && n > 2) {
        Spline_Of_Points(Line_X[1][line], Line_Y[1][line], n);
        const int m = std::min<int>(Curve_Count, Poly_Capacity);
        Off_Count[1] = Path_Count[2] = std::int16_t(m);
        for (int k = 1; k <= m; ++k) {
            Off_X[1][k] = Path_X[2][k] = Curve_X[k];
            Off_Y[1][k] = Path_Y[2][k] = Curve_Y[k];
        }
    } else {
        for (int k = 1; k <= n; ++k) {
            Path_X[2][k] = Off_X[0][k];
            Path_Y[2][k] = Off_Y[0][k];
        }
    }
}

// The selection: every line of layer 1 in group Group_Value, in slot order.
void Select_Group() {
    Sel_Count = 0;
    for (int line = 1; line <= Line_Count[1]; ++line)
        if (Line_Group[1][line] == Group_Value) Sel_List[++Sel_Count] = std::int16_t(line);
}

// Whether a two-point probe from (x, y) along +X (or +Y) meets work path 1 beyond its start.
bool Probe_Counts(float x, float y, bool along_y) {
    Path_Count[2] = 2;
    Path_X[2][1] = x;
    Path_Y[2][1] = y;
    Path_X[2][2] = along_y ? x : x + Probe_Reach;
    Path_Y[2][2] = along_y ? y + Probe_Reach : y;
    Mode_Name = "";
    Tip_Align();
    Mode_Name = "";
    return Hit_Found == -1 && (along_y ? Found_Y > y : Found_X > x);
}

}  // namespace

void Part_Separate_Split() {
    const int layer = Ref_Layer, line = Arg_Line2;
    double best = 1e300;
    bool exchanged = false;
    for (int p = 2; p <= 3; ++p)
        for (int k = 1; k < Path_Count[p]; ++k) {
            const double d = Seg_Dist(Mouse_X, Mouse_Y, Path_X[p][k], Path_Y[p][k], Path_X[p][k + 1], Path_Y[p][k + 1]);
            if (d < best) {
                best = d;
                exchanged = p == 2;
            }
        }
    if (exchanged) Path_Swap(2, 3);
    const std::int16_t kind = Line_Attr[layer][line][Kind_Slot];
    // Piece 3 becomes the new last line; the current layer and line stay as they were. The
    // caller has made sure of the room.
    const int piece = Line_Append_Keep_Current(layer, Path_X[3], Path_Y[3], std::min<int>(Path_Count[3], Point_Capacity));
    if (piece == 0) return;
    New_Line = static_cast<std::int16_t>(piece);
    for (int slot = 0; slot < 7; ++slot) Line_Attr[layer][New_Line][slot] = Line_Attr[layer][line][slot];
    Line_Name[layer][New_Line] = Line_Name[layer][line];
    Line_Group[layer][New_Line] = Group_Value;
    Curve_Needs_Three(layer, New_Line);
    Path_To_Line(2, layer, line);
    // End marks: (old line, new line) without and with an exchange of the pieces.
    static constexpr std::int16_t Marks[4][2][2] = {{{0, 0}, {0, 0}}, {{1, 0}, {0, 1}}, {{1, 3}, {3, 1}}, {{0, 3}, {3, 0}}};
    if (kind >= 1 && kind <= 3) {
        Line_Attr[layer][line][Kind_Slot] = Marks[kind][exchanged][0];
        Line_Attr[layer][New_Line][Kind_Slot] = Marks[kind][exchanged][1];
    }
    if (!exchanged) return;
    Len_A = float(std::hypot(Mouse_X - Path_X[3][1], Mouse_Y - Path_Y[3][1]));
    Len_B = float(std::hypot(Mouse_X - Path_X[3][Path_Count[3]], Mouse_Y - Path_Y[3][Path_Count[3]]));
    if (Len_A < Len_B) {
        Work_Int = Cur_Layer;
        Cur_Layer = std::int16_t(layer);
        Sel_Count = 1;
        Sel_List[1] = New_Line;
        Sel_Delete();
        Cur_Layer = Work_Int;
    }
}

void Part_Separate() {
    Input_Model = Strip_Length("Text1");
    const float spacing = Input_Model == 0 ? Default_Spacing : float(Input_Model);
    Pick_Line3();
    if (Cur_Line == 0 || Cur_Layer != 1 || !Layer_Has_Room(1, 1)) return;
    const int cut = Cur_Line;
    Group_Value = Line_Group[1][cut];
    // Work path 1: the cut's trace, pushed out at both ends.
    const int trace = Off_Count[1] > 0 ? 1 : 0;
    Path_Count[1] = Off_Count[trace];
    for (int k = 1; k <= Path_Count[1]; ++k) {
        Path_X[1][k] = Off_X[trace][k];
        Path_Y[1][k] = Off_Y[trace][k];
    }
    Dist_Arg = Cut_Reach;
    const int n1 = Path_Count[1];
    if (n1 >= 2) {
        Path_End_Push(1, 1, 2);
        Path_End_Push(1, n1, n1 - 1);
    }
    // Room for every piece a split adds and for the two copies, counted before any change.
    int crossings = 0;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        if (line == cut || Line_Group[1][line] != Group_Value || Line_Attr[1][line][Kind_Slot] >= Text_Kind) continue;
        Line_Traces(line);
        Tip_Align_2();
        crossings += Hit_Found == -1 ? 1 : 0;
    }
    if (Line_Count[1] - 1 + crossings + 2 > Line_Capacity) return;

    New_Unique_Id();
    Group_Id = Group_Id.substr(0, 5) + "01";
    const float new_group = basic::Val_Single(Group_Id);
    if (Cmd_Name == "パーツ切り分け") {
        Cur_Layer = 1;
        Group_Select();
    }
    Cur_Layer = 1;
    Undo_Push();
    // The cut goes into the scratch line 0 and out of the table.
    Copy_Line(1, cut, 1, 0);
    Line_Attr[1][0][0] = Scratch_Colour;
    for (int slot = 1; slot < 7; ++slot)
        if (slot != Curve_Slot) Line_Attr[1][0][slot] = 0;
    Line_Name[1][0] = "";
    if (cut != Line_Count[1]) Copy_Line(1, Line_Count[1], 1, cut);
    --Line_Count[1];
    Extents cut_box;
    for (int k = 1; k <= Line_Npts[1][0]; ++k) cut_box.Add(Line_X[1][0][k], Line_Y[1][0][k]);
    const bool horizontal = cut_box.max_x - cut_box.min_x > cut_box.max_y - cut_box.min_y;

    Select_Group();
    Ref_Layer = 1;
    const int selected = Sel_Count;
    const auto order = std::vector<std::int16_t>(Sel_List + 1, Sel_List + 1 + selected);
    for (const int line : order) {
        if (Line_Attr[1][line][Kind_Slot] >= Text_Kind) continue;
        Line_Traces(line);
        Mode_Name = "";
        Tip_Align_2();
        if (Hit_Found != -1) continue;
        Tip_Align_Run2();
        Mouse_X = Found_X + Mouse_Offset;
        Mouse_Y = Found_Y + Mouse_Offset;
        Arg_Line2 = std::int16_t(line);
        Click_Step = Line_Count[1];
        Part_Separate_Split();
    }

    Select_Group();
    Delta_X = horizontal ? 0 : spacing;
    Delta_Y = horizontal ? spacing : 0;
    for (int k = 1; k <= Path_Count[1]; ++k) {
        if (horizontal)
            Path_Y[1][k] += Probe_Shift;
        else
            Path_X[1][k] += Probe_Shift;
    }
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        const int n = Line_Npts[1][line];
        const float fx = Line_X[1][line][1], fy = Line_Y[1][line][1];
        const float lx = Line_X[1][line][n], ly = Line_Y[1][line][n];
        const int votes = int(Probe_Counts(fx, fy, horizontal)) + int(Probe_Counts((fx + lx) / 2, (fy + ly) / 2, horizontal)) +
                          int(Probe_Counts(lx, ly, horizontal));
        const bool moves = horizontal ? votes >= 2 : votes < 2;
        if (!moves) continue;
        Line_Group[1][line] = new_group;
        for (int k = 1; k <= n; ++k) {
            Line_X[1][line][k] += Delta_X;
            Line_Y[1][line][k] -= Delta_Y;
        }
    }
    // A white copy of the cut on each side; the current line stays as it was.
    for (int side = 0; side < 2; ++side) {
        const int line = Line_Append_Keep_Current(1, Line_X[1][0], Line_Y[1][0], Line_Npts[1][0]);
        if (line == 0) continue;
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][line][slot] = slot == Curve_Slot ? Line_Attr[1][0][slot] : 0;
        Line_Attr[1][line][0] = Copy_Colour;
        Line_Name[1][line] = "";
        Line_Group[1][line] = side == 0 ? Group_Value : new_group;
        if (side == 0) continue;
        for (int k = 1; k <= Line_Npts[1][line]; ++k) {
            Line_X[1][line][k] += Delta_X;
            Line_Y[1][line][k] -= Delta_Y;
        }
    }
    if (Cmd_Name == "一括処理_分割") {
        Parts_View = 0;
        Cmd_Reset();
        Tool_Mode = 0;
    } else {
        Parts_View = -1;
    }
    Undo_Push();
    Sel_Count = 0;
    Redraw_All();
}
