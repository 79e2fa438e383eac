// Fitting a stored collar to the neckline: the collar in the piece buffer is stretched along X
// so that its back and front neck edges take the picked neckline lengths, then added to layer 1.
#pragma once

// The length of the picked back neckline (model units); the front one is Gen_Len2
// (commands/measure_along.h).
extern float Gen_Len1;

// Stretches the collar in polylines 1..Sel_Count of the piece buffer about its shoulder point
// B: the back part (left of B) by Gen_Len1 / length of the back edge, the front part by
// Gen_Len2 / length of the front edge, each followed by a shift that makes up the difference;
// then appends the polylines to layer 1 between two undo snapshots. Places nothing when layer 1
// cannot take them, when no back or front edge qualifies or when an edge has length 0.
// Reads Aux_X/Aux_Y/Aux_Count(1..Sel_Count), Piece_Attr, Piece_Group, Piece_Name, Sel_Count,
// Gen_Len1, Gen_Len2; writes the buffer's X, Box_X1..Box_Y2, Cur_Line, Cur_Point, Arg_Line1
// (back edge), Arg_Line2 (front edge), Base_X/Base_Y (B), Len_Result, layer 1.
void Collar_Fit_Place();
