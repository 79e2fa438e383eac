// Point primitives of the geometry kernel: points at a distance along a segment, behind its
// start, along a work polyline or the scratch point table, at a path length, and on the
// perpendicular at a segment end. Operands and results are the shared registers; P1 =
// (Geo_X1, Geo_Y1), P2 = (Geo_X2, Geo_Y2), d = Dist_Arg, all in model units.
#pragma once

// The point at distance d from P1 towards P2 (beyond P2 for d > |P2 - P1|, behind P1 for d < 0).
// Reads Geo_X1..Geo_Y2, Dist_Arg; writes Geo_RX, Geo_RY (nothing when |P2 - P1| < 0.01).
void Pt_Along_Seg();
// The point at distance d from P1 on the side away from P2, also copied into Ext_X, Ext_Y.
// Reads Geo_X1..Geo_Y2, Dist_Arg; writes Geo_RX, Geo_RY, Ext_X, Ext_Y (nothing when < 0.01).
void Pt_Extend_Back();
// Moves point `end` of work path p d units out on the side away from its point `next`
// (Pt_Extend_Back); a coinciding neighbour leaves it where it is.
// Reads Dist_Arg, the path; writes the path point, Geo_X1..Geo_Y2, Geo_RX/RY, Ext_X/Y.
void Path_End_Push(int p, int end, int next);
// The point at distance d from vertex Seg_Start of auxiliary polyline 0 towards the next one.
// Reads Seg_Start, Dist_Arg, Aux_X/Aux_Y(0); writes Geo_RX, Geo_RY, Val_A, Val_B, Min_Dist.
void Pt_On_Work_Seg();
// The same on points Seg_Start and Seg_Start + 1 of piece line 1 (Piece_X/Piece_Y).
// Reads Seg_Start, Dist_Arg, piece line 1; writes Geo_RX, Geo_RY (nothing for coinciding points).
void Pt_On_Table_Seg();
// The point at path length Path_Len along auxiliary polyline 0 (Aux_Count(0) points).
// Reads Path_Len, Aux_*(0); writes Work_Idx, Seg_Start, Dist_Arg, Tmp_E, Tmp_F, Cur_Point and
// what Pt_On_Work_Seg writes. A length past the end lands on the last segment's extension.
void Pt_At_Length();
// The point at distance d on the perpendicular through P1 (Work_Flag 1, 2) or P2 (3, 4);
// 1 and 3 on the side of larger X. Reads Geo_X1..Geo_Y2, Dist_Arg, Work_Flag; writes Geo_RX, Geo_RY.
void Pt_Quadrant();
