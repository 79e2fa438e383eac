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

// The last mouse position on the drafting canvas, in model units (set by the canvas handlers).
extern float Mouse_X, Mouse_Y;
extern float Base_X, Base_Y;     // point of the last pick

// ---- Argument and result registers of the commands ----
extern std::int16_t Arg_Line1, Arg_Point;
extern std::int16_t Src_Layer, Src_Line, Ref_Layer, Ref_Line;
extern float Cross_X, Cross_Y, Ext_X, Ext_Y;
extern float Len_A, Len_B, Len_Result, Path_Len, Dist_Arg;
extern std::int16_t Seg_Start;
extern double Angle_Work;        // radians
extern float Angle_Arg;          // degrees
extern float Seg_Angle, Rot_Angle;
extern float Offset_W;
extern std::int16_t Offset_Mode, Offset_Vertex;
extern float Arrow_Angle;
extern std::int16_t Work_Idx, Work_Int, Work_Flag;
extern float Work_Val;
extern float Val_A, Val_B, Tmp_E, Tmp_F;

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
extern std::int16_t Ctrl_Count;
extern float Ctrl_X[Ctrl_Capacity + 1], Ctrl_Y[Ctrl_Capacity + 1];
extern std::int16_t Curve_Count;
extern float Curve_X[Poly_Capacity + 1], Curve_Y[Poly_Capacity + 1];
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

// Model units per centimetre.
constexpr float Units_Per_Cm = 10000.0f;
