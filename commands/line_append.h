// Appending a finished line to a layer's line table, for the commands that make new lines.
#pragma once

// Whether layer `layer` has room for `lines` more lines (3,000 per layer).
bool Layer_Has_Room(int layer, int lines);

// Appends points xs[1..n], ys[1..n] as the new last line of `layer` and makes it current; its
// attributes, group and text are left to the caller. Nothing happens (false) without room or
// for more than 33 points. Reads Line_Count; writes the line table, Cur_Layer, Cur_Line.
bool Line_Append(int layer, const float* xs, const float* ys, int n);
