// Corner rounding, chamfer and slit at a clicked corner or at the joint of two clicked lines.
#include "garment/corners.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/line_join.h"
#include "commands/point_move.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/marks.h"
#include "render/line_render.h"

namespace {

// Twelve steps of 7.5 degrees span the quarter turn, so 13 points include both ends.
constexpr int Arc_Points = 13;
// Kind codes from this one on (buttons, texts) are no corners.
constexpr int First_Non_Line_Kind = 10;

// 1 - cos t and 1 - sin t for t = 0, 7.5 .. 90 degrees, in single precision.
struct Arc_Factors {
    // Indexed from 0 while polylines count from 1, so entry j belongs to arc point j + 1. Entry 4
    // is 30 degrees: about 0.134 and 0.5.
    std::array<float, Arc_Points> one_minus_cos{}, one_minus_sin{};
    Arc_Factors() {
        for (int j = 0; j < Arc_Points; ++j) {
            const double t = 7.5 * j * 3.14159265358979 / 180;
            one_minus_cos[j] = static_cast<float>(1 - std::cos(t));
            one_minus_sin[j] = static_cast<float>(1 - std::sin(t));
        }
    }
};
const Arc_Factors Factors;

void Show_Message(const std::string& text) {
    Msg_Text = text;
    Info_Msg();
}

// The typed distance into Input_Len; false (box emptied, message 4) when it is 199 or less.
bool Typed_Distance_Taken() {
    Input_Len = Strip_Length("Text1");
    if (Input_Len > Corner_Min_Distance) return true;
    Drafting().Set_Text("Text1", "");
    Drafting().Set_Focus("Text1");
    Show_Message("       < " + Mode_Name + " >" + Msg_Table[4]);
    return false;
}

void Show_Too_Close() {
    Show_Message("   < " + Mode_Name + " >  指定距離内に点が存在し､" + Mode_Name +
                 "ができません。    点を削除するか、より小さい値を入力して下さい。");
}

// The first segment of trace p is longer than R.
bool Leg_Clear(int p) { return kernel::Dist(Off_X[p][1], Off_Y[p][1], Off_X[p][2], Off_Y[p][2]) > Dist_Arg; }

// A new last line of Cur_Layer with every slot 0 but colour and point display, the group and
// 50 blanks; its points from auxiliary polyline 0. It becomes the current line; the caller has
// made sure of the room.
int Append_Corner_Line(int colour, int point_display, float group) {
    const int layer = Cur_Layer;
    Line_Append(layer, Aux_X[0], Aux_Y[0], Aux_Count[0]);
    const int line = Cur_Line;
    Line_Attr_Reset_Current();
    Line_Attr[layer][line][0] = static_cast<std::int16_t>(colour);
    Line_Attr[layer][line][4] = static_cast<std::int16_t>(point_display);
    Line_Group[layer][line] = group;
    return line;
}

// Both legs cut back by R (cut points into Geo_X1/Y1 and Geo_X3/Y3) and written back into their
// lines in the lines' own order.
void Cut_Legs_Back() {
    // Entry 0 is a filler, so that p = 1 and 2 index the cut points directly. Leg 1 gives G1 and
    // leg 2 gives G3.
    float* cut_x[3] = {nullptr, &Geo_X1, &Geo_X3};
    float* cut_y[3] = {nullptr, &Geo_Y1, &Geo_Y3};
    for (int p = 1; p <= 2; ++p) {
        const float d = kernel::Dist(Off_X[p][1], Off_Y[p][1], Off_X[p][2], Off_Y[p][2]);
        // The cut point lies at fraction f of the first segment: R = 5000 on a segment of 20000
        // gives 0.25. Both callers' tools have passed Leg_Clear first, which keeps d above R, so f
        // stays below 1 and d cannot be 0.
        const float f = Dist_Arg / d;
        *cut_x[p] = Off_X[p][1] + (Off_X[p][2] - Off_X[p][1]) * f;
        *cut_y[p] = Off_Y[p][1] + (Off_Y[p][2] - Off_Y[p][1]) * f;
        Off_X[p][1] = *cut_x[p];
        Off_Y[p][1] = *cut_y[p];
        const int n = Aux_Count[p];
        // The trace starts at the corner, but the line may end there. With the flag at 1 the
        // points go back in reverse, so for 4 points table point 4 receives the shortened trace
        // point 1 and the line keeps its direction.
        const bool reversed = OffSeg_X1[p] == 1;
        const int line = Sel_List[p];
        for (int k = 1; k <= n; ++k) {
            const int from = reversed ? n + 1 - k : k;
            Aux_X[p][k] = Off_X[p][from];
            Aux_Y[p][k] = Off_Y[p][from];
            Line_X[Cur_Layer][line][k] = Aux_X[p][k];
            Line_Y[Cur_Layer][line][k] = Aux_Y[p][k];
        }
    }
}

void Show_New_Corner(int line) {
    Cur_Line = static_cast<std::int16_t>(line);
    Draw_Line();
    Disp_Sel();
    Info_Hilite();
    Drafting().Set_Text("info", "       < " + std::string(Cmd_Name) + " >");
}

// Sel_List(1..2) become the lines of Cur_Layer ending within Join_Tolerance of (x, y), in table
// order; false when fewer than two do.
bool Find_Joint_Lines(float x, float y) {
    const int layer = Cur_Layer;
    int found = 0;
    // Stops at the second match, so further lines ending at the same joint are ignored. A closed
    // line with both ends here counts once, as the two ends share one test.
    for (int line = 1; line <= Line_Count[layer] && found < 2; ++line) {
        const int n = Line_Npts[layer][line];
        if (n < 1) continue;
        const auto near = [&](int k) {
            return std::fabs(Line_X[layer][line][k] - x) < Join_Tolerance &&
                   std::fabs(Line_Y[layer][line][k] - y) < Join_Tolerance;
        };
        if (near(1) || near(n)) Sel_List[++found] = static_cast<std::int16_t>(line);
    }
    Sel_Count = static_cast<std::int16_t>(found);
    return found == 2;
}

// Hands the corner to PtMove_Prep through Box_X1/Y1. What follows relies on traces 1 and 2
// starting at the corner, and on their point counts and turn flags.
void Prepare_Legs() {
    Box_X1 = Geo_X2;
    Box_Y1 = Geo_Y2;
    PtMove_Prep();
}

}  // namespace

// Reads R, picks the vertex, and gets two legs either from the lines meeting there or by splitting
// one line. Both ways end in Prepare_Legs, so the later steps need not know which was taken.
// Cmd_Name then selects the slit; otherwise Round_Corner chooses arc or chamfer by Mode_Name.
void Corner_Cut_Tool() {
    if (!Typed_Distance_Taken()) return;
    Pick_Line2();
    Src_Layer = Cur_Layer;
    Src_Line = Cur_Line;
    const int layer = Cur_Layer, line = Cur_Line;
    if (line < 1 || Line_Attr[layer][line][2] >= First_Non_Line_Kind) return;
    // Room for two: splitting at a middle point adds one line and the corner piece another.
    // Testing before the first change lets the later append go ahead without a check of its own.
    if (!Layer_Has_Room(layer, 2)) return;
    Geo_X2 = Geo_RX;
    Geo_Y2 = Geo_RY;
    const int n = Line_Npts[layer][line];
    const int c = Cur_Point;
    const bool joint = c == 1 || c == n;
    if (joint) {
        if (!Find_Joint_Lines(Geo_X2, Geo_Y2)) {
            Show_Message("     < " + Mode_Name +
                         " > ができません。   中間点または二本の線が連結する端点をクリックして下さい。");
            return;
        }
        Prepare_Legs();
    } else {
        const float* xs = Line_X[layer][line];
        const float* ys = Line_Y[layer][line];
        // Tested on the unsplit line, so a refusal here leaves the drawing as it was. A neighbour
        // at exactly R is refused too, since the cut point would fall on it.
        if (!(kernel::Dist(xs[c - 1], ys[c - 1], xs[c], ys[c]) > Input_Len) ||
            !(kernel::Dist(xs[c], ys[c], xs[c + 1], ys[c + 1]) > Input_Len)) {
            Show_Too_Close();
            return;
        }
        Erase_Line();
        // Taken before the split, so that undoing brings back the single line. A joint needs no
        // split and takes its snapshot later, once both legs have passed.
        Undo_Push();
        Line_Split_At_Point();
        Sel_List[1] = static_cast<std::int16_t>(line);
        // The first half keeps the old line number; the split leaves the number of the second half
        // in Work_Int.
        Sel_List[2] = Work_Int;
        Sel_Count = 2;
        Prepare_Legs();
    }
    // The pick and the preparation use Dist_Arg as scratch: R is handed over from here on.
    Dist_Arg = Input_Len;
    if (!Leg_Clear(1) || !Leg_Clear(2)) {
        Disp_Sel();
        Show_Too_Close();
        return;
    }
    if (joint) Undo_Push();
    Dist_Arg = Input_Len;
    if (Cmd_Name == "切り込み") {
        Slit_Compute();
    } else {
        Round_Corner();
    }
    Undo_Push();
}

void Round_Corner() {
    // Must come first: it sets G1 and G3, which both the arc and the chamfer start from.
    Cut_Legs_Back();
    if (Mode_Name == "角まるめ") {
        Round_Corner_Arc();
    } else {
        Aux_Count[0] = 2;
        Aux_X[0][1] = Geo_X1;
        Aux_Y[0][1] = Geo_Y1;
        Aux_X[0][2] = Geo_X3;
        Aux_Y[0][2] = Geo_Y3;
    }
    const int layer = Cur_Layer;
    const int line = Append_Corner_Line(Line_Attr[layer][Sel_List[1]][0], 1, Line_Group[Src_Layer][Src_Line]);
    Show_New_Corner(line);
}

// Blends the two legs instead of finding a centre. With C = (0, 0), G1 = (1000, 0) and G3 = (0,
// 1000), the 45-degree point is about (293, 293), on the circle of radius 1000 about (1000, 1000).
// Legs at other angles give an elliptical arc, still tangent to both. The end points are copied,
// not computed, so they match the cut legs exactly.
void Round_Corner_Arc() {
    const float cx = Geo_X2, cy = Geo_Y2;
    const float ax = Geo_X3 - cx, ay = Geo_Y3 - cy;  // G3 - C
    const float bx = Geo_X1 - cx, by = Geo_Y1 - cy;  // G1 - C
    Aux_X[0][1] = Geo_X1;
    Aux_Y[0][1] = Geo_Y1;
    for (int j = 1; j < Arc_Points - 1; ++j) {
        const float c = Factors.one_minus_cos[j], s = Factors.one_minus_sin[j];
        Aux_X[0][j + 1] = cx + ax * c + bx * s;
        Aux_Y[0][j + 1] = cy + ay * c + by * s;
    }
    Aux_X[0][Arc_Points] = Geo_X3;
    Aux_Y[0][Arc_Points] = Geo_Y3;
    Aux_Count[0] = Arc_Points;
}

void Slit_Compute() {
    Cut_Legs_Back();
    // Kept in locals because the Geo registers are about to serve as arguments of Pt_Quadrant.
    const float g1x = Geo_X1, g1y = Geo_Y1, g3x = Geo_X3, g3y = Geo_Y3, cx = Geo_X2, cy = Geo_Y2;
    Geo_X0 = (g1x + g3x) / 2;
    Geo_Y0 = (g1y + g3y) / 2;
    float tip_x[3], tip_y[3];
    Geo_X1 = Geo_X0;
    Geo_Y1 = Geo_Y0;
    Geo_X2 = g3x;
    Geo_Y2 = g3y;
    // Dist_Arg changes here from R to the tip depth, so the legs must already be cut.
    Dist_Arg = Slit_Tip_Depth;
    for (int side = 1; side <= 2; ++side) {
        Work_Flag = static_cast<std::int16_t>(side);
        Pt_Quadrant();
        tip_x[side] = Geo_RX;
        tip_y[side] = Geo_RY;
    }
    Len_A = kernel::Dist(Mouse_X, Mouse_Y, tip_x[1], tip_y[1]);
    Len_B = kernel::Dist(Mouse_X, Mouse_Y, tip_x[2], tip_y[2]);
    const int side = Len_A < Len_B ? 1 : 2;
    Pt_X0 = tip_x[side];
    Pt_Y0 = tip_y[side];
    // Puts the first cut point and the corner back into the registers that the tip search
    // overwrote.
    Geo_X1 = g1x;
    Geo_Y1 = g1y;
    Geo_X2 = cx;
    Geo_Y2 = cy;
    Aux_Count[0] = 3;
    Aux_X[0][1] = g1x;
    Aux_Y[0][1] = g1y;
    Aux_X[0][2] = Pt_X0;
    Aux_Y[0][2] = Pt_Y0;
    Aux_X[0][3] = g3x;
    Aux_Y[0][3] = g3y;
    const int line = Append_Corner_Line(Line_Attr[Src_Layer][Src_Line][0], 2, Line_Group[Src_Layer][Src_Line]);
    Show_New_Corner(line);
}

void Corner_Pair_Orient() {
    const int a = Sel_List[1], b = Sel_List[2];
    const int na = Line_Npts[1][a], nb = Line_Npts[1][b];
    const float* ax = Line_X[1][a];
    const float* ay = Line_Y[1][a];
    const float* bx = Line_X[1][b];
    const float* by = Line_Y[1][b];
    Join_Dist[1] = kernel::Dist(ax[1], ay[1], bx[1], by[1]);
    Join_Dist[2] = kernel::Dist(ax[1], ay[1], bx[nb], by[nb]);
    Join_Dist[3] = kernel::Dist(ax[na], ay[na], bx[1], by[1]);
    Join_Dist[4] = kernel::Dist(ax[na], ay[na], bx[nb], by[nb]);
    for (int k = 1; k <= 4; ++k) Join_Case[k] = static_cast<float>(k);
    // Sorts distances and cases together, though only Join_Case[1] is used below. The strict
    // comparison keeps the lower case in front when the smallest distances are equal.
    for (int i = 1; i <= 3; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            if (Join_Dist[i] > Join_Dist[j]) {
                std::swap(Join_Dist[i], Join_Dist[j]);
                std::swap(Join_Case[i], Join_Case[j]);
            }
        }
    }
    const int nearest = static_cast<int>(Join_Case[1]);
    // Distances 900, 20, 700, 500 put case 2 first: a's first point is nearest b's last, so only b
    // is reversed. Case 3 reverses a alone, case 4 both, case 1 neither.
    const bool reverse[3] = {false, nearest == 3 || nearest == 4, nearest == 2 || nearest == 4};
    for (int p = 1; p <= 2; ++p) {
        const int line = Sel_List[p];
        const int n = Line_Npts[1][line];
        Aux_Count[p] = static_cast<std::int16_t>(n);
        for (int k = 1; k <= n; ++k) {
            const int from = reverse[p] ? n + 1 - k : k;
            Aux_X[p][k] = Line_X[1][line][from];
            Aux_Y[p][k] = Line_Y[1][line][from];
        }
        // Written back in a second pass, since reversing within the table would overwrite points
        // still to be read.
        for (int k = 1; k <= n; ++k) {
            Line_X[1][line][k] = Aux_X[p][k];
            Line_Y[1][line][k] = Aux_Y[p][k];
        }
    }
}

// Relies on both lines already starting at the joint, as Corner_Pair_Orient leaves them, so the
// traces are plain copies with turn flags 0.
void Round_Corner_2Lines() {
    if (!Typed_Distance_Taken()) return;
    if (Cur_Line < 1 || Line_Attr[1][Cur_Line][2] >= First_Non_Line_Kind) return;
    if (!Layer_Has_Room(1, 2)) return;
    // One line picked twice cannot supply two legs: both cuts would be written into the same
    // points.
    if (Sel_List[1] == Sel_List[2]) return;
    Cur_Layer = 1;
    for (int p = 1; p <= 2; ++p) {
        const int line = Sel_List[p];
        const int n = Line_Npts[1][line];
        Aux_Count[p] = static_cast<std::int16_t>(n);
        Off_Count[p] = static_cast<std::int16_t>(n);
        OffSeg_X1[p] = 0;
        for (int k = 1; k <= n; ++k) {
            Off_X[p][k] = Line_X[1][line][k];
            Off_Y[p][k] = Line_Y[1][line][k];
        }
    }
    Sel_Count = 2;
    // The corner is the first line's start. The second line may start slightly apart, and its leg
    // is still measured and cut from its own first point.
    Geo_X2 = Off_X[1][1];
    Geo_Y2 = Off_Y[1][1];
    Dist_Arg = Input_Len;
    if (!Leg_Clear(1) || !Leg_Clear(2)) {
        Disp_Sel();
        Show_Too_Close();
        return;
    }
    Erase_Sel();
    // The region is taken from the uncut lines, so the redraw at the end covers the part the cut
    // removes.
    Selection_BBox();
    Undo_Push();
    // The arc belongs with the first clicked line, whatever line an earlier command left here.
    Src_Layer = 1;
    Src_Line = Sel_List[1];
    Dist_Arg = Input_Len;
    Round_Corner();
    Undo_Push();
    Redraw_Region_Lines();
}
