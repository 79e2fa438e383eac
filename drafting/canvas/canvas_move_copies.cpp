// Preview blocks of the canvas move that displace drawing: the moving copy of the selection,
// the point move with the lines that follow it, the pan of the view and the length label.
#include <cmath>

#include "app/menu_registers.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/placing.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/canvas_move.h"
#include "drafting/canvas/moving_copy.h"
#include "drafting/canvas/preview_draw.h"
#include "render/caption.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Shift_Key = 1;
constexpr int Ctrl_Key = 2;
// Moving copies and point moves are first drawn at the fourth move after the press.
constexpr int Copy_First_Move = 4;
constexpr int Curve_Flag_Slot = 3;
constexpr int Label_Points = 6;
// The turned copy is first drawn at the third move; its angle is measured from a point this
// far (model units) right of the centre.
constexpr int Turn_First_Move = 3;
constexpr float Turn_Reference = 1000;
constexpr double Degrees_Per_Radian = 180 / kernel::Pi;

// Points of aux polyline i taken from the stored copy (at most a line's capacity).
int Copy_Points(int i) { return Aux_Count[i] < Point_Capacity ? Aux_Count[i] : Point_Capacity; }

// The mouse's offset from the grip point into Geo_X0/Y0; with Shift the smaller component
// becomes 0 (on a tie the vertical move is kept).
void Grip_Offset(int Shift, float X, float Y) {
    Geo_X0 = X - Grip_X;
    Geo_Y0 = Y - Grip_Y;
    if ((Shift & Shift_Key) == 0) return;
    if (std::fabs(Geo_X0) > std::fabs(Geo_Y0))
        Geo_Y0 = 0;
    else
        Geo_X0 = 0;
}

// The aux polylines 1..Sel_Count in the preview colour.
void Draw_Copies() {
    Draw_Colour = Preview_Shape_Colour;
    Disp_Work_Lines();
}

// Weight (0 .. 1) of the offset that point j of selected line i takes when its first point
// is moved: by the distance from the first point when every point lies within the span L of
// the first and last points, otherwise by the index. A line of one point moves whole.
float End_Move_Weight(int i, int j, int n) {
    const float x1 = Piece_X[i][1], y1 = Piece_Y[i][1];
    const float span = kernel::Dist(x1, y1, Piece_X[i][n], Piece_Y[i][n]);
    bool within = span >= 1;
    for (int k = 1; within && k <= n; ++k) within = kernel::Dist(x1, y1, Piece_X[i][k], Piece_Y[i][k]) <= span;
    if (within) return 1 - kernel::Dist(x1, y1, Piece_X[i][j], Piece_Y[i][j]) / span;
    if (n <= 1) return 1;
    return static_cast<float>(n - j) / static_cast<float>(n - 1);
}

// Length of aux polyline 1, along its curve when the moved line is a curve (and the curve
// could be evaluated), into Len_Result (model units).
void Moved_Line_Length() {
    const int n = Copy_Points(1);
    if (Piece_Attr[1][Curve_Flag_Slot] != 0 && n >= 2) {
        for (int k = 1; k <= n; ++k) {
            Ctrl_X[k - 1] = Aux_X[1][k];
            Ctrl_Y[k - 1] = Aux_Y[1][k];
        }
        Ctrl_Count = static_cast<std::int16_t>(n - 1);
        Curve_Len_Req = 1;
        const Spline_Outcome outcome = Spline_Evaluate();
        Curve_Len_Req = 0;
        if (outcome == Spline_Outcome::Length) return;
    }
    double length = 0;
    for (int k = 2; k <= n; ++k) length += kernel::Dist(Aux_X[1][k - 1], Aux_Y[1][k - 1], Aux_X[1][k], Aux_Y[1][k]);
    Len_Result = length;
}

// Angle (0 .. pi) at the centre Pt_X1/Y1 between the direction to the right and (x, y), into
// Rot_Angle; Box_X1..Box_Y3 hold the three points for Sel_Rotate_Work's side test.
void Turn_Angle_To(float x, float y) {
    Box_X2 = Pt_X1;
    Box_Y2 = Pt_Y1;
    Box_X1 = Pt_X1 + Turn_Reference;
    Box_Y1 = Pt_Y1;
    Box_X3 = x;
    Box_Y3 = y;
    Angle_3Pt();
}

}  // namespace

void Moving_Copy_At(int Shift, float X, float Y) {
    Grip_Offset(Shift, X, Y);
    for (int i = 1; i <= Sel_Count; ++i) {
        for (int j = 1; j <= Copy_Points(i); ++j) {
            Aux_X[i][j] = Piece_X[i][j] + Geo_X0;
            Aux_Y[i][j] = Place_Fixed_Y == -1 ? Piece_Y[i][j] + Place_Offset_Y : Piece_Y[i][j] + Geo_Y0;
        }
    }
    Piece_Copy_Moved = true;
}

void Move_Copy(int Shift, float X, float Y) {
    Canvas_Xor_Pen();
    if (Drawn_Before(Copy_First_Move)) Draw_Copies();
    Moving_Copy_At(Shift, X, Y);
    if (Drawn_Now(Copy_First_Move)) Draw_Copies();
}

void Move_Point(int Shift, float X, float Y) {
    Canvas_Xor_Pen();
    if (Drawn_Before(Copy_First_Move)) Draw_Copies();
    Grip_Offset(Shift, X, Y);
    for (int i = 1; i <= Sel_Count; ++i) {
        const int n = Copy_Points(i);
        for (int j = 1; j <= n; ++j) {
            const float w = PtMove_Mid == 1 ? 0 : End_Move_Weight(i, j, n);
            Aux_X[i][j] = Piece_X[i][j] + w * Geo_X0;
            Aux_Y[i][j] = Piece_Y[i][j] + w * Geo_Y0;
        }
    }
    if (PtMove_Mid == 1 && Cur_Point >= 1 && Cur_Point <= Copy_Points(1)) {
        Aux_X[1][Cur_Point] += Geo_X0;
        Aux_Y[1][Cur_Point] += Geo_Y0;
    }
    Box_X1 = X;
    Box_Y1 = Y;
    if (Drawn_Now(Copy_First_Move)) {
        Draw_Copies();
        PtMove_Shown = 1;
    }
    if (Sel_Count == 1) {
        Moved_Line_Length();
        Length_Text_Set();
    }
}

void Move_Turn_Copy(class Form2& form, float X, float Y) {
    Rubber_On = 0;
    Canvas_Xor_Pen();
    if (Drawn_Before(Turn_First_Move)) Draw_Copies();
    Turn_Angle_To(X, Y);
    Angle_Arg = basic::Int(Rot_Angle * Degrees_Per_Radian);
    Rot_Angle = Angle_Arg / Degrees_Per_Radian;
    form.Text2.Text(" 角度 =" + basic::Str(Angle_Arg) + "度");
    Sel_Rotate_Work();
    if (Drawn_Now(Turn_First_Move)) Draw_Copies();
}

void Move_Vector_Text_Turn(class Form2& form, int Shift, float X, float Y) {
    Canvas_Xor_Pen();
    const bool shift = (Shift & Shift_Key) != 0, ctrl = (Shift & Ctrl_Key) != 0;
    if (!shift && !ctrl) {
        if (Drawn_Before(Turn_First_Move)) Draw_Copies();
        Turn_Angle_To(Geo_X0, Geo_Y0);
        form.Text2.Text(" 角度 =" + basic::Str(basic::Int(Rot_Angle * Degrees_Per_Radian * 100) / 100) + "度");
        Sel_Rotate_Work();
        if (Drawn_Now(Turn_First_Move)) Draw_Copies();
        return;
    }
    if (shift) {
        Rot_Angle = -Angle_Arg / Degrees_Per_Radian;
    } else {
        Geo_X0 = Pt_X1 - X;
        Geo_Y0 = Pt_Y1 - Y;
        Vec_Angle_Deg2();
        Rot_Angle = -Work_Val / Degrees_Per_Radian;
    }
    // The copy is shown at every move from the third on; an unchanged angle keeps it, except
    // at the third move, where it is drawn for the first time.
    const bool shown = Drawn_Before(Turn_First_Move);
    if (Rot_Angle != Angle_A || !shown) {
        if (shown) Draw_Copies();
        // The angle already covers the full turn: the mouse's side must not flip it.
        Box_Y2 = Pt_Y1;
        Box_Y3 = Pt_Y1;
        Sel_Rotate_Work();
        if (Drawn_Now(Turn_First_Move)) Draw_Copies();
    }
    Angle_A = Rot_Angle;
}

void Move_Pan(float X, float Y) {
    View_OffX = View_OffX - (Pan_X - X);
    View_OffY = View_OffY - (Pan_Y - Y);
    Move_Frame_Feedback();
}

void Move_Length_Label(float X, float Y) {
    Canvas_Xor_Pen();
    auto draw_label = [] {
        for (int k = 1; k <= Label_Points; ++k) {
            Work_X[k] = Aux_X[1][k];
            Work_Y[k] = Aux_Y[1][k];
        }
        Work_Count = Label_Points;
        Draw_Colour = Preview_Shape_Colour;
        Draw_Work_Poly();
    };
    if (Drawn_Before(1)) draw_label();
    const float dx = X - Box_X1, dy = Y - Box_Y1;
    for (int k = 1; k <= Label_Points; ++k) {
        Aux_X[1][k] += dx;
        Aux_Y[1][k] += dy;
    }
    Box_X1 = X;
    Box_Y1 = Y;
    draw_label();
}
