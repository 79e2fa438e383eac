// Handing the pleat window's result to the drawing: the picked part is replaced in layer 1 by
// the pleat lines and the fold lines and marks collected on layer 0, in one undo step.
#pragma once

#include "pleats/pleat_data.h"

// The message of a decision refused because the part the window was opened on is no longer in
// the drawing as it was.
inline constexpr const char* Pleat_Part_Gone_Text =
    "        < プリーツ >    開いた時のパーツが図面にないため、決定できません。";

// Keeps the part the window is opened on (Sel_List(1..Sel_Count) of layer 1, as copied into
// Sub_Line_Table lines 1..Sel_Count): the decision works on it whatever is selected later.
void Pleat_Part_Keep();

// The part kept by Pleat_Part_Keep (found again in layer 1 by its copy in Sub_Line_Table, where
// it was or, moved by a step since, elsewhere) is deleted and the pleat lines, then the layer-0
// lines (colour 8, slot 4 = 3), are appended to layer 1 between two undo snapshots. A pleat line that came
// from the part keeps that line's group and text; the lines the build added and the layer-0
// lines take the part's group and a blank text. Afterwards Layer_Count is 1 and the tool is
// armed again (Mode_Name "プリーツ", Tool_Mode 52); with Opt_Flags set the pointer goes back
// to (Cursor_X, Cursor_Y), and the canvas is redrawn to show the pleated part.
// When layer 1 has no room for the result, nothing changes: message 9 is shown through
// Info_Msg and false returned; the same with Pleat_Part_Gone_Text when a line of the part is
// no longer in layer 1, and with the door's refusal (Piece_Door_Refusal) when the pleated part
// with its fold lines is no sound piece (Piece_Whole_Sound). Sel_Count and Sel_List become the
// part.
bool Pleat_Decide(const Pleat_Data& d);
