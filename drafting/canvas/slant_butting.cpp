// Branches of the canvas for the tools of this family: group slant, similar lines, butting and
// connection fix. A branch without its tool's body yet does nothing: the press only leaves the
// registers of the frame.
#include "drafting/canvas/branches.h"

bool Press_Butt(class Form2&, int, float, float) { return false; }
bool Press_Join_Fix(class Form2&, int, float, float) { return false; }
bool Press_Group_Slant(class Form2&, int, float, float) { return false; }
bool Press_Similar_Line(class Form2&, int, float, float) { return false; }
