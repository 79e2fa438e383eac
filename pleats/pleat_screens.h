// The two pictures of a part being pleated, drawn the same way by every window that shows one:
// the start picture (the part and its slash lines with their amounts) and the result picture
// (the pleat lines, the fold lines and marks of layer 0 and, while the values are shown, each
// slash line's amounts and fold line). The window hands over its data as a Pleat_View with the
// settings of its slash lines, and its canvas as a Pleat_Painter.
#pragma once

#include "pleats/pleat_data.h"

class Pleat_Painter {
public:
    virtual ~Pleat_Painter() = default;
    // Empties the canvas and sets the size of the amounts' text.
    virtual void Clear() = 0;
    // Points 1..n of xs/ys in palette colour `colour`, the curve through them when `curve`.
    virtual void Line(int n, const float* xs, const float* ys, int colour, bool curve) = 0;
    // An amount in model units, written in centimetres at the model point (x, y).
    virtual void Amount(float value, float x, float y, int colour) = 0;
    // A filled dot of Radius pixels at the model point (x, y).
    virtual void Dot(float x, float y, int colour) = 0;
    // The pen width for what follows (1..3).
    virtual void Pen(int width) = 0;

    void Segment(float x1, float y1, float x2, float y2, int colour);
};

// Colour of a slash line's fold line by its type 1..5 (15 without type).
int Pleat_Type_Colour(int type);

// Start picture: the working copy's lines 1..sub_count (Sub_Line_Table), then every slash line
// of the view (points 1 and 2) in colour 12 with its top amount (colour 14) above point 1 and
// its bottom amount (colour 13) below point 2. settings[i] belongs to slash line i.
void Draw_Pleat_Start(Pleat_Painter& p, const Pleat_View& v, int sub_count, const Slash_Setting* settings);

// Result picture: the view's lines in their colours, layer 0 in colour 8, the slash lines in 15;
// under Mode_Name "値と点を表示する" also the amounts (colours 10 and 11) and each slash line's
// fold line from its top extension to its fold length with its end dots, in its type's colour,
// at pen width 2. Writes Geo_X1..Geo_Y2, Dist_Arg, Ext_X/Y, auxiliary polyline 0, the view's
// hit point, Radius, Marker_X/Y, Work_Int and Draw_Target as scratch.
void Draw_Pleat_Result(Pleat_Painter& p, const Pleat_View& v, const Slash_Setting* settings);
