// The pieces of a target line cut where it crosses a boundary, stored as lines of the drawing.
#pragma once

// Work paths 2 (first point .. crossing) and 3 (crossing .. last point) of the target line
// Arg_Line2 of layer Ref_Layer become lines: the piece the click (Mouse_X, Mouse_Y) lies nearer
// (piece 2 on a tie) becomes a new last line with the target's attributes, group and text, the
// other stays in the target's slot; end marks (kind 1, 2, 3) stay at their ends of the drawing; a
// piece of fewer than 3 points is straight. The clicked piece is deleted again when the click
// lies nearer its free end than the crossing. The caller makes sure the layer has room.
// Reads paths 2 and 3, Ref_Layer, Arg_Line2, Mouse_X/Y, the target line; writes the target, the
// new line, Line_Count, New_Line, paths 2 and 3 (exchanged when piece 2 was clicked), auxiliary
// polyline 0, Len_A, Len_B, Cur_Layer (Ref_Layer), what Seg_Distance writes and, for a cut,
// Sel_List/Sel_Count and what Sel_Delete writes.
void Cut_Pieces_Store();
