// The canvas primitives: everything the shared module puts on the drafting canvas goes
// through these, which apply the view transform and the 16-colour palette and set the
// canvas pen, fill and pointer. Canvas units: 792 across and 640 down at the canvas's design
// size (1935 x 1575 twips), kept when the canvas is enlarged.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class PictureBox;
}

// The drafting canvas (Form2.pic9); the drafting window sets it when it loads, tests set
// their own picture box. Nothing is drawn while it is null.
extern platform::PictureBox* Canvas_Target;

// The canvas cleared whole (a full redraw, the frame of a view being panned): counted, so that a
// preview drawn in XOR before the clear knows that it is gone and draws over nothing to erase it.
void Canvas_Cleared();
// How many times the canvas was cleared whole since the program started.
std::uint64_t Canvas_Clears();

// Coordinate range of the canvas at its design size, set by Canvas_Scale_Reset.
extern float Canvas_X1, Canvas_Y1, Canvas_X2, Canvas_Y2;

constexpr int Palette_Size = 16;
// The colour (0x00BBGGRR) of a palette index; -1 for an index outside 0..15.
long Palette_Colour(int index);

// Canvas point of a model point under the current view.
float Canvas_X(float model_x);
float Canvas_Y(float model_y);

// Draws segments (i, i + 1), i = 1..Work_Count - 1, of the work polyline in Draw_Colour
// (after the Work_Colour override, written into Draw_Colour). Reads Work_*, View_*.
void Draw_Work_Poly();
// Makes the work polyline the segment (x1, y1)-(x2, y2) and draws it.
void Draw_Work_Segment(float x1, float y1, float x2, float y2);
// Makes the work polyline the points xs[1..n], ys[1..n] and draws it.
void Draw_Work_Points(const float* xs, const float* ys, int n);
// Makes the work polyline the closed rectangle Geo_X1..Geo_Y2 and draws it.
void Draw_Work_Rect();
// Circle at (Marker_X, Marker_Y), radius Radius x View_Scale, in Draw_Colour.
void Draw_Circle();
// Ellipse with vertical / horizontal ratio Scale_V; Radius is the longer axis.
void Draw_Ellipse();
// Arc from Val_A to Val_B (radians, counter-clockwise on the screen from +X).
void Draw_Arc();
// Circle at (Marker_X, Marker_Y) of Radius canvas units (not scaled by the view).
void Draw_Marker();
void Canvas_Fill_Colour();   // fill colour := palette colour Draw_Colour
void Canvas_Fill_Solid();
void Canvas_Fill_Clear();
void Canvas_Copy_Pen();
void Canvas_Xor_Pen();
void Canvas_Draw_Width();    // pen width := Pen_Width pixels
// Canvas_X1..Canvas_Y2 := 0, 0, 792, 640 and the canvas scale runs over them at its size.
void Canvas_Scale_Reset();
// Closed rectangle Geo_X1..Geo_Y2 on the colour palette picture in palette colour Work_Int.
void Draw_Rect_Pic2();
void Cursor_Wait();
void Cursor_Default();
// Moves the mouse cursor to the screen pixel (Geo_X0, Geo_Y0), rounded half to even.
void Cursor_To_Canvas();
// Loads the pan cursor named by Draw_Target ("temp\moov.cur") as the window's pointer.
void Move_Cursor_Load();
// Length in bytes of the text in the system code page (a double-byte character counts 2).
std::int32_t Ansi_Byte_Len(std::string_view text);
