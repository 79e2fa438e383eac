// Moving, copying, turning and scaling the selected lines (Sel_List of Cur_Layer).
#pragma once

#include <cstdint>

// A turn by an angle (radians, from +X towards +Y) about (cx, cy): Apply turns one point,
// the offsets from the centre in double precision.
struct Turn {
    double cos_a, sin_a;
    float cx, cy;
    void Apply(float& x, float& y) const {
        const double dx = x - cx, dy = y - cy;
        x = static_cast<float>(cx + dx * cos_a - dy * sin_a);
        y = static_cast<float>(cy + dy * cos_a + dx * sin_a);
    }
};
Turn Turn_About(double angle, float cx, float cy);

// Layer that moved or copied lines go to (Src_Layer is the layer they come from).
extern std::int16_t Dst_Layer;
// Point of the first click of a tool (the grip of a move, the centre of a typed turn), model
// units; the canvas sets it.
extern float Grip_X, Grip_Y;

// Puts the selected lines of a move, copy, mirrored copy ("パーツ反転コピー"), flipped move
// ("Move中の反転") or import ("他図取り込み", from layer 2) into Dst_Layer, displaced by
// Delta_X/Y (the two mirrored roads take their points from the auxiliary polylines); a copy
// under "Grup移動" becomes one new part of the first line's fabric class. A copy, or a move
// between layers, that would pass 3,000 lines is refused with a message box.
// Reads Sel_Count, Sel_List, Src_Layer, Dst_Layer, Delta_X/Y, Mouse_X/Y, Move_Angle,
// Copy_Mode, Mode_Name, Cmd_Name, Hit_Found, Box_X1/Y1, Aux_X/Y; writes layer 0, the source
// and destination line tables, Group_Id, Id_Digits, Str_Buf, Base_X/Y, Move_Angle (0),
// Sel_Count (0), Cur_Layer (Dst_Layer), Cur_Line; for an import also Layer_Count and Mode_Name
// (an import is no open: the drawing keeps its identity). Undo snapshots around the change; a
// full redraw (the fitted view for an import).
void Parts_Paste();

// Turns the selection by Angle_Arg (radians) about (Box_X3, Box_Y3); the caller redraws.
// Reads Cur_Layer, Sel_Count, Sel_List; writes their points; two undo snapshots.
void Sel_Rotate();
// Turns each point of the selection about the point of its own X on the line Y = Grip_Y by
// Angle_Arg: heights above that line shrink by cos a, points slide by height x sin a.
// Reads Cur_Layer, Sel_Count, Sel_List, Grip_Y; writes their points, Geo_X0/Y0; two undo
// snapshots; draws the selection.
void Sel_Rotate2();
// The preview of a turn: auxiliary polyline i = selected line i turned about (Pt_X1, Pt_Y1)
// by Rot_Angle, the other way when the mouse (Box_Y3) is above the centre (Box_Y2).
// Reads Cur_Layer, Sel_Count, Sel_List, Rot_Angle, Pt_X1/Y1, Box_Y2, Box_Y3; writes
// Aux_Count, Aux_X, Aux_Y 1..Sel_Count.
void Sel_Rotate_Work();
// Scales the selection about the mouse point by the factors of the upper (across) and lower
// (down; the upper when empty or 0) entry boxes. Reads Form2.Text1/Text2, Mouse_X/Y,
// Cur_Layer, Sel_Count, Sel_List; writes their points, Scale_H, Scale_V, Base_X/Y, Aux_Count;
// two undo snapshots; draws the selection.
void Sel_Scale();
// Scales the selection about the mouse point so that a line of length Len_Result (model
// units) becomes as long as the upper box says across and the lower box down (cm; 1 keeps
// that direction, empty or 0 copies the upper). A length of 0 changes nothing.
// Reads and writes what Sel_Scale does, and Len_Result.
void Sel_Scale_To_Size();
