// The moving copy of the selection that the canvas moves draw (block 11) and the helpers of
// the branches that start and drop it.
#pragma once

#include <cstdint>

// Whether a mouse move computed the moving copy of a handed-over piece (block 11 sets it; a
// hand-over and the placing click clear it). A placing click that finds it clear computes the
// copy for the click itself, so that no older command's auxiliary polylines are placed.
extern bool Piece_Copy_Moved;

// Selected line i of `layer` (Sel_List) into the piece buffer: attributes Piece_Attr(i, 0..6),
// name Piece_Name(i), point count Aux_Count(i), points Piece_X/Y; the auxiliary polylines get
// the same points shifted down by `aux_dy`, so that a drop before any mouse move places what
// the preview would show at the grip, not what an older command left there.
void Load_Moving_Copy(int layer, float aux_dy = 0);
// The moving copy leaves the canvas (drawn in the background colour); copy pen.
void Erase_Moving_Copy();
// The point capture under the mouse, keeping the current line (and its layer) as they were.
// Writes Box_X1/Y1, Hit_Found and the capture's scratch registers.
void Capture_Keeping_Line();
// The displacement from the grip to the target, Shift keeping only the larger component,
// taken from the click (Mouse_X/Y). Writes Delta_X, Delta_Y.
void Grip_Delta(float target_x, float target_y, int Shift);
