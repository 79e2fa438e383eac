// The pieces the automatic tool panel drafts on its flare and button-hole pages, built without
// the window from the values read off the page: lines in centimetres in the generator's own
// frame (y growing downward), with their attribute slots and texts, registered in order as the
// panel's generated piece.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generators/toolkit/piece_registration.h"

// One line of a panel piece: points in centimetres, the seven attribute slots (Line_Attr's
// meaning; slot 3 not 0 makes it a curve through its points) and its text.
struct Panel_Line {
    std::vector<float> x, y;
    std::int16_t attr[7] = {};
    std::string text = "        ";
};

// Registers the lines in order with the window's Out_Add_Poly (straight lines, from the work
// polyline) or Out_Add_Curve (curves, from the control points); the window's Gen_Attr and
// Str_Buf carry each line's slots and text. False when the piece buffer refused a line.
bool Register_Panel_Lines(Piece_Registration& window, const std::vector<Panel_Line>& lines);

// ---- the flare: a ring sector whose inner arc is the waist and outer arc the hem ----

struct Flare_Values {
    float top = 16;      // T: waist arc length, cm
    float bottom = 32;   // B: hem arc length, cm
    float length = 68;   // L: distance from waist to hem along a side, cm
    int points = 6;      // N: points of each arc, both ends included
};
inline constexpr int Flare_Points_Min = 2, Flare_Points_Max = 20;

// Whether the sector would turn through more than a full circle about its apex and lie over
// itself: B and T differ by more than 2 pi L.
bool Flare_Overlaps(const Flare_Values& v);
// Whether the sector can be drawn: B differs from T, N lies in 2..20 and the sector does not
// overlap itself.
bool Flare_Drawable(const Flare_Values& v);
// The sector about the apex (0, 0): side (0, R0)-(0, R1), hem curve P0..P(N-1), waist curve
// Q(N-1)..Q0 and side P(N-1)-Q(N-1), with R0 = L T / (B - T), R1 = R0 + L and the arcs turning
// from +y toward +x. Every line colour 15. Needs Flare_Drawable.
std::vector<Panel_Line> Flare_Lines(const Flare_Values& v);

// ---- the button-hole group: a column of hole marks and button circles with a label ----

inline constexpr int Button_Marks_Max = 20;

struct Button_Hole_Values {
    float size = 15;               // button size, mm; the hole is size / 10 cm long
    std::string size_text = "15";  // the size as typed, for the label
    float spacing = 8.5f;          // cm between neighbouring marks
    int count = 1;                 // marks, at most Button_Marks_Max (0 or less: none)
    bool holes = true;             // "穴と釦" or "穴のみ"
    bool buttons = true;           // "穴と釦" or "釦のみ"
    int direction = 2;             // hole direction 1..6 (6: no hole)
    int label = 3;                 // label kind 1..5 (1: no label)
};

// Hole marks of every mark, then button circles, then the label, in the frame whose origin is
// the first button point and whose column runs toward +y. Colour 7; kind 10 for the marks and
// circles, kind 98 with slot 4 = 2 for the label.
std::vector<Panel_Line> Button_Hole_Lines(const Button_Hole_Values& v);
