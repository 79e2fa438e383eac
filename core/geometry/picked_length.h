// The length of a line as a pick measures it.
#pragma once

// The length Measure_Tool gives after a pick of line `line` of `layer`: along its thinned
// curve when its slot 3 is 1, along its stored points otherwise. Uses trace polyline 1 as
// scratch; Curve_Len_Req keeps its value.
double Picked_Line_Length(int layer, int line);
