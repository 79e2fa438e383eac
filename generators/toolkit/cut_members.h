// Points along the generators' construction lines and cuts of polylines: the point at a
// distance from a vertex or at a length along a polyline, a point beyond a segment's start,
// and a polyline cut in two at a length or where another path crosses it.
//
// A target length at or beyond the whole path takes the last segment, so the point lies on its
// extension at the remaining distance. Failures (a zero-length step without a substitute, an
// index outside the polyline, too many control points) throw Toolkit_Error.
#pragma once

#include <cstdint>

#include "generators/toolkit/intersection_members.h"

class Cut_Members : public Intersection_Members {
public:
    float Eri_Cut_Len = 0;                  // target length of the collar window's cuts (cm)
    float Eri_Start_X = 0, Eri_Start_Y = 0;  // copy of the last 始点を伸ばす result
    float Req_Length = 0;                   // the block window's target length
    std::int16_t Seg_Index = 0;             // the block window's segment index

    // The point Dist_Arg from vertex Idx_Point of auxiliary polyline 0 towards the next one
    // (a zero step in X taken as 1e-8). Writes Geo_RX/RY, Val_A, Val_B, Min_Dist.
    void DLX直線上に距離指定の点を求める();
    // The same on generated-piece line Cur_Layer, without a substitute. Writes Geo_RX/RY.
    void LX直線上に距離指定の点を求める();
    // The point Eri_Cut_Len along auxiliary polyline 0. Writes Geo_RX/RY, Work_Idx (segment
    // before the point), Idx_Point, Cur_Point, Dist_Arg, Tmp_E, Tmp_F, Val_A, Val_B, Min_Dist.
    void DLX曲線上に距離指定の点を求める();
    // The block window's pair: the point Dist_Arg from vertex Idx_Point of polyline 0 (Geo_RX/RY
    // cleared first; writes Geo_RX/RY, Min_Dist), and the point Req_Length along polyline 0
    // (writes Geo_RX/RY, Seg_Index, Idx_Point, Cur_Point, Dist_Arg, Min_Dist). Neither touches
    // Val_A, Val_B, Tmp_E or Tmp_F.
    void Auto_DLX直線上に距離指定の点を求める();
    void Auto_DLX曲線上に距離指定の点を求める();
    // The point Dist_Arg beyond P1 away from P2, into Geo_RX/RY and Eri_Start_X/Y.
    void 始点を伸ばす();
    // Polyline 0 cut at Eri_Cut_Len (collar window) or Path_Len (two-piece sleeve window):
    // path 1 = the part up to the cut, path 2 = the rest. Writes Dist_Arg, Geo_RX/RY.
    void Auto_指定長で切断();
    // Path 0 (a curve when Cmd_Name is "曲線") cut at Path_Len, measured from its start under
    // Tool_Name "始点側を切断", else from its end. Writes polyline 0, paths 1 and 2, and for a
    // curve Ctrl and what Spline_Evaluate writes (a curve it cannot evaluate throws).
    void Auto_指定長で切断2();
    // Generated-piece line 1 cut at Val_E. Writes Path_Len, paths 1 and 2, Idx_Point,
    // Click_Step (segment before the cut), Len_Result (that segment's length), Dist_Arg, Geo_RX/RY.
    void 指定長で切断();
    // Path 2 cut where path 1 crosses it (a two-point path 1 as its whole line); path 3 gets
    // the part after the cut, Text2 says where. Writes paths 2 and 3, Cut_Found, Work_Val,
    // Work_Int (0), Work_Int2, Sel_Count, Geo_X0/Y0, Geo_X1..Geo_Y4, Geo_RX/RY (cm).
    void カーブの切断();

protected:
    using Intersection_Members::Intersection_Members;

private:
    void Point_At_Length(float target, std::int16_t& segment, float& before, float& total);
    void Cut_Polyline_0(float target);
};
