// Distance along a line (tool mode 58): the length of a line between two of its points,
// along its segments or along its evaluated curve.
#pragma once

#include <cstdint>

#include "commands/point_move.h"

// Ref_Point (commands/point_move.h) is the first measured point of the line, Cur_Point the
// second.
// The second length of the size measurement of two lines (tool mode 27), model units.
extern float Gen_Len2;

// The point of line `line` of `layer` nearest to (x, y) (the first on equal distances).
int Nearest_Line_Point(int layer, int line, float x, float y);

// Second click: the point of line Cur_Line of Cur_Layer nearest to the mouse; the stretch
// between it and point Ref_Point highlighted, measured and shown, both points marked.
// Reads Cur_Layer, Cur_Line, Ref_Point, Mouse_X/Y, Pt_X1..Pt_Y2; writes Cur_Point, Ref_Point
// (the smaller of the two), trace polylines 0 and 1, Pt_X1/Y1 (= Pt_X2/Y2), Click_Step (0),
// Rubber_On (0), Len_Result and the boxes Measure_Caption writes; scratch Marker_X/Y, Radius,
// Pen_Width, Draw_Colour, the work polyline. The drawing is not changed.
void Measure_Along_Line();
