// The selection registers while a generator's piece is placed (core/model/selection_owner.h).
#pragma once

#include "app/tool_state.h"

// What a hand-over gives for placing: a piece a window drafted (the door holds its outline to
// close: generators/toolkit/piece_door.h) or lines drawn so on purpose (a template or stored
// part of the user's, the page-order table, a label, a button-hole group), taken as drawn.
enum class Piece_Origin { Drawn, Drafted };

// The hand-over of a generator's piece for placing: the caller has put the piece's line count in
// Sel_Count; the registers are marked as the piece's (Sel_Of_Command), Tool_Mode becomes `mode`
// and the piece is of the kind `what` (Piece_Handed) until the next hand-over.
// Cmd_Reset, which ends the placing unless the piece was placed, empties them.
void Piece_Placing_Start(Tool_Mode_Id mode, Piece_Origin what = Piece_Origin::Drawn);
// What the last hand-over gave.
Piece_Origin Piece_Handed();
// A piece waiting to be placed is dropped: the running command ends (Cmd_Reset) and the canvas is
// redrawn without the piece. The drawing is not touched.
void Piece_Drop();
