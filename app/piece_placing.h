// The selection registers while a handed-over piece is placed (core/model/selection_owner.h).
#pragma once

#include <vector>

#include "app/tool_state.h"

// What a hand-over gives for placing: a piece a window drafted (the door holds its outline to
// close: generators/toolkit/piece_door.h) or lines drawn so on purpose (a template or stored
// part of the user's, the page-order table, a label, a button-hole group), taken as drawn.
enum class Piece_Origin { Drawn, Drafted };

// The outlines a drafted piece names at its hand-over: each the piece-buffer line numbers of one
// outline of the piece, which must close into one loop end to end (lines an outline closes along,
// whatever their colour, belong to it). A line drawn open on purpose (an armhole, a guide line, a
// front neckline left open) is in none of them. The door holds each named outline to close, so
// that an outline missing a whole side is refused though its lines alone look like an open figure.
using Named_Outlines = std::vector<std::vector<int>>;

// The hand-over of a piece for placing: the caller has put the piece's line count in Sel_Count;
// Tool_Mode becomes `mode`, one of Piece_Placing_Modes (app/modes.h), whose entry marks the
// registers as the piece's (Sel_Of_Command, Tool_Mode_Register), and the piece is of the kind
// `what` (Piece_Handed), with the outlines `outlines` (Piece_Handed_Outlines), until the next
// hand-over. Cmd_Reset, which ends the placing unless the piece was placed, empties the registers.
void Piece_Placing_Start(Tool_Mode_Id mode, Piece_Origin what = Piece_Origin::Drawn, Named_Outlines outlines = {});
// What the last hand-over gave, and the outlines it named.
Piece_Origin Piece_Handed();
const Named_Outlines& Piece_Handed_Outlines();
// A piece waiting to be placed is dropped: the running command ends (Cmd_Reset) and the canvas is
// redrawn without the piece. The drawing is not touched.
void Piece_Drop();
