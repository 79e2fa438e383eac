// Moving points of lines: one point found by colour, a middle point alone, or the ends of up
// to ten lines that meet at the picked point, each line following with a share of the move
// that falls off towards its fixed far end; by a typed length and angle in one click, or by
// the canvas's mouse road with these routines. And the segment length of a yellow line.
#pragma once

#include <cstdint>

// A line end belongs to the picked point within this many units in X and in Y (a square).
constexpr float Join_Tolerance = 100;
// The most lines an end-point move takes along.
constexpr int Point_Move_Limit = 10;

// The point a move works on, with its line.
extern std::int16_t Ref_Point;

// The vertex nearest the mouse of the nearest line of layer 1 of the pick colour (kind below
// 7, curves along their evaluated curve, no distance limit, the later line on ties). With no
// colour chosen (Line_Colour 0) the pick colour becomes that of the line nearest the mouse.
// No such line: Cur_Line 0, Geo_RX/RY 0. Mode_Name "端点の処理" at a first or last point, else "".
// Reads Mouse_X/Y, Line_Colour, Pick_Colour, the line table; writes Pick_Colour, Cur_Layer (1),
// Cur_Line, Cur_Point, Geo_RX/RY, Mode_Name, Ref_Layer, Ref_Line, Ref_Point, Base_X/Y,
// Min_Dist, the curve buffer and what Pick_Line2 writes.
void Colour_Vertex_Snap();

// Whether the point Colour_Vertex_Snap found may move: a line was found, its kind is below 5
// and it is not a mark (slot 6 below 3). Reads Cur_Layer, Cur_Line, Cur_Point.
bool Picked_Point_Movable();

// The lines of Cur_Layer of the pick colour and a kind below `kind_below` (marks left alone)
// whose first or last point lies within Join_Tolerance of (Box_X1, Box_Y1), in table order, at
// most Point_Move_Limit, into Sel_List/Sel_Count. Reads Cur_Layer, Pick_Colour, Box_X1/Y1.
void Gather_Joined_Ends(int kind_below);

// Readies the lines Sel_List(1..Sel_Count) of Cur_Layer for an end-point move at (Box_X1,
// Box_Y1): erased from the canvas, each copied into trace j, auxiliary polyline j and piece
// line j with the moved end first (turn flag OffSeg_X1(j) 1 when reversed), its curve flag in
// Piece_Attr(j, 3). Reads Cur_Layer, Sel_List/Sel_Count, Box_X1/Y1; writes those copies,
// Off_Count, Aux_Count, Piece_Npts, OffSeg_X1(1..10).
void PtMove_Prep();

// Moves the prepared ends by (Geo_X0, Geo_Y0): point k of a line follows with 1 - r/D of the
// move (r its distance from the moved end, D the chord), or, for a line that is closed or
// bends back beyond its chord, with (n - k)/(n - 1); the far end stays. When any line would be
// shorter than 2,000 units nothing is written. Reads Ref_Layer, Sel_List/Sel_Count, the traces,
// Aux_Count, the turn flags, Geo_X0/Y0; writes the lines, auxiliary polylines and traces
// 1..Sel_Count, Val_A, Val_B, Work_Flag (1 when refused), Dist_Arg.
void PtMove_Dist();

// Copies line Ref_Line of Ref_Layer into auxiliary polyline 1 and piece line 1 (its curve flag
// into Piece_Attr(1, 3)) for a middle-point move. Writes Aux_Count(1), Piece_Npts(1).
void PtMove_Copy();

// Adds (Geo_X0, Geo_Y0) to point Ref_Point of line Ref_Line of Ref_Layer.
void PtMove_Apply();

// One click of "点移動 1" / "点移動 2" with a length in the upper box: the point found by
// Colour_Vertex_Snap moves by the typed length and angle (Line_By_Len_Angle); at an end point
// "点移動 2" takes along the ends of the pick colour's lines (kind below 5) that meet there,
// at most 10 in table order. Nothing for kind 5 or more or a mark line. One moved line shows
// its new length in the length box.
// Reads Cmd_Name, Form2.Text1, Form2.Text2, Mouse_X/Y and what Colour_Vertex_Snap reads;
// writes the moved lines, Sel_List/Sel_Count, Box_X1/Y1, Ref_*, Geo_X0/Y0, Delta_X/Y,
// Len_Result, Form2.Text送る; two undo snapshots around a move.
void PtMove_Typed();

// Gives segment Cur_Seg (1 or 2) of the three-point yellow line (colour 14) Cur_Line of
// Cur_Layer the length Dist_Arg: its outer end stays, the rest of the line shifts, and the
// line attached to the shifted end (exactly equal first point for segment 1, last point for
// segment 2) follows. Reads Cur_Layer, Cur_Line, Cur_Seg, Dist_Arg; writes the lines,
// auxiliary polyline 0, Seg_Start, Delta_X/Y, Geo_X0/Y0, Geo_RX/RY; two undo snapshots and a
// full redraw.
void Yellow_Line_Move();
