// The tool modes of the drafting canvas: the value of Tool_Mode selects what a press on the
// canvas does. Menus, palettes and keys set a mode; the canvas handlers dispatch on it.
#pragma once

#include <algorithm>

#include "app/tool_state.h"

constexpr Tool_Mode_Id Mode_Idle = 0;
constexpr Tool_Mode_Id Mode_Add_Point = 1;
constexpr Tool_Mode_Id Mode_Move_Copy = 2;
constexpr Tool_Mode_Id Mode_Armhole_Curve = 3;
constexpr Tool_Mode_Id Mode_Line = 4;
constexpr Tool_Mode_Id Mode_Polyline = 5;
constexpr Tool_Mode_Id Mode_Grade_End = 10;
constexpr Tool_Mode_Id Mode_Cross_Notch_Mid = 11;
constexpr Tool_Mode_Id Mode_Grade_Slash = 12;
constexpr Tool_Mode_Id Mode_Scale_Sel = 13;
constexpr Tool_Mode_Id Mode_Arrow_Ease = 14;
constexpr Tool_Mode_Id Mode_Smooth1 = 15;
constexpr Tool_Mode_Id Mode_Smooth2 = 16;
constexpr Tool_Mode_Id Mode_Delete = 17;
constexpr Tool_Mode_Id Mode_Box_Select = 18;
constexpr Tool_Mode_Id Mode_Part_Box = 19;
constexpr Tool_Mode_Id Mode_Group_Slant = 20;
constexpr Tool_Mode_Id Mode_Group_Move = 21;
constexpr Tool_Mode_Id Mode_Marking_Move = 22;
constexpr Tool_Mode_Id Mode_Group_Rotate = 23;
constexpr Tool_Mode_Id Mode_Mirror = 24;
constexpr Tool_Mode_Id Mode_Parallel = 25;
constexpr Tool_Mode_Id Mode_Text_Edit = 26;
constexpr Tool_Mode_Id Mode_Size_Measure1 = 27;
constexpr Tool_Mode_Id Mode_Size_Measure2 = 28;
constexpr Tool_Mode_Id Mode_Rectangle = 30;
constexpr Tool_Mode_Id Mode_Import_Place = 32;
constexpr Tool_Mode_Id Mode_Point_Delete = 33;
constexpr Tool_Mode_Id Mode_Point_Split = 34;
constexpr Tool_Mode_Id Mode_Join = 35;
constexpr Tool_Mode_Id Mode_To_Front = 38;
constexpr Tool_Mode_Id Mode_Rotate = 39;
constexpr Tool_Mode_Id Mode_Divide = 40;
constexpr Tool_Mode_Id Mode_Part_Delete = 45;
constexpr Tool_Mode_Id Mode_Colour_Pick = 46;
constexpr Tool_Mode_Id Mode_Symbol_2Pt = 48;
constexpr Tool_Mode_Id Mode_Part_Flip = 50;
constexpr Tool_Mode_Id Mode_Part_Fold = 51;
constexpr Tool_Mode_Id Mode_Part_For_Finish = 52;
constexpr Tool_Mode_Id Mode_Group_Line_Type = 55;
constexpr Tool_Mode_Id Mode_Measure_XY = 56;
constexpr Tool_Mode_Id Mode_Measure_2Pt = 57;
constexpr Tool_Mode_Id Mode_Measure_On_Line = 58;
constexpr Tool_Mode_Id Mode_Measure_Angle3 = 59;
constexpr Tool_Mode_Id Mode_Measure_Pt_Line = 60;
constexpr Tool_Mode_Id Mode_Measure_Angle2 = 62;
constexpr Tool_Mode_Id Mode_Measure_Diff = 64;
constexpr Tool_Mode_Id Mode_Measure_Ratio = 65;
constexpr Tool_Mode_Id Mode_Corner_Mark = 68;
constexpr Tool_Mode_Id Mode_SA_Line_Move = 69;
constexpr Tool_Mode_Id Mode_Arc3 = 70;
constexpr Tool_Mode_Id Mode_Similar_Line = 71;
constexpr Tool_Mode_Id Mode_Dart_End = 72;
constexpr Tool_Mode_Id Mode_Length_Match = 75;
constexpr Tool_Mode_Id Mode_Scale_To_Size = 78;
constexpr Tool_Mode_Id Mode_Dart = 80;
constexpr Tool_Mode_Id Mode_Fabric_Class = 82;
constexpr Tool_Mode_Id Mode_Part_Capture = 84;
constexpr Tool_Mode_Id Mode_Batch_Capture = 85;
constexpr Tool_Mode_Id Mode_Part_Separate = 86;
constexpr Tool_Mode_Id Mode_Height_Align = 88;
constexpr Tool_Mode_Id Mode_Height_Align_Group = 89;
constexpr Tool_Mode_Id Mode_Logo_Place = 90;
constexpr Tool_Mode_Id Mode_Plot_Range = 96;
constexpr Tool_Mode_Id Mode_Print_Layout = 97;
constexpr Tool_Mode_Id Mode_Print_Page3 = 98;
constexpr Tool_Mode_Id Mode_Plot = 99;
constexpr Tool_Mode_Id Mode_Auto_Generator = 100;
constexpr Tool_Mode_Id Mode_Place_Piece = 101;
constexpr Tool_Mode_Id Mode_Item_No_Label = 102;
constexpr Tool_Mode_Id Mode_Place_Piece2 = 103;
constexpr Tool_Mode_Id Mode_Fold_Mark = 104;
constexpr Tool_Mode_Id Mode_Std_Curve = 105;
constexpr Tool_Mode_Id Mode_Length_Change = 110;
constexpr Tool_Mode_Id Mode_Pan = 112;
constexpr Tool_Mode_Id Mode_Point_Move = 113;
constexpr Tool_Mode_Id Mode_Multi_Point_Move = 115;
constexpr Tool_Mode_Id Mode_Slant = 116;
constexpr Tool_Mode_Id Mode_Hem_Fold = 120;
constexpr Tool_Mode_Id Mode_Collar_Take_Out = 123;
constexpr Tool_Mode_Id Mode_Collar_Store_Place = 124;
constexpr Tool_Mode_Id Mode_Symbol_Store_Place = 126;
constexpr Tool_Mode_Id Mode_Zoom_Box = 150;
constexpr Tool_Mode_Id Mode_Plot_Paper = 180;
constexpr Tool_Mode_Id Mode_Plot_Centronics = 182;
constexpr Tool_Mode_Id Mode_Facing = 190;
constexpr Tool_Mode_Id Mode_Frill = 195;
constexpr Tool_Mode_Id Mode_Grain_Line = 200;
constexpr Tool_Mode_Id Mode_Buttonhole = 240;
constexpr Tool_Mode_Id Mode_Circle = 1200;
constexpr Tool_Mode_Id Mode_Cross_Ellipse = 1202;
constexpr Tool_Mode_Id Mode_Cut_Extend = 1210;
constexpr Tool_Mode_Id Mode_Seam_Allowance_Outline = 1300;
constexpr Tool_Mode_Id Mode_Angle_Note = 1920;
constexpr Tool_Mode_Id Mode_Perpendicular2 = 1950;
constexpr Tool_Mode_Id Mode_Leader2 = 1960;
constexpr Tool_Mode_Id Mode_Leader1 = 1970;
constexpr Tool_Mode_Id Mode_Thin_Points = 2000;
constexpr Tool_Mode_Id Mode_Clean_Mid_Points = 2010;
constexpr Tool_Mode_Id Mode_Panel_Line = 3000;
constexpr Tool_Mode_Id Mode_Perpendicular1 = 3030;
constexpr Tool_Mode_Id Mode_Slash_Spread = 3032;
constexpr Tool_Mode_Id Mode_Butt = 3035;
constexpr Tool_Mode_Id Mode_Hem_Flare = 3038;
constexpr Tool_Mode_Id Mode_Join_Fix = 3040;
constexpr Tool_Mode_Id Mode_Cut_Extend_Chain = 3046;
constexpr Tool_Mode_Id Mode_Intersection = 3047;
constexpr Tool_Mode_Id Mode_Line_Swap = 3048;
constexpr Tool_Mode_Id Mode_Point_Mark = 3050;
constexpr Tool_Mode_Id Mode_Slit = 4050;
constexpr Tool_Mode_Id Mode_Pick = 4060;
// The rough cut of parts row 18 (a number of its own, beside the part tools).
constexpr Tool_Mode_Id Mode_Rough_Cut = 4070;
constexpr Tool_Mode_Id Mode_Length_Note = 8000;
constexpr Tool_Mode_Id Mode_Real_Size = 8200;
constexpr Tool_Mode_Id Mode_Text_Stamp = 9200;
constexpr Tool_Mode_Id Mode_Vector_Text = 9220;
constexpr Tool_Mode_Id Mode_Vector_Text_End = 9230;
constexpr Tool_Mode_Id Mode_Halt = 9999;
constexpr Tool_Mode_Id Mode_Tip_Align = 10000;
constexpr Tool_Mode_Id Mode_Rotate_Sel2 = 10001;

// The modes in which a handed-over piece follows the mouse until a click drops it into the
// drawing: a generator's piece, the page-order table or a button-hole group on a point (101), the
// product label (102), the button-hole group laid onto a line (103), a collar (124) or a figure
// (126) taken out of a storage box, a mark of the marks palette (240). While one of them runs the
// selection registers hold the piece, never lines the user chose (Tool_Mode_Register).
inline constexpr Tool_Mode_Id Piece_Placing_Modes[] = {Mode_Place_Piece,        Mode_Item_No_Label,
                                                       Mode_Place_Piece2,       Mode_Collar_Store_Place,
                                                       Mode_Symbol_Store_Place, Mode_Buttonhole};

constexpr bool Is_Piece_Placing_Mode(Tool_Mode_Id mode) {
    return std::ranges::find(Piece_Placing_Modes, mode) != std::end(Piece_Placing_Modes);
}
