// Registers of the line renderer and the canvas primitives: the drawing colour, the display
// modes read by the full redraw, and the operands of the circle and marker primitives.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/registers.h"

extern std::int16_t Draw_Colour;   // palette index every primitive draws in
extern std::int16_t Base_Colour;   // background colour index used to erase (0 = black)
extern std::int16_t Saved_Colour;  // Draw_Colour kept by the one-line routines
// "生地区分" colours each line by its fabric class; any other text uses the line's own colour.
extern std::string Colour_Mode;
// 0 normal point markers, 1 none, 2 fabric-class display (end markers in fabric colours).
extern std::int16_t Fabric_Mode;
extern std::int16_t Parts_View;    // non-zero: the full redraw colours each part of layer 1
// The last arrowhead wings: start (X1, Y1, X2, Y2) then end (X1, Y1, X2, Y2), model units.
extern float Arrow_Pts[8];
extern std::int16_t Pen_Width;     // pixels, for Canvas_Draw_Width
// Marker_X/Y and Radius, the centre and radius of circles and markers, are shared registers.
extern float Scale_V;              // vertical / horizontal radius of Draw_Ellipse
// Horizontal factor of a drawn shape (every canvas mouse move sets it back to 1) and of the
// selection scaling, whose vertical factor is Scale_V.
extern float Scale_H;
// Work-polyline colour override: 1 always grey (8), 2 always black (0), else none.
extern std::int16_t Work_Colour;
// Box selection: 1 lines wholly inside the box, 2 lines touching it.
extern std::int16_t Sel_Method;
