// The plotting order of the lines gathered for a plotter or a cutter: each next line is the
// one whose first or last point lies nearest the end of the line placed before, so the pen
// travels little between lines. Both the cutter through the printer and the serial plotter
// order their lines with it.
#pragma once

// How Nearest_End_Order compares distances: in single precision (the printer's cutter, the
// serial plotter, the LINE-only DXF file) or in double precision (the AC1015 DXF file).
enum class Distance_Precision { Single, Double };

// Orders lines 1..Line_Count(2) of layer 2 into lines 1..n of layer 0, starting from the
// point (rx, ry). At each step the nearest first point and the nearest last point of the lines
// not yet placed are found (a tie keeps the lower line); a last point strictly nearer than
// every first point takes its line reversed, except a button mark (kind 10), which keeps its
// direction. A reversed line of kind 3 (arrowhead at the end) becomes kind 1 and kind 1 becomes
// 3, so the arrowhead stays at the same end of the drawn line. The next step starts from the
// placed line's last point.
// Reads Line_Count(2) and layer 2; writes layer 0 lines 1..n (Line_Count(0) untouched),
// Sel_List(1..n) (the layer-2 lines in order), Sel_Count (n), Cur_Line (the last placed),
// Str_Slots(0) ("終点を捕獲のため逆入れ替え" after a reversal, else "始点を捕獲").
void Nearest_End_Order(float rx, float ry, Distance_Precision precision = Distance_Precision::Single);

// The order of the gathered lines for output: lines Sel_List(1..Gather_Count) of layer 1 are
// copied into lines 1..Gather_Count of layer 2 (Line_Count(2) := Gather_Count), the gathering
// is cleared, and the copies are ordered into layer 0 from the paper frame's corner, point 2 of
// outline item 1 of layer 1; Line_Count(0) := Gather_Count.
// Reads Gather_Count, Sel_List, layer 1, Item_X/Item_Y(1, 1, 2); writes layers 2 and 0,
// Line_Count(2), Line_Count(0), Sel_List (the order after 0 up to Line_Count(1)), Sel_Count,
// Cur_Line, Str_Slots(0).
void Plot_Order(Distance_Precision precision = Distance_Precision::Single);
