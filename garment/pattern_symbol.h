// Sewing symbols stretched between two clicked points: gathers, curved gathers, the grain line,
// stretch and ease marks. Each kind has a fixed template (x along the symbol, y across it, model
// units) that is scaled as a whole so that its last x lands on the second click.
#pragma once

#include <string>

#include "garment/butting.h"  // Gen_Factor: the scale of the last symbol

// The template of symbol kind `kind` into Ctrl_X/Ctrl_Y 1..Curve_Count; the gathers take 16, 26
// or 32 points by `length` (model units). False (Curve_Count 0) for a kind without a template.
bool Symbol_Template(const std::string& kind, float length);

// The symbol of Tool_Name from (Pt_X1, Pt_Y1) to (Pt_X2, Pt_Y2) as a new line of layer
// Src_Layer with the group of line Src_Line; clicks 200 units apart or closer, a full layer or a
// kind without a template change nothing. The template's negative y side lies on the right
// looking from the first click to the second.
// Reads Pt_X1..Pt_Y2, Len_A, Tool_Name, Src_Layer, Src_Line; writes Cur_Layer, Curve_Count,
// Ctrl_X/Ctrl_Y, Gen_Factor, Geo_X0/Y0, Angle_Work, Angle_Arg, Line_Count, Cur_Line,
// Draw_Colour (8); two undo snapshots.
void Pattern_Symbol_Tool();
