// Circles, buttons and eyelets: a 28-chord outline of 29 points around a centre, and for the
// button (kind code 10) and the eyelet (kind code 9) two diameters after it, 33 points in all.
#pragma once

#include <cstdint>
#include <string>

// Outline point i + 1 (i = 0..28) of a circle of `radius` about (cx, cy): the offsets
// floor(radius cos a), floor(radius sin a) at a = 2 pi i / 28 held in single precision, each
// through `shape` (which may stretch one axis), plus the centre; into xs/ys 1..29. Point 29 is
// as computed (the caller closes the outline).
using Circle_Shape = void (*)(double& dx, double& dy);
void Circle_Outline(float cx, float cy, float radius, float* xs, float* ys, Circle_Shape shape = nullptr);

// The outline of line (layer, line) closed (point 29 = point 1) and the figure's attributes
// over the reset ones: "円" colour 15, curve flag 1, all point marks; "ボタン" / "鳩目金具" the
// two diameters appended (points 15, centre, 22, 8), colour 8, kind 10 / 9, no point marks.
// Other kinds keep the unclosed outline and the reset attributes. Writes the line.
void Circle_Figure(int layer, int line, const std::string& kind, float cx, float cy);

// The figure of Shape_Kind about (Pt_X0, Pt_Y0) with Radius as a new line of the layer of the
// line under the mouse, with that line's group; shows its size caption and draws it.
// Reads Pt_X0, Pt_Y0, Radius, Shape_Kind, Mouse_X/Y; writes Group_Value, Div_Count (28),
// the new line, Cur_Layer, Cur_Line, and what Group_Of_Current writes.
void Circle_Button_Tool();
