// The extend step of the extend/cut/split tools: a target that does not reach the boundary is
// lengthened along its end segment onto it.
#pragma once

// Moves the end of target line Arg_Line2 of layer Ref_Layer nearer the click onto the boundary
// (work path 1, already pushed out at both ends): for a curve target (Off_Count(1) > 0, path 2
// its evaluated curve) the point where the drawn curve's end segment meets the boundary, else
// where its own end segment does; of several crossings the one nearest the boundary click
// (Grip_X/Y), for a circle boundary ("円交点") the one nearest the target click. Without a
// crossing, or when the extended target would be 200 units long or less, the target is only
// drawn again. Reads traces 0 and 1, paths 1 and 2, Mouse_X/Y, Grip_X/Y, Cmd_Name, Ref_Layer,
// Arg_Line2; writes the line's end point, Cur_Layer, Cur_Line, Hit_End_Mode (""), Min_Dist (the
// extended length) and what Tip_Align_1 writes.
void Tip_Align_Run1();
