// Slant correction and connection repair of parts.
#include "commands/parts_fixes.h"

#include "app/tool_state.h"
#include "commands/groups.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/line_render.h"

// Turns a part so that a clicked segment lies along an axis, and moves parts onto others with
// records that can undo the move. A slant click stores the segment in the Geo registers,
// Group_Slant_Fix gets the angle from Slant_Angle, and Sel_Rotate turns the selection. A repair
// shifts and then turns its lines under record Link_Count, and Link_Release plays the records
// backwards.
std::int16_t Link_Count;
std::int16_t Link_Lines[Link_Capacity + 1];
std::int16_t Link_Table[Link_Capacity + 1][Line_Capacity + 1];
double Link_Angle[Link_Capacity + 1];
float Link_X[Link_Capacity + 1], Link_Y[Link_Capacity + 1];
float Link_DX[Link_Capacity + 1], Link_DY[Link_Capacity + 1];

namespace {

// Link_Table is left as it is: with a line count of 0 in each record, none of its entries is read.
void Reset_Links() {
    Link_Count = 0;
    for (int k = 0; k <= Link_Capacity; ++k) {
        Link_Lines[k] = 0;
        Link_Angle[k] = 0;
        Link_X[k] = Link_Y[k] = Link_DX[k] = Link_DY[k] = 0;
    }
}
const basic::Shared_State_Reset links_reset{&Reset_Links};

const char* const Slant_Command = "Grup傾き修正";

}  // namespace

// `lines` is 1-based like Sel_List and the rows of Link_Table: entry 0 is skipped. A line listed
// twice would be shifted twice.
void Lines_Shift(int layer, const std::int16_t* lines, int count, float dx, float dy) {
    for (int i = 1; i <= count; ++i) {
        const int line = lines[i];
        for (int k = 1; k <= Line_Npts[layer][line]; ++k) {
            Line_X[layer][line][k] += dx;
            Line_Y[layer][line][k] += dy;
        }
    }
}

void Lines_Turn(int layer, const std::int16_t* lines, int count, double angle, float cx, float cy) {
    const Turn turn = Turn_About(angle, cx, cy);
    for (int i = 1; i <= count; ++i) {
        const int line = lines[i];
        for (int k = 1; k <= Line_Npts[layer][line]; ++k) turn.Apply(Line_X[layer][line][k], Line_Y[layer][line][k]);
    }
}

// Compares Angle_Arg in degrees but returns radians worked out from Angle_Work. The four targets
// suit an Angle_Work running the opposite way round: Angle_Arg 100 with theta at 260 degrees gives
// 270 - 260 = 10 degrees.
double Slant_Angle() {
    if (Geo_X0 == 0 || Geo_Y0 == 0) return 0;
    Vec_Angle_Deg();
    const double a = Angle_Arg, theta = Angle_Work;
    if (a > 45 && a <= 135) return kernel::Three_Half_Pi - theta;
    if (a > 135 && a <= 225) return kernel::Pi - theta;
    if (a > 225 && a <= 315) return kernel::Half_Pi - theta;
    return kernel::Two_Pi - theta;
}

void Group_Slant_Tool() {
    Pick_Line_Swap();
    if (Cur_Line < 1 || Hit_Kind == "外周線") return;
    const int layer = Cur_Layer, line = Cur_Line, seg = Cur_Seg;
    // Segment seg joins points seg and seg + 1, so a line of 4 points accepts only 1 to 3.
    if (seg < 1 || seg + 1 > Line_Npts[layer][line]) return;
    Geo_X1 = Line_X[layer][line][seg];
    Geo_Y1 = Line_Y[layer][line][seg];
    Geo_X2 = Line_X[layer][line][seg + 1];
    Geo_Y2 = Line_Y[layer][line][seg + 1];
    if (Cmd_Name == Slant_Command) {
        Group_Value = Line_Group[layer][line];
        Group_Select();
    }
    Group_Slant_Fix();
}

void Group_Slant_Fix() {
    Cursor_Wait();
    Geo_X0 = Geo_X2 - Geo_X1;
    Geo_Y0 = Geo_Y2 - Geo_Y1;
    const double angle = Slant_Angle();
    // Nothing to turn: leave before Sel_Rotate, so no undo snapshots are pushed, but still restore
    // the cursor and end the command as the normal path does.
    if (angle == 0) {
        Cursor_Default();
        if (Cmd_Name != Slant_Command) Call_Botton_2();
        return;
    }
    OffSeg_X1[1] = Geo_X1;
    OffSeg_Y1[1] = Geo_Y1;
    OffSeg_X1[2] = (Geo_X1 + Geo_X2) / 2;
    OffSeg_Y1[2] = (Geo_Y1 + Geo_Y2) / 2;
    OffSeg_X1[3] = Geo_X2;
    OffSeg_Y1[3] = Geo_Y2;
    // The centre is measured from the click itself: Base_X/Y may hold the picked vertex.
    int centre = 1;
    float best = kernel::Dist(Mouse_X, Mouse_Y, OffSeg_X1[1], OffSeg_Y1[1]);
    for (int k = 2; k <= 3; ++k) {
        const float d = kernel::Dist(Mouse_X, Mouse_Y, OffSeg_X1[k], OffSeg_Y1[k]);
        if (d < best) {
            best = d;
            centre = k;
        }
    }
    // Slant_Angle left degrees in Angle_Arg, while Sel_Rotate reads radians from it, so it must be
    // set after that call.
    Angle_Arg = angle;
    Grip_X = Box_X3 = OffSeg_X1[centre];
    Grip_Y = Box_Y3 = OffSeg_Y1[centre];
    Sel_Rotate();
    // Sel_Rotate erases the selection and does not draw it again, so the box is measured at the
    // new position and the region redrawn from here.
    Selection_BBox();
    Redraw_Region_Lines();
    Disp_Sel();
    Cursor_Default();
    if (Cmd_Name != Slant_Command) Call_Botton_2();
}

// Link_Count must already name the record to fill. Only its line list is stored here; Link_Release
// also reads the record's angle, centre and shift. The shift comes before the turn, so the centre
// is a point of the shifted position.
void Group_Join_Fix() {
    Cur_Layer = 1;
    Link_Lines[Link_Count] = Sel_Count;
    for (int i = 1; i <= Sel_Count; ++i) Link_Table[Link_Count][i] = Sel_List[i];
    Lines_Shift(1, Link_Table[Link_Count], Sel_Count, Delta_X, Delta_Y);
    Lines_Turn(1, Link_Table[Link_Count], Sel_Count, Angle_Arg, Pt_X3, Pt_Y3);
    Base_X = Pt_X3;
    Base_Y = Pt_Y3;
    Disp_Sel();
}

void Link_Release() {
    Cur_Layer = 1;
    // Each step is undone in reverse: the turn first, then the shift. The records hold line
    // numbers, not points, so the lines must still be in the same slots.
    for (int i = Link_Count; i >= 1; --i) {
        Lines_Turn(1, Link_Table[i], Link_Lines[i], -Link_Angle[i], Link_X[i], Link_Y[i]);
        Lines_Shift(1, Link_Table[i], Link_Lines[i], -Link_DX[i], -Link_DY[i]);
    }
    Link_Count = 0;
}
