// Line-table editing primitives.
#include "commands/line_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/shared_state.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/clip.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/text_elements.h"

std::int16_t New_Line;
std::int16_t Arg_Line2;
std::int16_t Region_Count;
std::int16_t Region_List[Line_Capacity + 1];

namespace {

constexpr int Kind_Vector_Text = 98;
constexpr int Kind_Text_Element = 99;
constexpr int Kind_Fabric_Frame = 11;

// Region_List needs no clearing: with Region_Count 0 its entries are not read.
void Reset_Line_Edit() {
    New_Line = 0;
    Arg_Line2 = 0;
    Region_Count = 0;
}
const basic::Shared_State_Reset line_edit_reset{&Reset_Line_Edit};

// Sum of the distances between consecutive points 1..Line_Npts of a layer-1 line, in double
// precision; 0 for lines of fewer than two points.
double Line_Length(int line) {
    double length = 0.0;
    for (int p = 2; p <= Line_Npts[1][line]; ++p) {
        const double dx = static_cast<double>(Line_X[1][line][p]) - Line_X[1][line][p - 1];
        const double dy = static_cast<double>(Line_Y[1][line][p]) - Line_Y[1][line][p - 1];
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

// Calls visit(x, y) for every point of the lines Sel_List(1..Sel_Count) of `layer`, in list
// and point order. Entry 0 is a line too: the circle of the cut-and-extend finisher is drawn
// as line 0 of the current layer.
template <class Visit>
void Each_Selected_Point(int layer, Visit visit) {
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        if (line < 0 || line > Line_Capacity) continue;
        const int n = std::min<int>(Line_Npts[layer][line], Point_Capacity);
        for (int p = 1; p <= n; ++p) visit(Line_X[layer][line][p], Line_Y[layer][line][p]);
    }
}

double Distance(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

// Copies the seven attribute slots, group and text; the points and their number stay as they are
// in the target.
void Copy_Line_Attrs(int from_layer, int from_line, int to_layer, int to_line) {
    for (int slot = 0; slot < 7; ++slot) Line_Attr[to_layer][to_line][slot] = Line_Attr[from_layer][from_line][slot];
    Line_Group[to_layer][to_line] = Line_Group[from_layer][from_line];
    Line_Name[to_layer][to_line] = Line_Name[from_layer][from_line];
}

void Line_Colour_Apply() {
    // The shared register itself is changed, so the replacement colour stays in force for lines
    // made afterwards.
    if (Line_Colour == 0) Line_Colour = 15;
    std::int16_t* attr = Line_Attr[Cur_Layer][Cur_Line];
    // The zero in slot 3 makes the line a plain polyline, not a curve.
    const std::int16_t values[7] = {Line_Colour, Cur_Style, 0, 0, Point_Disp, Pen_Code, 0};
    std::copy(values, values + 7, attr);
    Line_Group[Cur_Layer][Cur_Line] = Group_Value;
    Line_Name[Cur_Layer][Cur_Line] = std::string(Line_Name_Width, ' ');
}

void Sel_Delete() {
    if (Sel_Count <= 0) {
        Sel_Count = 0;
        return;
    }
    const int layer = Cur_Layer;
    // The box and the erasing need the selected lines' points, so both come before the table
    // changes. The box is what the redraw at the end works on.
    Selection_BBox();
    Erase_Sel();
    for (int i = 1; i < Sel_Count; ++i)
        for (int j = i + 1; j <= Sel_Count; ++j)
            if (Sel_List[i] < Sel_List[j]) std::swap(Sel_List[i], Sel_List[j]);
    for (int i = 1; i <= Sel_Count; ++i) {
        const int slot = Sel_List[i];
        const int last = Line_Count[layer];
        New_Line = static_cast<std::int16_t>(last);
        if (last <= 0) break;
        if (slot >= 1 && slot <= last) Copy_Line(layer, last, layer, slot);
        // The count drops for each list entry, so the list must name each line once and stay
        // within 1..Line_Count. Survivors can change number, which makes line numbers kept
        // elsewhere stale.
        Line_Count[layer] = static_cast<std::int16_t>(last - 1);
    }
    Redraw_Region_Lines();
    Sel_Count = 0;
}

void Selection_BBox() {
    constexpr float Margin = 5000;
    Clip_X1 = Clip_Y1 = 100000000;
    Clip_X2 = Clip_Y2 = -100000000;
    Each_Selected_Point(Cur_Layer, [](float x, float y) {
        Geo_X0 = x;
        Geo_Y0 = y;
        // A bound moves only when a point lies beyond it, and then to 5,000 units past that point.
        // The room left therefore depends on the point order: X 10000 followed by 6000 leaves
        // Clip_X1 at 5000.
        if (Geo_X0 < Clip_X1) Clip_X1 = Geo_X0 - Margin;
        if (Geo_Y0 < Clip_Y1) Clip_Y1 = Geo_Y0 - Margin;
        if (Geo_X0 > Clip_X2) Clip_X2 = Geo_X0 + Margin;
        if (Geo_Y0 > Clip_Y2) Clip_Y2 = Geo_Y0 + Margin;
    });
}

// Every line that meets the rectangle is listed, selected or not: the callers draw their
// changed lines themselves afterwards.
void Lines_In_Region() {
    Region_Count = 0;
    const int layer = Cur_Layer;
    for (int line = 1; line <= Line_Count[layer]; ++line) {
        Work_Flag = 0;
        const int n = std::min<int>(Line_Npts[layer][line], Point_Capacity);
        // Segments are tested until one sets Work_Flag to 1. A line of a single point has no
        // segment and is not listed.
        for (int p = 2; p <= n && Work_Flag != 1; ++p) {
            Box_X1 = Line_X[layer][line][p - 1];
            Box_Y1 = Line_Y[layer][line][p - 1];
            Box_X2 = Line_X[layer][line][p];
            Box_Y2 = Line_Y[layer][line][p];
            Clip_Outcode();
        }
        if (Work_Flag == 1) Region_List[++Region_Count] = static_cast<std::int16_t>(line);
    }
}

void Redraw_Region_Lines() {
    if (Parts_View != 0) return;
    Lines_In_Region();
    for (int k = 1; k <= Region_Count; ++k) {
        // Draw_Line works on the current line, so Cur_Line is left at the last line redrawn;
        // callers that need their own line, Sel_Delete's included, must restore it.
        Cur_Line = Region_List[k];
        Draw_Line();
    }
    Region_Count = 0;
}

void Line_Resample() {
    const int layer = Cur_Layer;
    const int line = Cur_Line;
    float* x = Line_X[layer][line];
    float* y = Line_Y[layer][line];
    const int n = Line_Npts[layer][line];
    double length = 0.0;
    for (int i = 1; i < n; ++i) length += Distance(x[i], y[i], x[i + 1], y[i + 1]);

    if (length > 10.0) {
        float kept_x[Point_Capacity + 1];
        float kept_y[Point_Capacity + 1];
        int c = 1;
        kept_x[1] = x[1];
        kept_y[1] = y[1];
        for (int i = 1; i < n; ++i) {
            // The gap is measured between neighbours of the old chain, not from the last point
            // kept. X values 0, 6, 12, 100 have gaps 6, 6 and 88, so only 0 and 100 remain.
            if (Distance(x[i], y[i], x[i + 1], y[i + 1]) > 10.0) {
                ++c;
                kept_x[c] = x[i + 1];
                kept_y[c] = y[i + 1];
            }
        }
        // Many short gaps can add up to more than 10 without one point being kept after the first:
        // 0, 6, 12 gives c = 1, raised to 2 so that the end has an entry.
        if (c < 2) c = 2;
        // The last entry is overwritten by the line's true end, so dropping close points never
        // shortens the line at its end: 0, 50, 100, 105 becomes 0, 50, 105.
        kept_x[c] = x[n];
        kept_y[c] = y[n];
        for (int i = 1; i <= c; ++i) {
            x[i] = kept_x[i];
            y[i] = kept_y[i];
        }
        Line_Npts[layer][line] = static_cast<std::int16_t>(c);
        if (c < 3) Line_Attr[layer][line][3] = 0;
    } else {
        // All points practically on one spot: the line is pulled apart and is no curve.
        x[1] += 200.0f;
        Line_Attr[layer][line][3] = 0;
    }
}

void Lines_Cleanup() {
    // Sel_Delete works on the current layer, while the tests here read layer 1, so the two must
    // agree. Lines are listed in full before a deletion because deleting renumbers them. Lines
    // without a usable length go first, so the resampling does not pull them apart and keep them.
    Cur_Layer = 1;
    Sel_Count = 0;
    // The fabric frame of a marker runs round the whole fabric: 11 m for 4 m x 1.5 m is
    // normal use, so the upper limit is not for it.
    for (int i = 1; i <= Line_Count[1]; ++i) {
        const double length = Line_Length(i);
        const bool too_long = length > World_Units && Line_Attr[1][i][2] != Kind_Fabric_Frame;
        // A line with a point that is not finite has no length at all (NaN compares false).
        if (length < 200.0 || too_long || !Line_Finite(1, i)) Sel_List[++Sel_Count] = static_cast<std::int16_t>(i);
    }
    if (Sel_Count > 0) Sel_Delete();
    for (int i = 1; i <= Line_Count[1]; ++i) {
        Cur_Line = static_cast<std::int16_t>(i);
        Line_Resample();
    }
    Sel_Count = 0;
    for (int j = 1; j <= Line_Count[1]; ++j) {
        if (Line_Attr[1][j][2] == 8 && Line_Length(j) > 60000.0)
            Sel_List[++Sel_Count] = static_cast<std::int16_t>(j);
    }
    if (Sel_Count > 0) Sel_Delete();
    Sel_Count = 0;
}

void Line_To_Front() {
    const int layer = Cur_Layer;
    const int last = Line_Count[layer];
    if (Cur_Line < 1 || Cur_Line > last) return;
    Copy_Line(layer, Cur_Line, Scratch_Line.layer, Scratch_Line.slot);
    for (int k = Cur_Line; k < last; ++k) Copy_Line(layer, k + 1, layer, k);
    Copy_Line(Scratch_Line.layer, Scratch_Line.slot, layer, last);
    Cur_Line = static_cast<std::int16_t>(last);
    Draw_Line();
}

void Line_To_Back() {
    if (Cur_Line < 1 || Cur_Line > Line_Count[1]) return;
    Copy_Line(1, Cur_Line, Scratch_Line.layer, Scratch_Line.slot);
    // Runs downward for the same reason, on layer 1 whatever Cur_Layer is. Cur_Line keeps its
    // number, which afterwards holds the line that stood before the moved one, unless it was 1.
    for (int k = Cur_Line - 1; k >= 1; --k) Copy_Line(1, k, 1, k + 1);
    Copy_Line(Scratch_Line.layer, Scratch_Line.slot, 1, 1);
}

// Replaces the selection by the current line and ends with it empty. The only snapshot is taken
// after the deletion.
void Line_Delete_Single() {
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    // A text is drawn along its line: drawing it in the background colour takes it off the
    // canvas, which erasing the line alone would not.
    const int kind = Line_Attr[Cur_Layer][Cur_Line][2];
    if (kind == Kind_Vector_Text || kind == Kind_Text_Element) {
        Draw_Colour = 0;
        Ref_Line = Cur_Line;
        if (kind == Kind_Vector_Text) {
            VText_Render();
        } else {
            Draw_Text_Elem();
        }
    }
    Sel_Delete();
    Undo_Push();
}

void Apply_Attrs_To_Selection() {
    Undo_Push();
    // The lines are taken off the canvas while they still have their old look. Slots 2, 3 and 6
    // are left alone, so a curve stays a curve and a text stays a text.
    Erase_Sel();
    const int layer = Cur_Layer;
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        if (line < 1 || line > Line_Capacity) continue;
        std::int16_t* attr = Line_Attr[layer][line];
        attr[0] = Line_Colour;
        attr[1] = Cur_Style;
        attr[4] = Point_Disp;
        attr[5] = Pen_Code;
    }
    Disp_Sel();
    Undo_Push();
}

// Unlike Selection_BBox this reads layer 1 and adds no margin. An empty selection leaves the box
// inverted at its start values and the centre at (0, 0).
void Selection_BBox2() {
    Box_X1 = Box_Y1 = 100000000;
    Box_X2 = Box_Y2 = -100000000;
    Each_Selected_Point(1, [](float x, float y) {
        Box_X1 = std::min(Box_X1, x);
        Box_Y1 = std::min(Box_Y1, y);
        Box_X2 = std::max(Box_X2, x);
        Box_Y2 = std::max(Box_Y2, y);
    });
    Pt_X0 = (Box_X2 + Box_X1) / 2;
    Pt_Y0 = (Box_Y2 + Box_Y1) / 2;
}
