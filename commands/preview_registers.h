// Registers of the canvas previews: what the mouse-move handler keeps from one move to the
// next, and the sizes and directions the press branches hand it.
#pragma once

#include <cstdint>
#include <string>

// The model point last under the mouse on the canvas (the wheel zoom and the view menu zoom
// around it).
extern float Wheel_X, Wheel_Y;
// Radius drawn at the previous move (to be erased) and the radius of the angle annotation's
// arc, model units.
extern float Prev_Radius, Radius2;
// Directions (radians, 0 .. 2 pi, ascending) of the four arms of the two lines of the angle
// annotation, seen from the vertex; entries 1..4.
extern double Arc_Rec[5];
// The shape chosen for the circle tool ("円", "鳩目金具", ...).
extern std::string Shape_Kind;
// 1 while the point move's preview is on the canvas (drawn with the XOR pen at the last move),
// so that the drop takes away exactly what is there.
extern std::int16_t PtMove_Shown;
// Height shift, model units, of a copy that keeps its height while it follows the mouse.
extern float Place_Offset_Y;
