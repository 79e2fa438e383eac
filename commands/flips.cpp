// Mirrors and the slash and spread. Layer 0 is the scratch layer: each mirrored line is built
// at its own slot there, then appended to the current layer.
#include "commands/flips.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "render/line_render.h"

namespace {

constexpr int Kind_Slot = 2;
constexpr int Kind_Vector_Text = 98;
constexpr int Kind_Text = 99;
constexpr std::int16_t Fold_Line_Colour = 8;
constexpr int Msg_Spread_Too_Large = 148;
const std::string Capacity_Text = "内部線数が宣言数を超えています";

// The image of (x, y) in the line through (x1, y1) and (x2, y2).
void Mirror(float x1, float y1, float x2, float y2, float& x, float& y) {
    // An upright axis has no slope, so it is handled before the division below.
    if (x1 == x2) {
        x = 2 * x1 - x;
        return;
    }
    // The slope form y = m x + c is worked in double and rounded once at the end. For the axis y =
    // x (m 1, c 0) the point (3, 1) gives mx = 2 / 2 = 1 and my = 6 / 2 = 3.
    const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double c = y1 - m * x1;
    const double mx = ((y - c) * 2 * m - (m * m - 1) * x) / (m * m + 1);
    const double my = c + ((m * m - 1) * (y - c) + 2 * m * x) / (m * m + 1);
    x = static_cast<float>(mx);
    y = static_cast<float>(my);
}

// The points are read from a copy because the order takes point 2 before point 1 and would
// otherwise use overwritten values. New points 1 and 5 both come from old point 2, so the frame
// stays closed.
void Renumber_Text_Frame(int line) {
    for (int k = 1; k <= 5; ++k) {
        OffSeg_X1[k] = Line_X[0][line][k];
        OffSeg_Y1[k] = Line_Y[0][line][k];
    }
    for (int k = 1; k <= 5; ++k) {
        Line_X[0][line][k] = OffSeg_X1[Text_Frame_Order[k]];
        Line_Y[0][line][k] = OffSeg_Y1[Text_Frame_Order[k]];
    }
}

}  // namespace

void Parts_Flip() {
    const float x1 = Off_X[0][Cur_Seg], y1 = Off_Y[0][Cur_Seg];
    const float x2 = Off_X[0][Cur_Seg + 1], y2 = Off_Y[0][Cur_Seg + 1];
    const int layer = Cur_Layer;
    // Only copying lets the line count grow; replacing deletes as many lines as it appends. The
    // test runs before anything is changed, so a refusal leaves the drawing as it was.
    if (Copy_Mode == 1 && Line_Count[layer] + Sel_Count > Line_Capacity) {
        platform::MsgBox(Capacity_Text);
        Disp_Sel();
        Sel_Count = 0;
        return;
    }

    // The images are finished in layer 0 before the originals are deleted, since their points,
    // attributes, group and text are read from the originals.
    for (int i = 1; i <= Sel_Count; ++i) {
        const int s = Sel_List[i];
        Line_Npts[0][s] = Line_Npts[layer][s];
        for (int k = 1; k <= Line_Npts[layer][s]; ++k) {
            Base_X = Line_X[layer][s][k];
            Base_Y = Line_Y[layer][s][k];
            float x = Base_X, y = Base_Y;
            Mirror(x1, y1, x2, y2, x, y);
            Line_X[0][s][k] = x;
            Line_Y[0][s][k] = y;
        }
        for (int slot = 0; slot < 7; ++slot) Line_Attr[0][s][slot] = Line_Attr[layer][s][slot];
        Line_Group[0][s] = Line_Group[layer][s];
        Line_Name[0][s] = Line_Name[layer][s];
        const int kind = Line_Attr[0][s][Kind_Slot];
        if ((kind == Kind_Text || kind == Kind_Vector_Text) && Line_Npts[0][s] >= 5) Renumber_Text_Frame(s);
    }

    // The selection is kept aside across Sel_Delete and put back afterwards. Its numbers are still
    // right for the images, which lie in layer 0 at the slots the originals had.
    const std::vector<std::int16_t> kept(Sel_List + 1, Sel_List + 1 + Sel_Count);
    Undo_Push();
    if (Copy_Mode == 0) Sel_Delete();
    Sel_Count = static_cast<std::int16_t>(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) Sel_List[i + 1] = kept[i];
    for (std::int16_t s : kept) {
        ++Line_Count[layer];
        Cur_Layer = static_cast<std::int16_t>(layer);
        Cur_Line = Line_Count[layer];
        Copy_Line(0, s, layer, Cur_Line);
        Draw_Line();
    }
    if (Cmd_Name == "パーツわ") Line_Attr[Src_Layer][Src_Line][0] = Fold_Line_Colour;
    Undo_Push();
    if (Cmd_Name != "上下反転" && Cmd_Name != "左右反転" && Cmd_Name != "パーツわ") Call_Botton_2();
    Sel_Count = 0;
}

// Leaves the axis as segment 1 of trace 0, the place from which Parts_Flip reads its mirror line.
void Flip_Axis() {
    Selection_BBox2();
    Cur_Seg = 1;
    Off_Count[0] = 2;
    if (Cmd_Name == "上下反転") {
        Off_X[0][1] = Box_X1;
        Off_Y[0][1] = Pt_Y0;
        Off_X[0][2] = Box_X2;
        Off_Y[0][2] = Pt_Y0;
    } else {
        Off_X[0][1] = Pt_X0;
        Off_Y[0][1] = Box_Y1;
        Off_X[0][2] = Pt_X0;
        Off_Y[0][2] = Box_Y2;
    }
}

void Slash_Spread_Tool() {
    float b = Val_E;
    // The hinge circle runs through the slash point about the centre; a chord as long as its
    // radius or longer cannot be opened (and would give no angle).
    const float d = kernel::Dist(Pt_X1, Pt_Y1, Box_X1, Box_Y1);
    const float r = kernel::Dist(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    // A distance d of zero is refused here too, because |b| >= 0 holds for each opening, so the
    // division by 2 d d below never meets zero.
    if (std::fabs(b) >= d || (r > 0 && b / r >= 1)) {
        Click_Step = 0;
        Msg_Text = Msg_Table[Msg_Spread_Too_Large];
        Info_Msg();
        return;
    }
    if (b == 0) b = 0.001f;
    const double dd = d;
    // Cosine rule for a triangle with two sides d and the opening b opposite the hinge. With d
    // 1,000 and b 100 it gives 1,990,000 / 2,000,000 = 0.995, an angle of about 0.1 radian.
    Param_T = static_cast<float>((dd * dd + dd * dd - static_cast<double>(b) * b) / (2 * dd * dd));
    double f = 0;
    // A tiny opening can round the cosine to exactly 1, as b 0.001 with d 1,000 does; the
    // arctangent form below would then divide by zero.
    if (Param_T == 1) {
        f = 0;
    } else if (Param_T > -1.000001f && Param_T < -0.9999991f) {
        f = kernel::Pi;
    } else {
        const double t = Param_T;
        // Arc cosine written through the arctangent: pi / 2 minus the arc sine of t.
        f = kernel::Pi / 2 - std::atan(t / std::sqrt(1 - t * t));
    }
    // The cosine has lost the sign of b, so the direction of the turn is put back here.
    Angle_Arg = b >= 0 ? -f : f;
    Box_X3 = Box_X1;
    Box_Y3 = Box_Y1;
    Sel_Rotate();
    Disp_Sel();
    Sel_Count = 0;
    Cmd_Name = "";
    Call_Botton_2();
}
