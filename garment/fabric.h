// Fabric classes and fabric marking: a part's fabric class (the last two digits of its group
// value, also its drawing colour), the selection box and its orientation, the nearest
// obstacle in a strip (to push a dropped part against the parts laid out) and the fabric
// length inside the fabric frame (the line of kind 11 in layer 1).
#pragma once

#include <string>

// The chosen fabric-class code, two digits; "15" (outer fabric) until another is chosen.
extern std::string Fabric_Code;
// Direction fabric marking lays the parts: "Velk" (fabric length along Y) or "Zarn" (along X).
extern std::string Layout_Kind;
// X from which the fabric frame and the layout start; Y of the fabric edge dropped parts are
// pushed towards in the "Zarn" direction.
extern float Fabric_Left, Fabric_Top;
// Usable fabric width of the marker layout, model units (already halved for folded fabric).
extern float Fabric_Width;

// Tool mode 82: the clicked part of layer 1 gets a new group value, five new digits followed
// by Fabric_Code, and is drawn in the class colour, between two undo snapshots. A click that
// hits nothing, or hits a line of layer 2, changes no line.
// Reads Mouse_X/Y, Fabric_Code; writes Cur_Layer (1), Group_Value, Sel_List/Sel_Count (the
// part), Group_Id, Line_Group, Draw_Colour, Cur_Line, Fabric_Mode (0 at the end),
// Cmd_Name ("生地区分") and what Pick_Line2 writes.
void Fabric_Category();

// Box of the selected lines of layer 1 into Sel_Xmin..Sel_Ymax (1e8 / -1e8 when empty), the
// same into Geo_X1 (xmin), Geo_X2 (xmax), Geo_Y1 (ymin), Geo_Y2 (ymax), width and height into
// Geo_X0/Geo_Y0, Mode_Name "横長図形" when wider than high, else "縦長図形".
// Reads Sel_List/Sel_Count.
void Fabric_Marking_Orient();

// The nearest obstacle in the strip Sel_Xmin..Sel_Xmax by Sel_Ymin..Sel_Ymax: a zigzag of scan
// lines every 50,000 units, slanted by 1,000, is crossed with every segment of layer 1 (bounds
// inclusive). Pt_X0 = the largest crossing X (at least Fabric_Left), Pt_Y0 = the smallest
// crossing Y (100,000,000 when none). Reads Fabric_Left, layer 1; writes Pt_X0/Pt_Y0,
// Geo_X1..Geo_Y4, Cross_X/Cross_Y, Work_Val and what Line_Intersect writes.
void Fabric_Layout();

// The fabric length in whole centimetres (cut down) from the frame's start corner to the
// farthest point of a line inside the frame (widened by 10 units, which the whole-unit corners
// of the frame may fall short of the layout), along Y for "Velk", along X otherwise:
// Str_Buf = " 生地要尺 =" + Str(n) + "Cm"; Str_Buf empty without a frame.
// Reads Layout_Kind, layer 1; writes Str_Buf, Box_X1/Box_Y1 (start corner), Base_X/Base_Y (far
// corner), Geo_X0 or Geo_Y0 (n), Work_Flag (0).
void Fabric_Length();
