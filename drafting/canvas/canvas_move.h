// The mouse-move handler of the drafting canvas and its preview blocks. Every move converts
// the mouse point to model units, counts the move and runs the blocks in a fixed order; each
// block applies only when the flag or command a press armed says so. Previews are drawn with
// the XOR pen: drawing a shape twice removes it, so a block redraws the previous move's shape
// (erasing it) before drawing the new one, from the move given by Drag_Count on. X and Y are
// model units; the Shift argument carries the event's bits (1 Shift, 2 Ctrl).
#pragma once

class Form2;

// The whole move: the frame, then every block in order. Pens are back to copy afterwards.
void Canvas_Move(class Form2& form, int Button, int Shift, float X, float Y);

// Frame: a view scale of 0 becomes 1; X, Y (canvas units) become model units; Drag_Count + 1,
// held at 32,767. Writes Scale_H (1), View_Scale, Mouse_X/Y, Wheel_X/Y, Drag_Count.
void Move_Frame(float& X, float& Y);

// Block 1, the text under the mouse ("MouseMoveでテキストを読む"): highlighted, its text and
// height (mm) in the text panel. Reads layer 1; writes Arg_Line1, Ref_Line, Cur_Layer, Cur_Line,
// Draw_Colour, Form2.info, Form2.Text_Txt変更, Form2.Text4 and what MouseMove_Text writes.
void Move_Text_Read(class Form2& form);
// Block 2, straight rubber band (Rubber_On = -1): the end point, snapped to eight directions
// with Shift or near the axes with the orthogonal box ticked, the band, the distance and the
// angle. Reads Pt_X1/Y1, Cmd_Name, Drag_Count, Form2.Chec直交, Unit_Factor, Units_Per_Cm,
// Unit_Label; writes Pt_X2/Y2, Geo_X0/Y0 (left holding the end point), Work_Val, Angle_Arg, Angle_Deg, Min_Dist,
// Len_Result, Str_Slots(1), Form2.Text1, Form2.Text2, Form2.Text度分秒, the work polyline.
void Move_Rubber_Band(class Form2& form, int Shift, float X, float Y);
// Block 3, rectangle (Rubber_Rect = -1) from Box_X1/Y1 to the mouse. Writes Box_X2/Y2,
// Geo_X1..Geo_Y2 and what Rect_Size_Caption writes.
void Move_Rubber_Rect(float X, float Y);
// Block 4, rectangle of the typed size ("四角形" with Text1 > 0), centred on the mouse or,
// at Click_Step 1, on a corner or the centre of the grip point. Reads Form2.Text1/Text2,
// Click_Step, Grip_X/Y, Pick_Base, View_Scale; writes Len_A, Len_B, Box_X1..Box_Y4,
// Input_Raw, Input_Model, Geo_X1..Geo_Y2. A size the strip refuses shows nothing.
void Move_Typed_Rect(class Form2& form, float X, float Y);
// Len_A, Len_B := the width and height typed in Form2.Text1 and Text2 in model units (a square
// without a height), read through Strip_Length, which refuses a size outside the drawing's
// world. Writes also Input_Raw, Input_Model.
void Typed_Rect_Size(const class Form2& form);
// Block 5, circle (Rubber_Circle = -1) around Pt_X0/Y0 through the mouse. Writes Radius,
// Prev_Radius, Min_Dist, Marker_X/Y and what Rect_Size_Caption writes.
void Move_Rubber_Circle(float X, float Y);
// The typed circle's sizes ("ボタン関係", "円", "円周指定円") in model units: across, from the
// upper box (a circumference divided by pi), and down, from the lower box for an ellipse of
// "円" (0 otherwise); read through the strip's readers, which refuse (basic::Box_Refused) a
// value outside the drawing's world. Reads Form2.Text1/Text2, Cmd_Name, Shape_Kind; writes
// Input_Raw, Input_Model.
struct Typed_Circle {
    float across = 0, down = 0;
};
Typed_Circle Typed_Circle_Boxes();
// Block 6, circle or ellipse of the typed size around the mouse; the circle tool's press builds
// its shape from the Radius, Scale_V and Val_A left here. A size the strip refuses shows
// nothing. Reads F_設定.Cmb径 and what Typed_Circle_Boxes reads; writes Input_Raw, Input_Model,
// Val_A, Val_B, Radius, Scale_V, Box_X1/Y1, Marker_X/Y, Form2.info.
void Move_Typed_Circle(class Form2& form, float X, float Y);
// Block 7, the continuous measuring tool ("Tallimo"): the line under the mouse highlighted
// with its length or radius. Writes Arg_Line1, the hit registers and what the captions write.
void Move_Measure_Line(class Form2& form);
// Blocks 8, 9 and 10, the rectangle of the idle-click selection, the zoom box and the
// menu-button box (Pack_Drag = 1, by Menu_State). The first two keep the screen's
// proportions when dragged right and down and then move X, Y to the constrained corner.
// Writes Geo_X1..Geo_Y2 (the rectangle drawn), Box_X2/Y2 in the proportional case.
void Move_Menu_Box(float& X, float& Y);
// Block 11, moving copy (Placing = -1) of the stored copy Piece_X/Y, displaced by the mouse
// from the grip point. Reads Grip_X/Y, Sel_Count, Aux_Count, Piece_X/Y, Place_Fixed_Y,
// Place_Offset_Y; writes Geo_X0/Y0, Aux_X/Y.
void Move_Copy(int Shift, float X, float Y);
// The computation of block 11 alone, nothing drawn: the stored copy displaced by the offset of
// (X, Y) from the grip point (Shift keeping the larger component) into the auxiliary
// polylines. Reads and writes what Move_Copy does, and sets Piece_Copy_Moved.
void Moving_Copy_At(int Shift, float X, float Y);
// Block 12, point move (PtMove_Mid or PtMove_End = 1): the moved point and the lines that
// follow it. Reads Grip_X/Y, Sel_Count, Aux_Count, Piece_X/Y, Piece_Attr slot 3, Cur_Point;
// writes Geo_X0/Y0, Aux_X/Y, Box_X1/Y1, Len_Result and what Length_Text_Set writes.
void Move_Point(int Shift, float X, float Y);
// Block 13, pan (Middle_Drag = -1, or mode 112 with Pan_Drag = 1): the model point grabbed at
// the press stays under the mouse. Reads Pan_X/Y; writes View_OffX/Y; redraws in quick form.
void Move_Pan(float X, float Y);
// Block 14, the turned copy of the selection (Stamp_Track = -1) about the centre Pt_X1/Y1:
// the angle between the direction to the right and the mouse, in whole degrees, shown in
// Form2.Text2; the copy in the auxiliary polylines from move 3 on. Writes Rubber_On (0),
// Box_X1..Box_Y3, Geo_X1..Geo_Y2, Rot_Angle, Angle_Arg, Aux_Count, Aux_X/Y, Form2.Text2.
void Move_Turn_Copy(class Form2& form, float X, float Y);
// Block 15, the turned copy of a vector text being stamped (Cmd_Name = "ベクトル文字") about
// the centre Pt_X1/Y1. With Ctrl (no Shift) the direction from the mouse to the centre, with
// Shift the snapped Angle_Arg of block 2, both negated, turn the copy when they differ from
// Angle_A (then kept in Angle_A); with neither, the angle between the direction to the right
// and block 2's target Geo_X0/Y0 turns it at every move and is shown in Form2.Text2. The copy
// is in the auxiliary polylines from move 3 on. Reads Pt_X1/Y1, Geo_X0/Y0, Angle_Arg,
// Angle_A; writes Rot_Angle, Angle_A, Box_X1..Box_Y3, Geo_X0..Geo_Y2, Work_Val, Angle_Arg,
// Aux_Count, Aux_X/Y, Form2.Text2.
void Move_Vector_Text_Turn(class Form2& form, int Shift, float X, float Y);
// Block 16, the six-point label of the line-length annotation (Move_Track = 1), aux
// polyline 1, moved by the mouse's displacement since the last move. Writes Aux_X/Y(1),
// Box_X1/Y1, the work polyline.
void Move_Length_Label(float X, float Y);
// Block 17, the box of the text stamp (mode 9200 with Text_Pending = -1): the size of the
// text of Form2.Text3 at the height of Form2.Text5. Reads Stamp_Align; writes Val_A, Val_B,
// Box_X3..Box_Y4 (the box drawn), Geo_X1..Geo_Y2.
void Move_Stamp_Box(class Form2& form, float X, float Y);
// Block 18, the dimension of the leader tools (LineEnd_Track not 0): XOR pen, Ref_Line =
// Cur_Line, then Leader_Dim_Track.
void Move_Leader_Dim();
// Block 19, the arc and the label box of the angle annotation (Arc_Track = 1). Reads
// Pt_X0/Y0, Arc_Rec, Decimal_Scale; writes Radius2, Prev_Radius, Angle_A, Angle_B, Param_T,
// Dms_Seconds, Dms_Fraction (the previous arc), Seg_X1..Seg_Y2, Ctrl_X/Y 1..4, Curve_X/Y,
// Draw_Target, Str_Slots(1), Marker_X/Y, Radius, Val_A, Val_B, the work polyline.
void Move_Angle_Arc(float X, float Y);
// Block 20, the guidance of the selection-rectangle gesture: the meaning of the drag
// direction in colour. Reads Box_X1/Y1, Cmd_Name; writes Draw_Target, Form2.info.
void Move_Gesture_Guidance(class Form2& form, float X, float Y);
