// Branches of the canvas for the tools of this family: seam allowance by outline clicks. The
// user clicks a piece's outline lines once around, counter-clockwise; each line must touch the
// end of the chain and is turned to run on from it. When the chain closes on its first line,
// the outline becomes the outline items of layer 2 for the finishing window.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/menus.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "commands/line_append.h"
#include "commands/point_edit.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "finishing/F裏.h"
#include "render/line_render.h"

namespace {

// End points closer than this (2.5 mm) touch.
constexpr float Touch_Reach = 2500.0f;
constexpr std::int16_t Refused = 888;
constexpr int Msg_Apart_Line = 161;
// The per-step lists (OffSeg_X1, OffSeg_X2, OffSeg_X4) hold this many lines.
constexpr int Chain_Capacity = Poly_Capacity;

// Piece line k := the points of line (layer, line), reversed or not; its count in Aux_Count(k).
void Piece_From_Line(int k, int layer, int line, bool reversed) {
    const int n = Line_Npts[layer][line];
    Aux_Count[k] = static_cast<std::int16_t>(n);
    for (int p = 1; p <= n; ++p) {
        const int from = reversed ? n + 1 - p : p;
        Piece_X[k][p] = Line_X[layer][line][from];
        Piece_Y[k][p] = Line_Y[layer][line][from];
    }
}

float Piece_Last_X(int k) { return Piece_X[k][Aux_Count[k]]; }
float Piece_Last_Y(int k) { return Piece_Y[k][Aux_Count[k]]; }

// Cleans the clicked line of close points with the selection holding it alone, keeping the
// chain's selection, and draws it highlighted.
void Prepare_Clicked_Line(int layer, int line) {
    const std::int16_t count = Sel_Count, first = Sel_List[1];
    Cur_Layer = static_cast<std::int16_t>(layer);
    Sel_Count = 1;
    Sel_List[1] = static_cast<std::int16_t>(line);
    Sel_Drop_Close_Pts();
    Sel_Count = count;
    Sel_List[1] = first;
    Cur_Line = static_cast<std::int16_t>(line);
    Draw_Line_Hilite();
}

// Every line clicked in the chain (steps 1..k) drawn in its own colour again; the chain is
// empty afterwards.
void Chain_Redraw(int k) {
    Cur_Layer = Src_Layer;
    Sel_Count = static_cast<std::int16_t>(k);
    for (int s = 1; s <= k; ++s) Sel_List[s] = static_cast<std::int16_t>(OffSeg_X1[s]);
    Erase_Sel();
    Disp_Sel();
    Sel_Count = 0;
    Click_Step = 0;
}

void Refuse(int k) {
    Drag_Sgn_Y = Refused;
    Chain_Redraw(k);
    Cmd_Name = "END";
    Msg_Text = Msg_Table[Msg_Apart_Line];
    Info_Msg();
}

// The second line: it must touch an end of the first; either may be turned round.
bool Second_Line(int layer, int line) {
    const float F_x = Piece_X[1][1], F_y = Piece_Y[1][1];
    const float L_x = Piece_Last_X(1), L_y = Piece_Last_Y(1);
    Len_A = kernel::Dist(F_x, F_y, Sel_Xmin, Sel_Ymin);
    Len_B = kernel::Dist(F_x, F_y, Sel_Xmax, Sel_Ymax);
    Len_C[0] = kernel::Dist(L_x, L_y, Sel_Xmax, Sel_Ymax);
    const float len_c1 = kernel::Dist(L_x, L_y, Sel_Xmin, Sel_Ymin);
    Clip_Out = 0;
    if (Len_A < Touch_Reach) Clip_Out = 1;
    if (Len_B < Touch_Reach) Clip_Out = 2;
    if (Len_C[0] < Touch_Reach) Clip_Out = 3;
    if (line == static_cast<int>(Val_A)) return false;
    if (Clip_Out == 0 && len_c1 >= Touch_Reach) return false;
    Piece_From_Line(2, layer, line, Clip_Out == 2 || Clip_Out == 3);
    if (Clip_Out == 1 || Clip_Out == 2) Piece_From_Line(1, Src_Layer, static_cast<int>(Val_A), true);
    Piece_X[2][0] = OffSeg_X4[2];
    Piece_X[2][1] = Piece_Last_X(1);
    Piece_Y[2][1] = Piece_Last_Y(1);
    return true;
}

// A later line: it must touch the end of the chain, and is turned round when its last point
// does.
bool Later_Line(int k, int layer, int line) {
    const float px = Piece_Last_X(k - 1), py = Piece_Last_Y(k - 1);
    Len_A = kernel::Dist(px, py, Sel_Xmax, Sel_Ymax);
    Len_B = kernel::Dist(px, py, Sel_Xmin, Sel_Ymin);
    Clip_Out = 0;
    if (Len_A < Touch_Reach) Clip_Out = 1;
    if (Len_B < Touch_Reach) Clip_Out = 2;
    if (Clip_Out == 0) return false;
    Piece_X[k][0] = OffSeg_X4[k];
    Piece_From_Line(k, layer, line, Clip_Out == 1);
    return true;
}

// The closed chain of k lines becomes the outline items of layer 2 (10 mm, corner kind 0) and
// goes to the finishing window.
void Hand_Over(int k, int layer, int line) {
    Piece_X[k][Aux_Count[k]] = Piece_X[1][1];
    Piece_Y[k][Aux_Count[k]] = Piece_Y[1][1];
    Group_Value = Line_Group[layer][line];
    Layer_Count = 2;
    Item_Count[2] = static_cast<std::int16_t>(k);
    for (int j = 1; j <= k; ++j) {
        const int n = Aux_Count[j];
        Item_Npts[2][j] = static_cast<std::int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            Item_X[2][j][p] = Piece_X[j][p];
            Item_Y[2][j][p] = Piece_Y[j][p];
        }
        Item_Attr[2][j][0] = 0;
        Item_Attr[2][j][1] = 10;
        Item_Attr[2][j][2] = 0;
        Item_Attr[2][j][3] = static_cast<std::int16_t>(OffSeg_X4[j]);
    }
    Mode_Name = "縫い代_Velk";
    // The finishing window builds the seam allowance on these items; the drafting window waits.
    Form2().Enabled(false);
    F裏().Show();
}

}  // namespace

bool Press_Seam_Allowance_Outline(class Form2&, int, float, float) {
    Pick_Line();
    if (Cur_Line < 1) return true;
    const int layer = Cur_Layer, line = Cur_Line;
    if (Drag_Sgn_X == 0) {
        Prepare_Clicked_Line(layer, line);
        const int n = Line_Npts[layer][line];
        Sel_Xmin = Line_X[layer][line][1];
        Sel_Ymin = Line_Y[layer][line][1];
        Sel_Xmax = Line_X[layer][line][n];
        Sel_Ymax = Line_Y[layer][line][n];
        const int k = ++Click_Step;
        if (k > Chain_Capacity) {
            Refuse(k - 1);
            return true;
        }
        OffSeg_X1[k] = static_cast<float>(line);
        OffSeg_X4[k] = Line_Attr[layer][line][3];
        OffSeg_X2[k] = Line_Attr[layer][line][4];
        if (k >= 2 && line == static_cast<int>(OffSeg_X1[k - 1])) Drag_Sgn_Y = Refused;
    }
    const int k = Click_Step;
    if (Drag_Sgn_X == 0 && Drag_Sgn_Y == 0) {
        bool touches = true;
        if (k == 1) {
            Cmd_Name = "縫い代";
            Src_Layer = static_cast<std::int16_t>(layer);
            Sel_Count = 1;
            Sel_List[1] = static_cast<std::int16_t>(line);
            Piece_Attr[1][3] = Line_Attr[layer][line][3];
            Piece_From_Line(0, layer, line, false);
            Piece_From_Line(1, layer, line, false);
            Val_A = static_cast<float>(line);
        } else {
            Sel_Count = static_cast<std::int16_t>(k);
            Sel_List[k] = static_cast<std::int16_t>(line);
            touches = k == 2 ? Second_Line(layer, line) : Later_Line(k, layer, line);
        }
        if (!touches) Drag_Sgn_Y = Refused;
    }
    if (Drag_Sgn_Y == Refused) {
        Refuse(k);
        return true;
    }
    const bool closed = std::fabs(Piece_Last_X(k) - Piece_X[1][1]) < Touch_Reach &&
                        std::fabs(Piece_Last_Y(k) - Piece_Y[1][1]) < Touch_Reach;
    if (!closed) return true;
    if (!Layer_Has_Room(1, k)) {
        // No room for the outline's lines: the chain is given up as at any full layer.
        Chain_Redraw(k);
        return true;
    }
    Hand_Over(k, layer, line);
    return true;
}
