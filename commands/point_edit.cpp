// Inserting, dropping, deleting and splitting at points of the lines of the line table.
#include "commands/point_edit.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/line_join.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// Points closer than this to the point before them are dropped after an insertion.
constexpr float Close_Point_Gap = 999;
constexpr double Smallest_Typed_Value = 0.1;

const char* const End_Point_Refusal = "        端点は対象外です、中間点をクリックしてください。";
const char* const Closed_Line_Refusal =
    "    < 点の削除 > ができません。        （  始点と終点が同位置にあるため処理ができません ）";

void Show_Message(const std::string& text) {
    Msg_Text = text;
    Info_Msg();
}

// The canvas around the current line, which is the only selected line, drawn again.
void Repair_Around_Current_Line() {
    // Kept in a local and put back before Draw_Line, so that this line is drawn whatever the
    // region redraw leaves in Cur_Line.
    const std::int16_t line = Cur_Line;
    Sel_List[1] = line;
    Sel_Count = 1;
    Selection_BBox();
    Redraw_Region_Lines();
    Cur_Line = line;
    Draw_Line();
}

// The lines the point tools pick under the mouse: those of Pick_Line without the marks, which
// lie on the very lines they mark and would otherwise win the tie of a click there.
bool Editable_Below_7(int layer, int line) {
    return Line_Attr[layer][line][2] < 7 && Line_Attr[layer][line][6] != 3;
}
void Pick_Editable_Line() { Pick_Line_Among(Editable_Below_7); }

// The line a typed insertion works on, for the second pick that finds the control segment
// holding the placed point: only that line may answer, not another one passing there.
int Insert_Layer, Insert_Line;
// The pick test takes only a layer and a line, so the wanted line is passed through the two
// variables above. They must be set just before the pick.
bool Is_Insert_Line(int layer, int line) { return layer == Insert_Layer && line == Insert_Line; }

// The pick supplies Cur_Line and the point index Cur_Point that Work_Insert_Pt inserts after. The
// snapshot waits until a line is found, so a click on nothing leaves no undo step.
void Insert_At_Click() {
    Pick_Editable_Line();
    if (Cur_Line < 1) return;
    Undo_Push();
    Erase_Line();
    // Emptied so that Work_Insert_Pt writes the points back in their present order.
    Hit_End_Mode = "";
    Work_Insert_Pt();
    Sel_List[1] = Cur_Line;
    Sel_Count = 1;
    // Works on the selection, hence the one-line Sel_List above. A click just after an existing
    // point adds nothing lasting, since the new point is dropped again.
    Sel_Drop_Close_Pts();
    Repair_Around_Current_Line();
    Undo_Push();
}

// Measures from the clicked end on auxiliary polyline 0, finds the point at that distance, and
// inserts it as if the mouse had been there. A curve needs two indexes: the distance is followed
// along the evaluated curve, but the new point must go between two control points, which a second
// pick finds.
void Insert_At_Distance(bool percent, double value) {
    Line_Hit_End_First();
    const int layer = Cur_Layer, line = Cur_Line;
    const int n = Aux_Count[0];
    const bool curve = line > 0 && Line_Attr[layer][line][3] != 0;
    // A curve is measured along its evaluated curve, where the point will be placed.
    if (curve) {
        Spline_Of_Points(Aux_X[0], Aux_Y[0], n);
        Len_Result = kernel::Chain_Length(Curve_X, Curve_Y, Curve_Count);
    } else {
        Len_Result = kernel::Chain_Length(Aux_X[0], Aux_Y[0], n);
    }
    if (percent) {
        // "25%" on a line of 40,000 units gives 10,000.
        Path_Len = static_cast<float>(value / 100 * Len_Result);
    } else {
        Path_Len = Typed_Model_Length(Str_Buf);
    }
    // Compared as floats because Path_Len is one. The length must be strictly greater, so 100% is
    // refused, as is a click that found no line.
    if (line < 1 || !(static_cast<float>(Len_Result) > Path_Len)) {
        Show_Message(Msg_Table[11]);
        return;
    }
    Undo_Push();
    Erase_Line();
    // The table line takes the clicked-end order of polyline 0, so point indexes count from the
    // same end in both. Work_Insert_Pt turns the line back while Hit_End_Mode is still set.
    for (int k = 1; k <= n; ++k) {
        Line_X[layer][line][k] = Aux_X[0][k];
        Line_Y[layer][line][k] = Aux_Y[0][k];
    }
    if (curve) {
        // The erase drew the curve in its old order: evaluate it again from the clicked end.
        Spline_Of_Points(Line_X[layer][line], Line_Y[layer][line], n);
        // Polyline 0 now holds the evaluated curve in place of the control points, so the distance
        // is followed along the curve itself.
        Aux_Count[0] = Curve_Count;
        for (int k = 1; k <= Curve_Count; ++k) {
            Aux_X[0][k] = Curve_X[k];
            Aux_Y[0][k] = Curve_Y[k];
        }
    }
    Pt_At_Length();
    // Work_Insert_Pt inserts the mouse position, so the point found is handed over through
    // Mouse_X/Y, which also aims the second pick.
    Mouse_X = Geo_RX;
    Mouse_Y = Geo_RY;
    if (curve) {
        Insert_Layer = layer;
        Insert_Line = line;
        Pick_Line_Among(Is_Insert_Line);
        // The second pick may have changed the layer and line registers, so they are put back to
        // the line being edited.
        Cur_Layer = static_cast<std::int16_t>(layer);
        Cur_Line = static_cast<std::int16_t>(line);
        // Limited to 1..n - 1, so the new point falls between the two ends and never before the
        // first or after the last.
        if (Cur_Point < 1) Cur_Point = 1;
        if (Cur_Point >= n) Cur_Point = static_cast<std::int16_t>(n - 1);
    }
    Work_Insert_Pt();
    // Cleared only after the insertion, which needs it to restore the original direction.
    Hit_End_Mode = "";
    Sel_List[1] = Cur_Line;
    Sel_Count = 1;
    Sel_Drop_Close_Pts();
    Repair_Around_Current_Line();
    Info_Hilite();
    Undo_Push();
}

}  // namespace

double Line_Length_Now(int layer, int line) {
    const float* xs = Line_X[layer][line];
    const float* ys = Line_Y[layer][line];
    const int n = Line_Npts[layer][line];
    // A curve of fewer than 3 points is measured as a straight chain.
    if (Line_Attr[layer][line][3] == 0 || n < 3) return kernel::Chain_Length(xs, ys, n);
    Spline_Of_Points(xs, ys, n);
    return kernel::Chain_Length(Curve_X, Curve_Y, Curve_Count);
}

// Builds the longer line in auxiliary polyline 1 and copies it back, since writing straight into
// the table would overwrite points still to be read. With 4 points and Cur_Point 2 the order
// becomes 1, 2, new, 3, 4, and the count 5.
void Work_Insert_Pt() {
    const int layer = Cur_Layer, line = Cur_Line, c = Cur_Point;
    const int n = Line_Npts[layer][line];
    float* xs = Line_X[layer][line];
    float* ys = Line_Y[layer][line];
    int m = 0;
    for (int k = 1; k <= c; ++k, ++m) {
        Aux_X[1][m + 1] = xs[k];
        Aux_Y[1][m + 1] = ys[k];
    }
    ++m;
    Aux_X[1][m] = Mouse_X;
    Aux_Y[1][m] = Mouse_Y;
    for (int k = c + 1; k <= n; ++k) {
        ++m;
        Aux_X[1][m] = xs[k];
        Aux_Y[1][m] = ys[k];
    }
    Aux_Count[1] = static_cast<std::int16_t>(m);
    Line_Npts[layer][line] = static_cast<std::int16_t>(m);
    Geo_RX = Mouse_X;
    Geo_RY = Mouse_Y;
    Disp_Cross_Mark();
    // The mode says that the points were put in clicked-end order earlier, so reading polyline 1
    // from m down to 1 gives the line its first direction again.
    const bool reversed = Hit_End_Mode == Hit_Side_Start;
    for (int k = 1; k <= m; ++k) {
        const int from = reversed ? m + 1 - k : k;
        xs[k] = Aux_X[1][from];
        ys[k] = Aux_Y[1][from];
    }
}

void Line_Hit_End_First() {
    Hit_End_Mode = "";
    Pick_Editable_Line();
    const int layer = Cur_Layer, line = Cur_Line;
    const int n = line > 0 ? Line_Npts[layer][line] : 0;
    // Set before the early return, so that callers see an empty polyline and not the points of an
    // earlier pick.
    Aux_Count[0] = static_cast<std::int16_t>(n);
    if (n == 0) return;
    const float* xs = Line_X[layer][line];
    const float* ys = Line_Y[layer][line];
    Val_A = kernel::Dist(Mouse_X, Mouse_Y, xs[1], ys[1]);
    Val_B = kernel::Dist(Mouse_X, Mouse_Y, xs[n], ys[n]);
    // On equal distances the first point counts as the clicked end and the order is kept.
    const bool reverse = Val_A > Val_B;
    for (int m = 1; m <= n; ++m) {
        const int from = reverse ? n + 1 - m : m;
        Aux_X[0][m] = xs[from];
        Aux_Y[0][m] = ys[from];
    }
    if (reverse) Hit_End_Mode = Hit_Side_Start;
}

// Gaps are measured between neighbouring input points, not from the last point kept. Points at 0,
// 600, 1200, 1800 and 5000 along a line therefore shrink to 0 and 5000, although 1200 is more than
// 999 from the start.
void Sel_Drop_Close_Pts() {
    Idx_Layer = Cur_Layer;
    for (int s = 1; s <= Sel_Count; ++s) {
        const int line = Sel_List[s];
        const int n = Line_Npts[Idx_Layer][line];
        if (n <= 2) continue;
        float* xs = Line_X[Idx_Layer][line];
        float* ys = Line_Y[Idx_Layer][line];
        for (int k = 1; k <= n; ++k) {
            Curve_X[k] = xs[k];
            Curve_Y[k] = ys[k];
        }
        int kept = 1;
        for (int k = 1; k <= n - 1; ++k) {
            Dist_Arg = kernel::Dist(Curve_X[k], Curve_Y[k], Curve_X[k + 1], Curve_Y[k + 1]);
            // The last point always stays: close to the one before, it takes that one's place.
            if (Dist_Arg > Close_Point_Gap || k == n - 1) {
                // A close last point overwrites the last kept slot: 0, 5000, 5400 becomes 0, 5400.
                // When only the first point has been kept, it takes a new slot, so 0, 400, 800
                // becomes 0, 800 and the line never falls below two points.
                if (Dist_Arg > Close_Point_Gap || kept == 1) ++kept;
                xs[kept] = Curve_X[k + 1];
                ys[kept] = Curve_Y[k + 1];
            }
        }
        Kept_Npts = static_cast<std::int16_t>(kept);
        Line_Npts[Idx_Layer][line] = static_cast<std::int16_t>(kept);
        if (kept <= 2) Line_Attr[Idx_Layer][line][3] = 0;
    }
}

// Chooses the kind of insertion from the typed value. The raw text stays in Str_Buf because
// Insert_At_Distance converts a length from there, and only a percent sign at the very end makes
// it a share.
void Pt_Add_Mid() {
    const std::string text = Drafting().Text("Text1");
    Str_Buf = text;
    const bool percent = !text.empty() && text.back() == '%';
    const double v = Strip_Value("Text1");
    Work_Val = static_cast<float>(v);
    if (v == 0) {
        Insert_At_Click();
    } else if (v < 0) {
        return;
    } else if (v < Smallest_Typed_Value) {
        Drafting().Set_Text("Text1", "");
        Show_Message(Msg_Table[4]);
    } else {
        Insert_At_Distance(percent, v);
    }
}

void Pt_Delete() {
    const int layer = Cur_Layer, line = Cur_Line, c = Cur_Point;
    if (line <= 0) return;
    const int n = Line_Npts[layer][line];
    float* xs = Line_X[layer][line];
    float* ys = Line_Y[layer][line];
    // Four points with equal ends form a triangle; without one corner it would only run out and
    // back along the same path. This test comes first, so its message also appears when an end
    // point was clicked.
    if (n == 4 && xs[1] == xs[n] && ys[1] == ys[n]) {
        Show_Message(Closed_Line_Refusal);
        return;
    }
    if (n < 3) return;
    if (c == 1 || c == n) {
        Show_Message(End_Point_Refusal);
        return;
    }
    Undo_Push();
    Erase_Line();
    // The later points move down one slot: with 5 points and c = 3, slot 3 takes point 4, slot 4
    // takes point 5, and the count becomes 4.
    for (int k = c; k <= n - 1; ++k) {
        xs[k] = xs[k + 1];
        ys[k] = ys[k + 1];
    }
    Line_Npts[layer][line] = static_cast<std::int16_t>(n - 1);
    // Two points make a straight segment, so the curve flag is cleared, and attribute 4 with it.
    if (n - 1 == 2) {
        Line_Attr[layer][line][3] = 0;
        Line_Attr[layer][line][4] = 0;
    }
    Repair_Around_Current_Line();
    Undo_Push();
    Info_Hilite();
    Drafting().Set_Text("info", Msg_Table[57]);
}

void Line_Split_At_Pt() {
    Pick_Editable_Line();
    if (Cur_Line < 1) return;
    // Moves from the picked segment to the nearest point, whose index in Cur_Point decides where
    // the line is cut.
    Nearest_Pt_On_Line();
    const int layer = Cur_Layer;
    const int n = Line_Npts[layer][Cur_Line];
    if (Cur_Point <= 1 || Cur_Point >= n) return;
    // The split adds one line to the layer. Every refusal comes before Undo_Push, so a rejected
    // click leaves no undo step.
    if (!Layer_Has_Room(layer, 1)) return;
    Idx_Layer = Cur_Layer;
    Idx_Line = Cur_Line;
    Undo_Push();
    Erase_Line();
    Line_Split_At_Point();
    Draw_Line();
    // Draw_Line works on Cur_Line, so the shortened line is drawn first, and then the new one,
    // which is the last line of the layer.
    Cur_Line = Line_Count[layer];
    Draw_Line();
    Undo_Push();
}
