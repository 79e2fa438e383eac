// Appending a finished line to a layer's line table, for the commands that make new lines.
#pragma once

#include <string>

// Whether layer `layer` has room for `lines` more lines (3,000 per layer).
bool Layer_Has_Room(int layer, int lines);

// Tells the user that the layer is full: message 9 in the guidance box on light red.
// Reads Msg_Table; writes Msg_Text and what Info_Msg writes.
void Layer_Full_Notice();

// Whether layer `layer` has room for `lines` more lines; without room Layer_Full_Notice tells
// the user so. Reads Line_Count, Msg_Table; writes what Layer_Full_Notice writes.
bool Layer_Room_Or_Refuse(int layer, int lines);

// Appends points xs[1..n], ys[1..n] as the new last line of `layer` and makes it current; its
// attributes, group and text are left to the caller. Nothing happens (false) without room or
// for more than 33 points. Reads Line_Count; writes the line table, Cur_Layer, Cur_Line.
bool Line_Append(int layer, const float* xs, const float* ys, int n);

// Appends like Line_Append, but the current layer and line stay as they were. Returns the new
// line, or 0 when nothing was appended. Reads Line_Count; writes the line table.
int Line_Append_Keep_Current(int layer, const float* xs, const float* ys, int n);

// Appends points xs[1..n], ys[1..n] to layer Cur_Layer as a drawing note: attribute slots 0
// (colour), 2 (kind) and 4 (point marks) as given, the others 0, group Group_Value and the
// text blank-padded to 50 characters. False (nothing appended) without room.
// Reads Cur_Layer, Group_Value; writes the line table, Cur_Line.
bool Line_Append_Note(const float* xs, const float* ys, int n, int colour, int kind, int marks, const std::string& text);
