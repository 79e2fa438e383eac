/*
 * Loads the selected lines into the piece and auxiliary buffers, wipes the drawn copy, and works
 * out the displacement for placing it. The selection must be made before the load, and Grip_X and
 * Grip_Y set before the displacement is asked for. The drawing's own lines are only read here.
 */
#include "drafting/canvas/moving_copy.h"

#include <cmath>

#include "commands/placing.h"
#include "core/basic/shared_state.h"
#include "core/geometry/capture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

bool Piece_Copy_Moved;

namespace {
constexpr int Shift_Key = 1;
void Reset_Piece_Copy() { Piece_Copy_Moved = false; }
const basic::Shared_State_Reset piece_copy_reset{&Reset_Piece_Copy};
}  // namespace

void Load_Moving_Copy(int layer, float aux_dy) {
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int slot = 0; slot < 7; ++slot) Piece_Attr[i][slot] = Line_Attr[layer][line][slot];
        Piece_Name[i] = Line_Name[layer][line];
        Aux_Count[i] = Line_Npts[layer][line];
        for (int k = 1; k <= Line_Npts[layer][line]; ++k) {
            Piece_X[i][k] = Aux_X[i][k] = Line_X[layer][line][k];
            Piece_Y[i][k] = Line_Y[layer][line][k];
            Aux_Y[i][k] = Piece_Y[i][k] + aux_dy;
        }
    }
}

void Erase_Moving_Copy() {
    Canvas_Copy_Pen();
    Draw_Colour = Base_Colour;
    Disp_Work_Lines();
}

void Capture_Keeping_Line() {
    const std::int16_t layer = Cur_Layer, line = Cur_Line;
    Snap_Point();
    Cur_Layer = layer;
    Cur_Line = line;
}

void Grip_Delta(float target_x, float target_y, int Shift) {
    Delta_X = target_x - Grip_X;
    Delta_Y = target_y - Grip_Y;
    if ((Shift & Shift_Key) == 0) return;
    // A tie goes to the vertical. With the grip at (0, 0) and target and mouse at (30, 40),
    // Delta_X becomes 0 and Delta_Y 40. The kept component runs to the mouse, even if the target
    // was a captured point.
    if (std::fabs(Delta_Y) >= std::fabs(Delta_X)) {
        Delta_X = 0;
        Delta_Y = Mouse_Y - Grip_Y;
    } else {
        Delta_X = Mouse_X - Grip_X;
        Delta_Y = 0;
    }
}
