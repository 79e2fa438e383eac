// The tool dispatch of the drafting canvas: which branch a left press runs in each tool mode.
// The modes 0..126 and 150 and 35 modes above 150 have a branch; every other value (negative
// modes, 127..149, 9999 and the unlisted numbers above 150) has none, and a left press in it
// does nothing beyond the frame.
#pragma once

#include <span>

#include "app/tool_state.h"

class Form2;

// A branch of the left press (see branches.h): true when it ran to its end.
using Canvas_Branch = bool (*)(class Form2& form, int Shift, float X, float Y);

struct Canvas_Route {
    Tool_Mode_Id mode;
    Canvas_Branch branch;
    // The mode ends its press with the shared step: Click_Step 2 becomes 0 (only when the
    // branch ran to its end; other values stay).
    bool shared_tail = false;
};

// Every route, sorted by mode.
std::span<const Canvas_Route> Canvas_Routes();
// The route of a mode; null for a mode without a branch.
const Canvas_Route* Canvas_Route_For(Tool_Mode_Id mode);
// Runs the branch of Tool_Mode, then the shared step of its mode; a press in a placing mode is
// the piece's placing click (Piece_Placing_Click). Reads Tool_Mode; writes Click_Step and what
// the branch writes.
void Canvas_Dispatch(class Form2& form, int Shift, float X, float Y);
