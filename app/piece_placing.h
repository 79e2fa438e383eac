// The selection registers while a generator's piece is placed (core/model/selection_owner.h).
#pragma once

#include "app/tool_state.h"

// The hand-over of a generator's piece for placing: the caller has put the piece's line count in
// Sel_Count; the registers are marked as the piece's (Sel_Of_Command) and Tool_Mode becomes `mode`.
// Cmd_Reset, which ends the placing unless the piece was placed, empties them.
void Piece_Placing_Start(Tool_Mode_Id mode);
// A piece waiting to be placed is dropped: the running command ends (Cmd_Reset) and the canvas is
// redrawn without the piece. The drawing is not touched.
void Piece_Drop();
