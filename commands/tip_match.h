// Tip matching ("先端合わせ"): the work paths of two picked lines, reaching far beyond both
// ends, and the edit that brings one picked line to their crossing, extending an end or cutting
// the line there and keeping one part.
#pragma once

#include <cstdint>

#include "core/model/tables.h"

// Point counts of the lines held in the piece buffer (Piece_X/Piece_Y), one entry per line.
extern std::int16_t Idx_List[Line_Capacity + 1];
// Squared length of the segment of the last nearest-point search.
extern float Len_Sq;

// Whether trace polyline 0 (the last pick's points) begins with the n >= 1 points xs/ys
// (1..n): the test of a second pick against the first pick's points.
bool Trace_Begins_With(const float* xs, const float* ys, int n);

// Pushes the first and the last point of work path p `reach` units out along its end segments.
// Writes the path, Dist_Arg and what Path_End_Push writes.
void Path_Ends_Push(int p, float reach);

// Work path Work_Idx (1..3) := the picked line's evaluated curve (trace polyline 1 when it holds
// points, else its points in trace polyline 0; at most 328 of them) with one point before and
// one after, 80,000 units out along the end segments for Tool_Name "縫い代の先端合わせ" and
// 5,000,000 units otherwise. Reads Work_Idx, Off_Count, Off_X/Y, Tool_Name; writes the path,
// Dist_Arg, Geo_X1..Geo_Y2, Geo_RX/RY, Ext_X/Y.
void Tip_Path_Build();

// Work_Flag := 1 when the crossing (Found_X, Found_Y) lies more than 10 units from both end
// points of line Sel_List(Work_Idx) of Cur_Layer, else 0; Pt_X0/Pt_Y0 := the crossing.
void Point_On_Line_Test();

// Brings line Sel_List(w) of Cur_Layer (w = Work_Idx) to the crossing: its first point when the
// crossing lies on the extension before its start ("始点を延長"), its last point when on the
// extension after its end ("終点を延長"), otherwise "分割": the line as picked (piece-buffer line
// w, Idx_List(w) points) is cut at its segment nearest the crossing, the crossing inserted, and
// keeps the part nearest the click (OffSeg_X3/Y3(w)) for Tip_Nearest -1, the part farthest from
// it otherwise; a kept part of fewer than 3 points is straight. Reads Work_Idx, path w,
// Found_X/Y, Sel_List, Cur_Layer, Idx_List, Piece_X/Y, OffSeg_X3/Y3, Tip_Nearest; writes the
// line's points, count and curve flag, Msg_Text, Cur_Seg, Min_Dist, Param_T, Dot_Prod, Len_Sq,
// Work_Val, Work_Int, Geo_RX/RY, trace polylines 1 and 2.
void Line_Extend_Split();

// Distance from (px, py) to the segment (ax, ay)-(bx, by): to the foot of the perpendicular when
// it falls inside, else to the nearer end; a segment of zero length counts as its point B.
// Writes Param_T, Dot_Prod, Len_Sq, Geo_RX/RY (the nearest point).
float Seg_Distance(float px, float py, float ax, float ay, float bx, float by);
