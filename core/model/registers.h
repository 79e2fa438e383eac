// The shared registers through which the shared module's procedures take their operands and
// leave their results. Single precision, model units, unless stated. A value is valid only
// until the next call that writes the same register; no procedure saves a register it uses.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/tables.h"

// ---- Geo_Registers: a vector (X0, Y0), segment 1 (P1-P2), segment 2 (P3-P4), result ----
extern float Geo_X0, Geo_Y0, Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, Geo_X3, Geo_Y3, Geo_X4, Geo_Y4;
extern float Geo_RX, Geo_RY;

// ---- Point_Registers: the picked points P0..P4 of the running command ----
extern float Pt_X0, Pt_Y0, Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Pt_X3, Pt_Y3, Pt_X4, Pt_Y4;

// ---- Box_Registers: bounding boxes and drag points ----
extern float Box_X1, Box_Y1, Box_X2, Box_Y2, Box_X3, Box_Y3, Box_X4, Box_Y4;

// ---- Hit_Record: the result of the last hit test; the element every command works on ----
extern std::string Hit_Kind;     // "内部線" (line table) or "外周線" (outline item)
extern std::int16_t Cur_Layer;
extern std::int16_t Cur_Line;
extern std::int16_t Cur_Point;
extern std::int16_t Cur_Seg;
extern std::int16_t Hit_Attr;    // curve flag of the hit element
extern std::int16_t Hit_Point;
extern std::int16_t Hit_Found;   // -1 found, 0 not
extern float Min_Dist;
extern std::int16_t Cand_Count;  // candidates of the last point capture; pickers set 0
// Which end of a picked line must become its start: "ヒット側を始点にする",
// "ヒット側を終点にする"; "入替え中" after a picker reversed the traces.
extern std::string Hit_End_Mode;
extern float Circle_CX, Circle_CY;  // nearest point on the line hit by Pick_Line3

// Point capture on (1) or off (0); the start-up sets 1, the capture check box toggles it.
extern std::int16_t Snap_On;

// The last mouse position on the drafting canvas, in model units (set by the canvas handlers).
extern float Mouse_X, Mouse_Y;
extern float Base_X, Base_Y;     // point of the last pick

// ---- Argument and result registers of the commands ----
extern std::int16_t Arg_Line1, Arg_Point;
extern std::int16_t Src_Layer, Src_Line, Ref_Layer, Ref_Line;
extern float Cross_X, Cross_Y, Ext_X, Ext_Y;
extern float Len_A, Len_B, Path_Len, Dist_Arg;
extern double Len_Result;        // a summed length (curve length, line length)
extern std::int16_t Seg_Start;
extern double Angle_Work;        // direction of (Geo_X0, Geo_Y0), radians, 0 .. 2 pi
extern double Angle_Arg;         // degrees (360 minus the direction), or an angle argument
extern double Angle_Deg;         // 2 pi minus the direction, degrees to 1/10000
extern double Seg_Angle;         // radians: 2 pi minus the direction, or a segment's slope
extern double Seg_Angle_Plus;    // Seg_Angle plus Arrow_Angle, radians
extern double Rot_Angle;         // angle at the middle of three points, radians, 0 .. pi
extern float Offset_W;
extern std::int16_t Offset_Mode, Offset_Vertex;
extern float Arrow_Angle;        // degrees
extern std::int16_t Work_Idx, Work_Int, Work_Flag;
// Loop and argument registers that routines share for a layer, a line and a point index.
extern std::int16_t Idx_Layer, Idx_Line, Idx_Point;
extern float Work_Val;
extern float Val_A, Val_B, Val_E, Tmp_A, Tmp_E, Tmp_F;
// Tmp_B: the smoothing's middle weight; Tmp_C: its last weight and the arc's middle angle;
// Tmp_B, Tmp_C, Tmp_G also the line coefficients of the generators' intersections.
extern float Tmp_B, Tmp_C, Tmp_G;
// Segments of the last arc or ellipse (the two-piece collars set 10).
extern std::int16_t Div_Count;
// Scale factor of the similar line (target chord / template chord) and of collar 1's stand.
extern double Gen_Factor;
extern std::int16_t Work_Int2;   // scratch; the command reset sets 0
// The running command's chosen sub-tool or menu entry ("" = none) and its step (0 = waiting
// for the first click); the tool state owns their meaning.
extern std::string Tool_Name;
extern std::int16_t Click_Step;
// Centre (model units) and radius of circles, arcs, ellipses and markers; also the found
// point of a line search.
extern float Marker_X, Marker_Y, Radius;
// A point worked out for the caller: a thumbnail cell's origin, the end a thinning kept.
extern float Calc_X, Calc_Y;
// Entry 0: distance of the third capture candidate from the mouse; entries 0 and 1 also the
// distances of a line's two ends from a point.
extern float Len_C[2];
extern float Dot_Prod;           // projection numerator of the nearest-point searches
// Start and end of the segment being offset, and the bounds it leaves behind.
extern float Seg_X1, Seg_Y1, Seg_X2, Seg_Y2;
extern float Sel_Xmin, Sel_Ymin, Sel_Xmax, Sel_Ymax;
extern std::int16_t Sel_Count2;  // candidate polylines of the offset side choice
// General text slots; slot 0 receives the parallel-lines text of Line_Intersect.
constexpr int Str_Slot_Count = 4;
extern std::string Str_Slots[Str_Slot_Count];

// ---- Sel_State: indices of distinct lines of Cur_Layer in entries 1..Sel_Count ----
extern std::int16_t Sel_Count;
extern std::int16_t Sel_List[Line_Capacity + 1];

// ---- Group registers ----
extern float Group_Value;        // group value given to new lines
extern std::string Group_Id;
extern std::int16_t Id_Digits[10];

// ---- Polyline_Buffer ----
constexpr int Poly_Capacity = 330;   // points of a work, trace, curve or output polyline
constexpr int Ctrl_Capacity = 120;   // control points
constexpr int Off_Poly_Count = 11;   // trace polylines 0..10
constexpr int Path_Poly_Count = 4;   // work paths 0..3

extern std::int16_t Off_Count[Off_Poly_Count];
extern float Off_X[Off_Poly_Count][Poly_Capacity + 1];
extern float Off_Y[Off_Poly_Count][Poly_Capacity + 1];
extern std::int16_t Path_Count[Path_Poly_Count];
extern float Path_X[Path_Poly_Count][Poly_Capacity + 1];
extern float Path_Y[Path_Poly_Count][Poly_Capacity + 1];
// Auxiliary polylines: one of up to 330 points per line slot.
extern std::int16_t Aux_Count[Line_Capacity + 1];
extern float Aux_X[Line_Capacity + 1][Poly_Capacity + 1];
extern float Aux_Y[Line_Capacity + 1][Poly_Capacity + 1];
extern std::int16_t Ctrl_Count;  // index of the last control point (the number of spans)
extern float Ctrl_X[Ctrl_Capacity + 1], Ctrl_Y[Ctrl_Capacity + 1];
extern std::int16_t Curve_Count;
extern float Curve_X[Poly_Capacity + 1], Curve_Y[Poly_Capacity + 1];
// Work polyline: rubber bands and curves drawn by Draw_Work_Poly.
extern std::int16_t Work_Count;
extern float Work_X[Poly_Capacity + 1], Work_Y[Poly_Capacity + 1];
// Output polyline sent to the plotter or the DXF writer.
extern std::int16_t Plot_Count;
extern float Plot_X[Poly_Capacity + 1], Plot_Y[Poly_Capacity + 1];
// Direction polylines 0..1: copies of a line or its curve for arrowheads and branches.
constexpr int Dir_Poly_Count = 2;
extern std::int16_t Dir_Count[Dir_Poly_Count];
extern float Dir_X[Dir_Poly_Count][Poly_Capacity + 1];
extern float Dir_Y[Dir_Poly_Count][Poly_Capacity + 1];

// ---- Registers of the curve procedures ----
extern std::int16_t Curve_Len_Req;  // 1: the spline sums the length and Spline_Curve draws nothing
extern std::string Draw_Target;     // "プリンター": curves are evaluated, not drawn
extern float Param_T;               // curve parameter that ended the last span
extern float Spl_X, Spl_Y, Spl_PrevX, Spl_PrevY;  // last evaluated curve point
extern std::int16_t Kept_Npts;      // points kept by Curve_Length
extern float OffSeg_X1[Poly_Capacity + 1], OffSeg_Y1[Poly_Capacity + 1];
extern float OffSeg_X2[Poly_Capacity + 1], OffSeg_Y2[Poly_Capacity + 1];
extern float OffSeg_X3[Poly_Capacity + 1], OffSeg_Y3[Poly_Capacity + 1];
extern float OffSeg_X4[Poly_Capacity + 1], OffSeg_Y4[Poly_Capacity + 1];

// ---- Piece_Buffer: the generated piece handed from a generator window ----
extern float Piece_X[Line_Capacity + 1][Point_Capacity + 1];
extern float Piece_Y[Line_Capacity + 1][Point_Capacity + 1];
extern std::int16_t Piece_Npts[Line_Capacity + 1];
extern std::int16_t Piece_Attr[Line_Capacity + 1][7];
extern float Piece_Group[Line_Capacity + 1];
extern std::string Piece_Name[Line_Capacity + 1];

// ---- Registers written above the ground floor and read by its routines ----
// View_State (all zero at start-up), written by the view's zooms: canvas x = (X + View_OffX) x
// View_Scale, canvas y = (Y + View_OffY) x View_Scale.
extern float View_Scale;   // canvas units per model unit
extern float View_OffX;    // model units added to X before scaling
extern float View_OffY;    // model units added to Y before scaling
// Capture constant of point capture and line picking: always 5125 (set by the start-up layouts).
extern float Pick_Base;
using Cmd_Text = std::string;
extern Cmd_Text Cmd_Name;        // running command, compared for equality; "" = none
extern std::string Msg_Text;     // the message Info_Msg shows; also the bare file name
// Scratch of the segment tests against a rectangle: the end codes of the last pass and the
// last code computed (the point capture leaves its nearest kind in Clip_Out).
extern std::int16_t Range_From, Range_To, Clip_Out;

// Model units per centimetre.
constexpr float Units_Per_Cm = 10000.0f;
