// The canvas keys that transform the lines being moved or placed: the selected lines' data
// copy in the piece buffer (about the grip point Grip_X/Grip_Y) and their moving copy in the
// auxiliary polylines (about the mouse point Mouse_X/Mouse_Y, drawn in XOR). Point j of
// selected line i is Piece_X/Y(i, j) and Aux_X/Y(i, j), j = 1..Aux_Count(i); the piece buffer
// holds at most Point_Capacity points a line, so longer moving copies change only there.
#include <algorithm>
#include <cmath>

#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/preview_draw.h"
#include "platform/keys.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Mirror_Colour = 7;
// Kind codes whose moving copy keeps its first four points in an order of its own: mirrored,
// the points become 2, 1, 4, 3 and the fifth closes on point 2.
constexpr int Kind_Reordered_A = 98, Kind_Reordered_B = 99;

int Piece_Points(int i) { return std::min<int>(Aux_Count[i], Point_Capacity); }

// The moving copy goes where the last move or key drew it (XOR), unless a redraw took it since.
void Erase_Shown_Copy() {
    if (Previews_Shown()) Disp_Work_Lines();
}

// The moving copy drawn anew (XOR): what the next move or key erases.
void Draw_Copy() {
    Disp_Work_Lines();
    Previews_Drawn();
}

}  // namespace

// Reads Sel_Count, Aux_Count, Grip_X/Y, Mouse_X/Y; writes Piece_X/Y, Aux_X/Y, the canvas.
void Form2::Scale_Moving_Copy(float fx, float fy) {
    Canvas_Xor_Pen();
    Erase_Shown_Copy();
    for (int i = 1; i <= Sel_Count; ++i) {
        for (int j = 1; j <= Piece_Points(i); ++j) {
            Piece_X[i][j] = Grip_X + (Piece_X[i][j] - Grip_X) * fx;
            Piece_Y[i][j] = Grip_Y + (Piece_Y[i][j] - Grip_Y) * fy;
        }
        for (int j = 1; j <= Aux_Count[i]; ++j) {
            Aux_X[i][j] = Mouse_X + (Aux_X[i][j] - Mouse_X) * fx;
            Aux_Y[i][j] = Mouse_Y + (Aux_Y[i][j] - Mouse_Y) * fy;
        }
    }
    Draw_Copy();
}

// Left and right arrows mirror across the vertical line through the mouse point, up and down
// across the horizontal one; the mirrored copy is also the piece data, about the mouse point
// as its new grip. Reads Sel_Count, Sel_List, Line_Attr of layer 1, Aux_Count, Mouse_X/Y;
// writes Mode_Name, Draw_Colour (7), Grip_X/Y, Aux_X/Y, Piece_X/Y, the canvas.
void Form2::Mirror_Moving_Copy(int KeyCode) {
    const bool across = KeyCode == platform::vbKeyLeft || KeyCode == platform::vbKeyRight;
    Mode_Name = "Move中の反転";
    Draw_Colour = Mirror_Colour;
    Canvas_Xor_Pen();
    Erase_Shown_Copy();
    Grip_X = Mouse_X;
    Grip_Y = Mouse_Y;
    for (int i = 1; i <= Sel_Count; ++i) {
        for (int j = 1; j <= Aux_Count[i]; ++j) {
            if (across)
                Aux_X[i][j] = 2 * Mouse_X - Aux_X[i][j];
            else
                Aux_Y[i][j] = 2 * Mouse_Y - Aux_Y[i][j];
            if (j <= Point_Capacity) {
                Piece_X[i][j] = Aux_X[i][j];
                Piece_Y[i][j] = Aux_Y[i][j];
            }
        }
        const int kind = Line_Attr[1][Sel_List[i]][2];
        if (kind == Kind_Reordered_A || kind == Kind_Reordered_B) {
            const float x[5] = {Aux_X[i][2], Aux_X[i][1], Aux_X[i][4], Aux_X[i][3], Aux_X[i][2]};
            const float y[5] = {Aux_Y[i][2], Aux_Y[i][1], Aux_Y[i][4], Aux_Y[i][3], Aux_Y[i][2]};
            for (int j = 1; j <= 5; ++j) {
                Aux_X[i][j] = x[j - 1];
                Aux_Y[i][j] = y[j - 1];
            }
        }
    }
    Canvas_Xor_Pen();
    Draw_Colour = Mirror_Colour;
    Draw_Copy();
}

// Turns the lines by A radians (counter-clockwise positive) and adds A to Move_Angle.
// Reads Sel_Count, Aux_Count, Grip_X/Y, Mouse_X/Y; writes Move_Angle, Piece_X/Y, Aux_X/Y,
// the canvas.
void Form2::Turn_Moving_Copy(float A) {
    Move_Angle += A;
    Canvas_Xor_Pen();
    const float c = std::cos(A), s = std::sin(A);
    auto turn = [c, s](float& x, float& y, float cx, float cy) {
        const float dx = x - cx, dy = y - cy;
        x = cx + dx * c - dy * s;
        y = cy + dx * s + dy * c;
    };
    for (int i = 1; i <= Sel_Count; ++i)
        for (int j = 1; j <= Piece_Points(i); ++j) turn(Piece_X[i][j], Piece_Y[i][j], Grip_X, Grip_Y);
    Erase_Shown_Copy();
    for (int i = 1; i <= Sel_Count; ++i)
        for (int j = 1; j <= Aux_Count[i]; ++j) turn(Aux_X[i][j], Aux_Y[i][j], Mouse_X, Mouse_Y);
    Draw_Copy();
}
