// Parallel of the polyline in the curve buffer at 100 model units, for the outline-item curves.
#pragma once

// Moves every segment of the curve buffer 100 units to the left of its direction of travel
// (as seen on the canvas) and 1 unit back, keeps each moved segment in auxiliary polyline i,
// and replaces the buffer's points by the crossings of consecutive moved segments; the point
// count stays. Reads Curve_Count, Curve_X/Y; writes Curve_X/Y, auxiliary polylines
// 1..Curve_Count - 1, Box_X1..Box_Y2, Geo_X0/Y0, Geo_X1..Geo_Y4, Angle_Work.
void Curve_Buf_Offset();
