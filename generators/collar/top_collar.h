// Top collars: the under-collar outline selected in the drafting window (six white lines, or five
// for an under collar without its gorge), chained into one anticlockwise outline, raised by the
// roll-line allowance, set back and opened by two slashes; handed over as a piece to place.
#pragma once

#include <string>

#include "generators/collar/collar_values.h"

// The texts of one variant's four boxes: roll line and set-back (cm), the two slashes (display unit).
struct Top_Collar_Texts {
    std::string roll, set_back, slash1, slash2;
};

// Moves the first (or last) point of working line `line` by (dx, dy), the points between by the
// share of their straight distance from the moved end; the other end stays. A line whose ends
// coincide moves only the moved end. Auxiliary polyline 0 is the scratch.
void Working_Line_End_Move(int line, bool first, float dx, float dy);

// The white kind-0 working lines (at most 50) chained from the point right of and below the
// copy's lower-left corner into outline items 1..n of layer 2, reversed as a whole when they ran
// clockwise on screen. Writes layer 2's lines and items, layer 0's lines 1..n, the auxiliary
// polylines, Gather_Count, Sel_List/Sel_Count (the chain), Curve_X/Y.
void 外周線抽出_衿(const Collar_Values& v);

// Drafts the top collar into working lines 1..n from the outline items: variant 1 for a six-line
// outline, 2 for a five-line one. Another outline count drafts nothing: false.
bool Top_Collar_Draft(int variant, const Top_Collar_Texts& texts);

// The drafted working lines 1..Sel_Count, mirrored back when the copy was, as piece lines of a
// new group (line 1's text its five digits), handed to the drafting canvas for placement.
void Top_Collar_Hand_Over(const Collar_Values& v);
