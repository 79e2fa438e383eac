// Handing the pleat window's result to the drawing: the picked part is replaced in layer 1 by
// the pleat lines and the fold lines and marks collected on layer 0, in one undo step.
#pragma once

#include "pleats/pleat_data.h"

// The part (Sel_List(1..Sel_Count) of layer 1, copied into Sub_Line_Table lines 1..Sel_Count
// when the window became active) is deleted and the pleat lines, then the layer-0 lines (colour
// 8, slot 4 = 3), are appended to layer 1 between two undo snapshots. A pleat line that came
// from the part keeps that line's group and text; the lines the build added and the layer-0
// lines take the part's group and a blank text. Afterwards Layer_Count is 1 and the tool is
// armed again (Mode_Name "プリーツ", Tool_Mode 52); with Opt_Flags set the pointer goes back
// to (Cursor_X, Cursor_Y).
// When layer 1 has no room for the result, nothing changes: message 9 is shown through
// Info_Msg and false returned.
bool Pleat_Decide(const Pleat_Data& d);
